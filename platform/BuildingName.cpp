/*
 * Picks and holds a name to build a league under in a folder. The constructor opens the folder,
 * then tries fresh lower-cased names, skipping any whose built file already exists, until a
 * temporary of that name is made. The destructor removes the built file before the temporary, then
 * closes both descriptors. isBuildingName checks for a name's temporary beside it.
 */
#include "BuildingName.h"

#include "SaveTemporary.h"

#include <cerrno>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int attempts = 100;

} // namespace

BuildingName::BuildingName(const QString& folder)
    : folder_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    for (int attempt = 0; folder_ >= 0 && held_ < 0 && attempt < attempts; ++attempt) {
        name_ = newTemporaryName().toLower();
        struct stat status {};
        // A league of the name, whoever left it, is not built over.
        if (::fstatat(folder_, builtFileName(name_).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        held_ = createTemporaryNamed(folder_, name_);
        // Only EEXIST, the name being taken, leads to another try; any other failure ends them.
        if (held_ < 0 && errno != EEXIST)
            break;
    }
    // path_ stays empty unless a temporary is held, which is how callers see failure.
    if (held_ >= 0)
        path_ = QDir(folder).filePath(QFile::decodeName(builtFileName(name_)));
}

BuildingName::~BuildingName() {
    if (held_ >= 0) {
        ::unlinkat(folder_, builtFileName(name_).constData(), 0);
        ::unlinkat(folder_, name_.constData(), 0);
        ::close(held_);
    }
    if (folder_ >= 0)
        ::close(folder_);
}

bool isBuildingName(const QString& folder, const QByteArray& name) {
    const QByteArray temporary = builtFileTemporary(name.constData());
    struct stat status {};
    // An empty temporary name means the name is not a built one; lstat counts a link as present.
    return !temporary.isEmpty() &&
           ::lstat((QFile::encodeName(folder) + '/' + temporary).constData(), &status) == 0;
}

} // namespace platform
