#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// The file an export writes: its bytes gather in memory and reach the disk
// at Close, through a temporary file renamed over the old one, so that a
// failed export leaves the former file whole.
class TOutputFile {
public:
    // False when the file's folder cannot take it.
    bool Create(const QString& fileName);
    // Continues the file as it is on disk.
    bool Append(const QString& fileName);
    bool IsOpen() const { return open_; }
    // The last file could not be created or written.
    bool Failed() const { return failed_; }
    void Write(const std::string& bytes);
    void WriteLine(const std::string& bytes);
    // False when the file could not be written.
    bool Close();

    static constexpr const char* LineEnd = "\n";

private:
    QString fileName_;
    QByteArray bytes_;
    bool open_ = false;
    bool failed_ = false;
};
