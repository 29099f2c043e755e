#include "ReplacedLeagues.h"

#include "AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace leaguereplacement {

namespace {

const QString replacedFolderName = QStringLiteral("Replaced leagues");

// A name of the folder that no file has yet.
QString FreeName(const QDir& folder, const QString& fileName) {
    const QFileInfo name(fileName);
    const QString suffix = name.suffix().isEmpty() ? QString() : '.' + name.suffix();
    QString candidate = fileName;
    for (int n = 2; folder.exists(candidate); ++n)
        candidate = name.completeBaseName() + QStringLiteral(" (%1)").arg(n) + suffix;
    return candidate;
}

// Copies the data folder's file `fileName` into the folder of replaced
// league files, with its date, under its own name or, when a kept file has
// that name already, the name followed by " (2)", " (3)"...; true when there
// is no such file to keep, false when it could not be kept.
bool KeepReplacedFile(const QString& dataFolder, const QString& fileName) {
    const QString replaced = QDir(dataFolder).filePath(fileName);
    if (!QFileInfo::exists(replaced))
        return true;
    const QDir kept(ReplacedFolder(dataFolder));
    if (!kept.mkpath(QStringLiteral(".")))
        return false;
    const QString copy = kept.filePath(FreeName(kept, fileName));
    if (!QFile::copy(replaced, copy))
        return false;
    QFile file(copy);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QFileInfo(replaced).lastModified(), QFileDevice::FileModificationTime);
    return true;
}

} // namespace

QString ReplacedFolder(const QString& dataFolder) {
    return QDir(dataFolder).filePath(replacedFolderName);
}

bool InstallFile(const QString& source, const QString& dataFolder, const QString& fileName,
                 const QDateTime& date) {
    QFile file(source);
    const QString target = QDir(dataFolder).filePath(fileName);
    if (!file.open(QIODevice::ReadOnly) || !KeepReplacedFile(dataFolder, fileName) ||
        !platform::saveFileAtomically(target, file.readAll()))
        return false;
    QFile installed(target);
    if (date.isValid() && installed.open(QIODevice::ReadWrite))
        installed.setFileTime(date, QFileDevice::FileModificationTime);
    return true;
}

} // namespace leaguereplacement
