#pragma once

#include "AddressSpaceCap.h"

#include <functional>
#include <memory>
#include <QString>
#include <vector>

namespace testsupport {

class WatchedFifo;

// Outside input that is not a regular file, each path named as the reader
// expects in a folder of its own: a link to /dev/zero (a stated size of 0 and
// no end) and a FIFO nobody writes to (an open for reading waits on it).
//
// While the object lives, a reader that opens the FIFO is let go, so that a
// test fails rather than hangs; fifoOpened() tells whether it was opened at
// all, by an open that waits or not (WatchedFifo). The process's memory is capped meanwhile (2 GiB
// past what it holds), so that a reader taking /dev/zero for a file fails at once rather than takes
// the machine's memory.
class NonRegularFiles {
public:
    struct Case {
        const char* kind;
        QString path;
    };

    NonRegularFiles(const QString& folder, const QString& name);
    ~NonRegularFiles();
    NonRegularFiles(const NonRegularFiles&) = delete;
    NonRegularFiles& operator=(const NonRegularFiles&) = delete;

    const std::vector<Case>& cases() const { return cases_; }
    bool fifoOpened() const;

private:
    AddressSpaceCap memory_;
    std::vector<Case> cases_;
    std::unique_ptr<WatchedFifo> fifo_;
};

// A reader of outside input: true when it took the file at the path.
struct OutsideReader {
    const char* name; // of the file it reads
    std::function<bool(const QString&)> read;
};

// Gives each reader the link to /dev/zero and the FIFO under its file's
// name: none may take them or open the FIFO.
void expectEachRefusesNonRegularFiles(const std::vector<OutsideReader>& readers);

} // namespace testsupport
