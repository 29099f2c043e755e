#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

// The one gate for files read as outside input (leagues, XML documents, INI
// files, pictures, foreign files, archives): only a path that resolves to a
// regular file is read. A device, FIFO, socket or folder is refused from its
// status and never opened for reading, nor waited on, even when the path is
// renamed to one meanwhile: the path is first taken as a location only, which
// calls no device's driver, and only the regular file found there is opened,
// through /proc, or where /proc is not mounted by its path again, by an open
// that follows no link and cannot wait, kept only when it finds the very file
// located.
// A file such as /proc/self/status states a size of 0 and is longer: what a
// reader takes is bounded by the bytes it actually read.

// Why a file was not read.
enum class ReadRefusal {
    None,
    Unopened,     // missing, not open to us, or replaced while it was opened
    NotRegular,   // links resolved, a device, FIFO, socket or folder
    TooManyLinks, // links in a cycle, or more in a row than the system follows
    TooLarge,     // more bytes than the reader's limit, stated or counted as they are read
    Failed,       // reading stopped on an error
};

struct ReadFailure {
    ReadRefusal refusal = ReadRefusal::None;
    QString message; // names the file
};

inline constexpr qint64 noReadLimit = std::numeric_limits<qint64>::max();

// The whole file, when it is regular and holds no more than `limit` bytes;
// otherwise nothing, with the reason in `failure`.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit = noReadLimit,
                                          ReadFailure* failure = nullptr);

// What the open descriptor gives from where it stands, up to `largest`
// bytes: what is kept grows with what the reads give, whatever size the file
// states. A read that fails ends it, its errno in `error` (0 otherwise).
QByteArray readAtMost(int fd, qint64 largest, int* error = nullptr);

// A descriptor open for reading on the regular file `path`, the caller's to
// close; -1, with the reason in `failure`, for what readRegularFile refuses
// before reading.
int openRegularDescriptor(const QString& path, ReadFailure* failure = nullptr);

// Opens `file` on `path` for reading, for readers that take a file by lines
// or as a stream; false, with the reason in `failure`, for what
// readRegularFile refuses before reading.
bool openRegularFile(QFile& file, const QString& path, ReadFailure* failure = nullptr);

// The whole of a file that openRegularFile opened, from its start, whatever
// was read of it through `file` before, and refused as readRegularFile
// refuses; `file` is read no further afterwards.
std::optional<QByteArray> readOpenRegularFile(QFile& file, qint64 limit = noReadLimit,
                                              ReadFailure* failure = nullptr);

// Whether `path` resolves to a regular file: its status alone, for readers
// that hand the path to a library, and for boxes shown before reading.
bool isRegularFile(const QString& path);
// The size `path` states when it resolves to a regular file; nothing
// otherwise, with the reason in `refusal` (Unopened, NotRegular or
// TooManyLinks).
std::optional<qint64> regularFileSize(const QString& path, ReadRefusal* refusal = nullptr);

// Runs `step` after each file is located and before it is opened, so that a
// test can change the file in between; an empty step runs nothing.
void setBetweenLocateAndOpen(std::function<void()> step);

// The message naming a file that is not regular.
QString notRegularMessage(const QString& path);

} // namespace platform
