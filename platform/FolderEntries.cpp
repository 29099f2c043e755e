/*
 * Works on a folder descriptor the caller opened: it lists entry names, checks that a name still
 * leads to an open file, and empties the folder recursively, each leaving the caller's descriptor
 * open.
 */
#include "FolderEntries.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool namesOpenFile(int folder, const QByteArray& name, int fd) {
    struct stat opened {
    }, named{};
    // Compared without following a link, so a link now at `name` has its own inode and never
    // matches.
    return ::fstat(fd, &opened) == 0 &&
           ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

std::vector<QByteArray> entryNames(int folder) {
    std::vector<QByteArray> names;
    // fdopendir takes over the descriptor and closedir closes it, so the listing works on a copy.
    const int listed = ::dup(folder);
    if (listed < 0)
        return names;
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return names;
    }
    // The copy shares the folder's reading position, which an earlier pass moved.
    ::rewinddir(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(entries);
    return names;
}

void removeContents(int folder) {
    for (const QByteArray& name : entryNames(folder)) {
        // Unlinking first handles files and links alike. Only EISDIR leads into a folder; any
        // other failure leaves the entry and moves on.
        if (::unlinkat(folder, name.constData(), 0) == 0 || errno != EISDIR)
            continue;
        const int inner =
            ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0)
            continue;
        removeContents(inner);
        ::close(inner);
        ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
    }
}

} // namespace platform
