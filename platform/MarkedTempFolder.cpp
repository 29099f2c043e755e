#include "MarkedTempFolder.h"

#include "SaveTemporary.h"

#include <fcntl.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char markName[] = ".owner";
// The mark is made under this name and takes its own once locked, so that a
// folder's mark is never seen unlocked while its process lives.
constexpr char newMarkName[] = ".owner-new";

QString namePrefix() {
    return QCoreApplication::applicationName() + QLatin1Char('-');
}

QByteArray encodedPath(const QString& folder, const char* name) {
    return QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

MarkedTempFolder::MarkedTempFolder()
    : root_(QDir::tempPath() + QLatin1Char('/') + namePrefix() + QStringLiteral("XXXXXX")) {
    if (!root_.isValid())
        return;
    const QByteArray made = encodedPath(root_.path(), newMarkName);
    mark_ = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (mark_ >= 0 && (::flock(mark_, LOCK_EX) != 0 ||
                       ::rename(made.constData(), encodedPath(root_.path(), markName)) != 0)) {
        ::close(mark_);
        mark_ = -1;
    }
    // Its users find in it only what they put there.
    path_ = root_.filePath(QStringLiteral("files"));
    QDir().mkdir(path_);
}

MarkedTempFolder::~MarkedTempFolder() {
    if (mark_ >= 0)
        ::close(mark_);
}

void removeAbandonedTempFolders() {
    const QDir temp(QDir::tempPath());
    const QFileInfoList folders =
        temp.entryInfoList({namePrefix() + QStringLiteral("??????")},
                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        if (folder.ownerId() != ::geteuid())
            continue;
        const int opened = ::open(QFile::encodeName(folder.filePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (opened < 0)
            continue;
        const int mark = openAbandoned(opened, markName);
        ::close(opened);
        if (mark < 0)
            continue;
        QDir(folder.filePath()).removeRecursively();
        ::close(mark);
    }
}

} // namespace platform
