#include "FolderEntries.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::vector<QByteArray> entryNames(int folder) {
    std::vector<QByteArray> names;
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
