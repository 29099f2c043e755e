/*
 * Lists a folder through one descriptor that also serves fstatat. Each entry whose name ends in
 * the suffix is sorted by kindOf into ordinary files or links to something else. kindOf trusts
 * d_type when it says regular and calls stat only for links and unknown types.
 */
#include "FolderFileNames.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool endsIn(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    const std::string_view end = name.substr(name.size() - suffix.size());
    // Letter case is folded byte by byte, so "PAGE.BMP" ends in ".bmp".
    return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

enum class Kind { ordinary, linkToOther, other };

// An ordinary file or a link to one; a link to what is there but is none; or
// anything else, a broken link among them.
Kind kindOf(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG)
        return Kind::ordinary;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return Kind::other;
    struct stat status {};
    // This follows a link, so a broken link, or one that cannot be reached, is Kind::other.
    if (::fstatat(folder, entry.d_name, &status, 0) != 0)
        return Kind::other;
    if (S_ISREG(status.st_mode))
        return Kind::ordinary;
    if (entry.d_type == DT_LNK)
        return Kind::linkToOther;
    // The file system left d_type unknown, so lstat tells a link to a non-file from the non-file
    // itself.
    return ::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                   S_ISLNK(status.st_mode)
               ? Kind::linkToOther
               : Kind::other;
}

} // namespace

std::vector<QByteArray> fileNamesEndingIn(const QString& folder, std::string_view suffix,
                                          std::vector<QByteArray>* linksToOthers) {
    std::vector<QByteArray> names;
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return names;
    // From here on closedir owns the descriptor, which stays valid for kindOf's fstatat calls
    // until then.
    DIR* listing = ::fdopendir(descriptor);
    if (!listing) {
        ::close(descriptor);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (!endsIn(entry->d_name, suffix))
            continue;
        const Kind kind = kindOf(descriptor, *entry);
        if (kind == Kind::ordinary)
            names.emplace_back(entry->d_name);
        else if (kind == Kind::linkToOther && linksToOthers)
            linksToOthers->emplace_back(entry->d_name);
    }
    ::closedir(listing);
    return names;
}

} // namespace platform
