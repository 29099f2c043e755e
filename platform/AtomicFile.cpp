#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Permissions of the file being replaced, or the usual ones for a new file.
mode_t permissionsFor(const QByteArray& target) {
    struct stat status {};
    if (::stat(target.constData(), &status) == 0)
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file whose owner may not write it is the user's way of keeping it as it
// is: the rename would replace it all the same, so it is refused here.
bool isWriteProtected(const QByteArray& target) {
    struct stat status {};
    return ::stat(target.constData(), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

} // namespace

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const QByteArray target = QFile::encodeName(path);
    if (isWriteProtected(target)) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(EACCES));
        return false;
    }
    QByteArray temporary = QFile::encodeName(QFileInfo(path).absolutePath() + '/' + '.' +
                                             QFileInfo(path).fileName() + ".XXXXXX");
    const int fd = ::mkstemp(temporary.data());
    bool saved = fd >= 0;
    if (saved) {
        saved = writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) &&
                ::fchmod(fd, permissionsFor(target)) == 0 && ::fsync(fd) == 0;
        const int savedErrno = errno;
        saved = (::close(fd) == 0) && saved;
        if (!saved)
            errno = savedErrno ? savedErrno : errno;
        saved = saved && ::rename(temporary.constData(), target.constData()) == 0;
    }
    if (!saved) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::unlink(temporary.constData());
    }
    return saved;
}

} // namespace platform
