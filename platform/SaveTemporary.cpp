#include "SaveTemporary.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <QRandomGenerator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char prefix[] = ".brz";
constexpr std::size_t prefixLength = sizeof(prefix) - 1;
constexpr std::size_t randomLength = 6;
constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int attempts = 100;
// A save locks its temporary right after creating it; a temporary this young
// may still be between the two.
constexpr time_t youngestStale = 10;

bool isTemporaryName(const char* name) {
    if (std::strncmp(name, prefix, prefixLength) != 0 ||
        std::strlen(name) != prefixLength + randomLength)
        return false;
    for (const char* c = name + prefixLength; *c; ++c) {
        if (!std::strchr(letters, *c))
            return false;
    }
    return true;
}

void removeIfStale(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_mtime + youngestStale < std::time(nullptr) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

} // namespace

QByteArray newTemporaryName() {
    QByteArray name(prefix);
    for (std::size_t i = 0; i < randomLength; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return name;
}

int createNamedTemporary(int folder, QByteArray& name) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        name = newTemporaryName();
        const int fd = ::openat(folder, name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return -1;
}

void removeStaleTemporaries(int folder) {
    const int listed = ::dup(folder);
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    // The copy shares the folder's reading position, which an earlier pass moved.
    ::rewinddir(entries);
    while (const dirent* entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name))
            removeIfStale(folder, entry->d_name);
    }
    ::closedir(entries);
}

void removeStaleTemporaries(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    removeStaleTemporaries(fd);
    ::close(fd);
}

} // namespace platform
