#include "OutputFile.h"

#include "AtomicFile.h"

#include <QFileInfo>

namespace {

// A style sheet or a definition of the settings folders: a few kilobytes
// shipped, a few megabytes at the very most.
constexpr qint64 inputLimit = 4 * 1024 * 1024;
// A page an export continues: it wrote that page itself, and its largest
// (every player of the largest league) takes well under a megabyte.
constexpr qint64 pageLimit = 64 * 1024 * 1024;

} // namespace

bool TOutputFile::Create(const QString& fileName) {
    open_ = false;
    bytes_.clear();
    refusal_ = {};
    const QFileInfo target(fileName);
    failed_ = fileName.isEmpty() || target.isDir() || !QFileInfo(target.absolutePath()).isDir() ||
              !QFileInfo(target.absolutePath()).isWritable() ||
              (target.exists() && !target.isWritable());
    if (failed_)
        return false;
    fileName_ = fileName;
    open_ = true;
    return true;
}

bool TOutputFile::Append(const QString& fileName) {
    if (!Create(fileName))
        return false;
    platform::ReadFailure failure;
    if (std::optional<QByteArray> page = platform::readRegularFile(fileName, pageLimit, &failure)) {
        bytes_ = std::move(*page);
        return true;
    }
    // A page not written yet starts empty.
    if (failure.refusal == platform::ReadRefusal::Unopened && !QFileInfo::exists(fileName))
        return true;
    if (!Refuse(failure, fileName, pageLimit)) {
        open_ = false;
        failed_ = true;
    }
    return false;
}

bool TOutputFile::ReadInput(const QString& path, std::optional<QByteArray>& bytes) {
    platform::ReadFailure failure;
    bytes = platform::readRegularFile(path, inputLimit, &failure);
    return !Refuse(failure, path, inputLimit);
}

bool TOutputFile::Refuse(const platform::ReadFailure& failure, const QString& path, qint64 limit) {
    if (failure.refusal != platform::ReadRefusal::NotRegular &&
        failure.refusal != platform::ReadRefusal::TooLarge)
        return false;
    refusal_ = {failure.refusal, path, limit};
    open_ = false;
    failed_ = true;
    bytes_.clear();
    return true;
}

void TOutputFile::Write(const std::string& bytes) {
    if (open_)
        bytes_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void TOutputFile::WriteLine(const std::string& bytes) {
    Write(bytes);
    Write(LineEnd);
}

bool TOutputFile::Close() {
    if (!open_)
        return false;
    open_ = false;
    const bool saved = platform::saveFileAtomically(fileName_, bytes_);
    bytes_.clear();
    failed_ = !saved;
    return saved;
}
