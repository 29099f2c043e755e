#include "MarkedTempFolder.h"

#include "EnvironmentFolders.h"
#include "FolderEntries.h"
#include "SaveTemporary.h"

#include <fcntl.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char markName[] = ".owner";
// The mark is made under this name and takes its own once locked, so that a
// folder's mark is never seen unlocked while its process lives.
constexpr char newMarkName[] = ".owner-new";
// QTemporaryDir, like mkdtemp, puts six letters or digits for "XXXXXX".
constexpr char randomPart[] = "XXXXXX";
constexpr qsizetype randomLength = sizeof(randomPart) - 1;

QByteArray encodedPath(const QString& folder, const char* name) {
    return QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(name));
}

// Exactly a folder name the maker would give: its name in its own letter
// case, "-", then the random part.
bool isMadeUnder(const QByteArray& entry, const QByteArray& prefix) {
    return entry.size() == prefix.size() + randomLength && entry.startsWith(prefix) &&
           isLettersAndDigits(QByteArrayView(entry).sliced(prefix.size()));
}

// Removes a folder of the open base when it is this user's and its mark is
// held by nobody; the mark stays locked until the folder is gone.
void removeIfAbandoned(int base, const QByteArray& name) {
    const int folder =
        ::openat(base, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    struct stat status {};
    const int mark = ::fstat(folder, &status) == 0 && status.st_uid == ::geteuid()
                         ? openAbandoned(folder, markName)
                         : -1;
    if (mark >= 0) {
        removeContents(folder);
        ::unlinkat(base, name.constData(), AT_REMOVEDIR);
        ::close(mark);
    }
    ::close(folder);
}

} // namespace

MarkedTempFolder::MarkedTempFolder()
    : MarkedTempFolder(temporaryFolder(), QCoreApplication::applicationName()) {}

MarkedTempFolder::MarkedTempFolder(const QString& base, const QString& name)
    : root_(QDir(base).filePath(name + QLatin1Char('-') + QLatin1String(randomPart))) {
    if (!root_.isValid())
        return;
    const QByteArray made = encodedPath(root_.path(), newMarkName);
    mark_ = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (mark_ >= 0 && (::flock(mark_, LOCK_EX) != 0 ||
                       ::rename(made.constData(), encodedPath(root_.path(), markName)) != 0)) {
        ::close(mark_);
        mark_ = -1;
    }
    // Its users find in it only what they put there, and it is as private
    // as the folder it lies in.
    path_ = root_.filePath(QStringLiteral("files"));
    QDir().mkdir(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

MarkedTempFolder::~MarkedTempFolder() {
    if (mark_ >= 0)
        ::close(mark_);
}

void removeAbandonedTempFolders(const QString& base, const QString& name) {
    const int folder =
        ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    const QByteArray prefix = QFile::encodeName(name + QLatin1Char('-'));
    for (const QByteArray& entry : entryNames(folder))
        if (isMadeUnder(entry, prefix))
            removeIfAbandoned(folder, entry);
    ::close(folder);
}

void removeAbandonedTempFolders() {
    removeAbandonedTempFolders(temporaryFolder(), QCoreApplication::applicationName());
}

} // namespace platform
