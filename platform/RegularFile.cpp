#include "RegularFile.h"

#include "ProcFolder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 chunkBytes = 64 * 1024;

void fail(ReadFailure* failure, ReadRefusal refusal, const QString& message) {
    if (failure)
        *failure = {refusal, message};
}

QString unopenedMessage(const QString& path, int error) {
    return QStringLiteral("%1 cannot be opened: %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QString unreadableMessage(const QString& path, int error) {
    return QStringLiteral("%1 cannot be read: %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QString tooLargeMessage(const QString& path, qint64 limit) {
    return QStringLiteral("%1 is larger than %2 bytes").arg(path, QString::number(limit));
}

QString replacedMessage(const QString& path) {
    return QStringLiteral("%1 was replaced while it was being opened").arg(path);
}

// Why a path that names no file to locate was refused, by its errno.
ReadRefusal unlocatedRefusal(int error) {
    return error == ELOOP ? ReadRefusal::TooManyLinks : ReadRefusal::Unopened;
}

std::function<void()>& betweenLocateAndOpen() {
    static std::function<void()> step;
    return step;
}

// Opens again by its path the file located as `located` where /proc is not
// mounted. Links are resolved first by reading them (realpath opens no file),
// and the open itself follows none and cannot wait (a FIFO put in the place
// does not hold it); only the located file itself, the same device and inode,
// is kept.
int openLocatedByPath(const QString& path, const struct stat& located, ReadFailure* failure) {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved)) {
        fail(failure, ReadRefusal::Unopened, unopenedMessage(path, errno));
        return -1;
    }
    const int file = ::open(resolved, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        const int error = errno;
        fail(failure, ReadRefusal::Unopened,
             error == ELOOP ? replacedMessage(path) : unopenedMessage(path, error));
        return -1;
    }
    struct stat opened {};
    const bool same = ::fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) &&
                      opened.st_dev == located.st_dev && opened.st_ino == located.st_ino;
    if (!same) {
        ::close(file);
        fail(failure, S_ISREG(opened.st_mode) ? ReadRefusal::Unopened : ReadRefusal::NotRegular,
             S_ISREG(opened.st_mode) ? replacedMessage(path) : notRegularMessage(path));
        return -1;
    }
    ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

// Opens for reading the regular file located as `located`: through its
// descriptor's link in /proc, so that the file opened is the very file
// located, whatever the path names meanwhile; by its path again, checked
// against the located file, where /proc is not mounted.
int openLocated(int located, const struct stat& status, const QString& path, ReadFailure* failure) {
    if (betweenLocateAndOpen())
        betweenLocateAndOpen()();
    const QByteArray link = procFolder() + "/self/fd/" + QByteArray::number(located);
    const int file = ::open(link.constData(), O_RDONLY | O_CLOEXEC);
    if (file >= 0)
        return file;
    if (errno == ENOENT)
        return openLocatedByPath(path, status, failure);
    fail(failure, ReadRefusal::Unopened, unopenedMessage(path, errno));
    return -1;
}

// A descriptor open for reading on the regular file `path`, or -1, with its
// size as stated in `size`. The path is first taken as a location only
// (O_PATH: no device's driver is called, no FIFO is opened), its status read
// from that descriptor, and only a regular file is then opened for reading.
int openRegular(const QString& path, qint64& size, ReadFailure* failure) {
    const int located = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (located < 0) {
        const int error = errno;
        fail(failure, unlocatedRefusal(error), unopenedMessage(path, error));
        return -1;
    }
    struct stat status {};
    if (::fstat(located, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(located);
        fail(failure, ReadRefusal::NotRegular, notRegularMessage(path));
        return -1;
    }
    const int file = openLocated(located, status, path, failure);
    ::close(located);
    if (file >= 0)
        size = status.st_size;
    return file;
}

// The rest of the open regular file `path`, which states `stated` bytes.
std::optional<QByteArray> readOpen(int file, const QString& path, qint64 stated, qint64 limit,
                                   ReadFailure* failure) {
    // A file stating more than the limit is refused unread; a file may hold
    // more than it states (a /proc file states 0, a file grows), so the bytes
    // read are counted all the same.
    if (stated > limit) {
        fail(failure, ReadRefusal::TooLarge, tooLargeMessage(path, limit));
        return std::nullopt;
    }
    int error = 0;
    // One byte past the limit tells a file that grew past it as it was read.
    const QByteArray bytes = readAtMost(file, limit < noReadLimit ? limit + 1 : limit, &error);
    if (error != 0) {
        fail(failure, ReadRefusal::Failed, unreadableMessage(path, error));
        return std::nullopt;
    }
    if (bytes.size() > limit) {
        fail(failure, ReadRefusal::TooLarge, tooLargeMessage(path, limit));
        return std::nullopt;
    }
    fail(failure, ReadRefusal::None, {});
    return bytes;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, ReadFailure* failure) {
    qint64 stated = 0;
    const int file = openRegular(path, stated, failure);
    if (file < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes = readOpen(file, path, stated, limit, failure);
    ::close(file);
    return bytes;
}

std::optional<QByteArray> readOpenRegularFile(QFile& file, qint64 limit, ReadFailure* failure) {
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0 || ::lseek(file.handle(), 0, SEEK_SET) != 0) {
        fail(failure, ReadRefusal::Failed, unreadableMessage(file.fileName(), errno));
        return std::nullopt;
    }
    return readOpen(file.handle(), file.fileName(), status.st_size, limit, failure);
}

QByteArray readAtMost(int fd, qint64 largest, int* error) {
    QByteArray bytes;
    if (error)
        *error = 0;
    while (bytes.size() < largest) {
        const qsizetype start = bytes.size();
        const qint64 wanted = std::min(chunkBytes, largest - start);
        bytes.resize(start + qsizetype(wanted));
        const ssize_t got = ::read(fd, bytes.data() + start, std::size_t(wanted));
        const int failure = errno;
        bytes.resize(start + std::max<qsizetype>(got, 0));
        if (got < 0 && failure == EINTR)
            continue;
        if (got < 0 && error)
            *error = failure;
        if (got <= 0)
            break;
    }
    return bytes;
}

int openRegularDescriptor(const QString& path, ReadFailure* failure) {
    qint64 size = 0;
    const int descriptor = openRegular(path, size, failure);
    if (descriptor >= 0)
        fail(failure, ReadRefusal::None, {});
    return descriptor;
}

bool openRegularFile(QFile& file, const QString& path, ReadFailure* failure) {
    qint64 size = 0;
    const int descriptor = openRegular(path, size, failure);
    if (descriptor < 0)
        return false;
    // The descriptor goes to the file, named so that its messages name it.
    file.setFileName(path);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        fail(failure, ReadRefusal::Unopened,
             QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString()));
        return false;
    }
    fail(failure, ReadRefusal::None, {});
    return true;
}

bool isRegularFile(const QString& path) {
    return regularFileSize(path).has_value();
}

std::optional<qint64> regularFileSize(const QString& path, ReadRefusal* refusal) {
    struct stat status {};
    const bool found = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    const ReadRefusal why = !found                     ? unlocatedRefusal(errno)
                            : !S_ISREG(status.st_mode) ? ReadRefusal::NotRegular
                                                       : ReadRefusal::None;
    if (refusal)
        *refusal = why;
    if (why != ReadRefusal::None)
        return std::nullopt;
    return status.st_size;
}

void setBetweenLocateAndOpen(std::function<void()> step) {
    betweenLocateAndOpen() = std::move(step);
}

QString notRegularMessage(const QString& path) {
    return QStringLiteral("%1 is not a regular file").arg(path);
}

} // namespace platform
