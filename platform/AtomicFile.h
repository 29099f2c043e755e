#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform {

// Writes a file the user keeps: the bytes go to a temporary file in the same
// folder, which then replaces the old file, and the folder is synced so that
// the new file outlives a power cut. A file whose owner write bit is off is
// read-only and is not replaced. A failure leaves the old file whole and
// answers false with the reason in error and in errno (ENOSPC for a full
// disk). Where the file system allows it the temporary has no name until it
// is complete, so a crash leaves nothing behind; elsewhere it has a short
// name, and the sweep of the data folder removes the temporaries that crashes
// left there (no other folder is swept: see SaveTemporary.h).
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Whether saveFileAtomically refuses to replace `path` as read-only.
bool isWriteProtected(const QString& path);

// The same save through a named temporary only, the way it goes where the file
// system has no unnamed files.
bool saveFileThroughNamedTemporary(const QString& path, const QByteArray& bytes,
                                   QString* error = nullptr);

// Writes all of `bytes` to the open file `fd`, however many writes it takes;
// false with errno set.
bool writeAll(int fd, const QByteArray& bytes);

// One file of a set saved together.
struct FileToSave {
    QString path;
    QByteArray bytes;
};

// Saves files of one folder that belong together, so that they are found
// all old or all new, never mixed: every file is written to its own named
// temporary first, and only when all of them are complete do they replace
// the old files, one right after the other. A record of the set, written
// before the first replacement, and a note of the set's folder and names,
// written before its first file, let the next start finish a set that a
// crash cut off, touching no other file. A failure before the replacements
// leaves every old file whole and no temporary behind; read-only files are
// refused as by saveFileAtomically.
bool saveFilesAtomically(const std::vector<FileToSave>& files, QString* error = nullptr);

} // namespace platform
