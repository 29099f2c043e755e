#pragma once

#include <functional>
#include <QByteArray>
#include <QString>
#include <vector>

namespace testsupport {

// A reader of outside input that bounds the size of what it reads.
struct BoundedReader {
    const char* name; // of the file it reads
    qint64 limit;     // the largest file it takes
    QByteArray taken; // a file it takes
    // True when it took the file at the path.
    std::function<bool(const QString&)> read;
};

// Gives each reader, under its file's name, a sparse file one byte past its
// limit (no disk used), which it must refuse without reading a byte of it,
// and then a file it takes.
void expectEachRefusesFilesPastItsLimit(const std::vector<BoundedReader>& readers);

} // namespace testsupport
