#include "OutputFile.h"

#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

bool TOutputFile::Create(const QString& fileName) {
    open_ = false;
    bytes_.clear();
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
    QFile existing(fileName);
    if (!Create(fileName))
        return false;
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            open_ = false;
            failed_ = true;
            return false;
        }
        bytes_ = existing.readAll();
    }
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
