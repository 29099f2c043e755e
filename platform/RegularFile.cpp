#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    return QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(limit);
}

// A descriptor open for reading on the regular file `path`, or -1, with its
// size as stated in `size`. The path is first taken as a location only
// (O_PATH: no device's driver is called, no FIFO is opened), its status read
// from that descriptor, and only a regular file is then opened for reading,
// through the descriptor (its link in /proc), so that the file opened is the
// very file whose status was read, whatever the path names meanwhile.
int openRegular(const QString& path, qint64& size, ReadFailure* failure) {
    const int located = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (located < 0) {
        fail(failure, ReadRefusal::Unopened, unopenedMessage(path, errno));
        return -1;
    }
    struct stat status {};
    if (::fstat(located, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(located);
        fail(failure, ReadRefusal::NotRegular, notRegularMessage(path));
        return -1;
    }
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(located);
    const int file = ::open(link.constData(), O_RDONLY | O_CLOEXEC);
    const int error = errno;
    ::close(located);
    if (file < 0) {
        fail(failure, ReadRefusal::Unopened, unopenedMessage(path, error));
        return -1;
    }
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

std::optional<qint64> regularFileSize(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

QString notRegularMessage(const QString& path) {
    return QStringLiteral("%1 is not a regular file").arg(path);
}

} // namespace platform
