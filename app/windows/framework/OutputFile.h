#pragma once

#include "RegularFile.h"

#include <optional>
#include <QByteArray>
#include <QString>

#include <string>

// The file an export writes: its bytes gather in memory and reach the disk
// at Close, through a temporary file renamed over the old one, so that a
// failed export leaves the former file whole.
class TOutputFile {
public:
    // An outside file the export would have read, refused: not a regular
    // file, or larger than `limit` bytes.
    struct Refusal {
        platform::ReadRefusal reason = platform::ReadRefusal::None;
        QString file;
        qint64 limit = 0;
    };

    // False when the file's folder cannot take it.
    bool Create(const QString& fileName);
    // Continues the file as it is on disk, read through the regular-file gate.
    bool Append(const QString& fileName);
    // An outside file the export takes in (a style sheet, a definition),
    // read through the regular-file gate: true with its bytes in `bytes`, or
    // nothing there when it is missing or cannot be read. False when it is
    // not a regular file or larger than such a file needs: the export is then
    // refused, and nothing of it written.
    bool ReadInput(const QString& path, std::optional<QByteArray>& bytes);
    bool IsOpen() const { return open_; }
    // The last file could not be created or written.
    bool Failed() const { return failed_; }
    // Why, when an outside file it needed was refused.
    const Refusal& Refused() const { return refusal_; }
    void Write(const std::string& bytes);
    void WriteLine(const std::string& bytes);
    // False when the file could not be written.
    bool Close();

    static constexpr const char* LineEnd = "\n";

private:
    // True, the export refused, for a file not regular or too large.
    bool Refuse(const platform::ReadFailure& failure, const QString& path, qint64 limit);

    QString fileName_;
    QByteArray bytes_;
    bool open_ = false;
    bool failed_ = false;
    Refusal refusal_;
};
