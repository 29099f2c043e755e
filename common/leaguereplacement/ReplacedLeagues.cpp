#include "ReplacedLeagues.h"

#include "AtomicFile.h"
#include "RegularFile.h"

#include <cerrno>
#include <optional>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace leaguereplacement {

namespace {

const QString replacedFolderName = QStringLiteral("Replaced leagues");

// The name of the n-th copy of `fileName` kept in a folder: its own name
// first, then followed by " (2)", " (3)"...
QString CopyName(const QString& fileName, int n) {
    if (n < 2)
        return fileName;
    const QFileInfo name(fileName);
    const QString suffix = name.suffix().isEmpty() ? QString() : '.' + name.suffix();
    return name.completeBaseName() + QStringLiteral(" (%1)").arg(n) + suffix;
}

struct KeptCopies {
    QString newest; // the copy kept last, empty when there is none
    QString free;   // where the next copy goes
};

// The copies of `fileName` in the folder, up to the first name free. The
// copies carry the dates of the files they keep, so the one kept last is
// the one whose status changed last.
KeptCopies FindKeptCopies(const QDir& folder, const QString& fileName) {
    KeptCopies copies;
    QDateTime newest;
    for (int n = 1;; ++n) {
        const QFileInfo copy(folder.filePath(CopyName(fileName, n)));
        if (!copy.exists() && !copy.isSymLink()) {
            copies.free = copy.filePath();
            return copies;
        }
        if (copies.newest.isEmpty() || copy.metadataChangeTime() >= newest) {
            copies.newest = copy.filePath();
            newest = copy.metadataChangeTime();
        }
    }
}

bool HoldsBytes(const QString& path, const QByteArray& bytes) {
    return platform::regularFileSize(path) == bytes.size() &&
           platform::readRegularFile(path, leagueFileLimit) == bytes;
}

// A league file read through the regular-file gate; nothing, with the
// refusal, when it is not a regular file or cannot be read whole. A file
// that is not regular is named itself; any other failure is told of the
// league file `target`, the one left as it was (the file read may be a
// download's temporary, which means nothing to the user).
std::optional<QByteArray> ReadLeagueFile(const QString& path, const QString& target,
                                         Installation& refusal) {
    platform::ReadFailure failure;
    std::optional<QByteArray> bytes = platform::readRegularFile(path, leagueFileLimit, &failure);
    if (!bytes)
        refusal = failure.refusal == platform::ReadRefusal::NotRegular
                      ? Installation{Refusal::notRegular, path, {}}
                      : Installation{Refusal::failed, target, {}};
    return bytes;
}

void SetDate(const QString& path, const QDateTime& date) {
    QFile file(path);
    if (date.isValid() && file.open(QIODevice::ReadWrite))
        file.setFileTime(date, QFileDevice::FileModificationTime);
}

// Writes the bytes of a replaced file, dated as it was, as `copy`.
bool KeepCopy(const QByteArray& bytes, const QDateTime& date, const QString& copy) {
    if (!QDir().mkpath(QFileInfo(copy).path()) || !platform::saveFileAtomically(copy, bytes))
        return false;
    SetDate(copy, date);
    return true;
}

bool HasRoomFor(const QString& folder, qint64 bytes) {
    const QStorageInfo disk(folder);
    return !disk.isValid() || disk.bytesAvailable() >= bytes;
}

} // namespace

QString ReplacedFolder(const QString& dataFolder) {
    return QDir(dataFolder).filePath(replacedFolderName);
}

Installation InstallFile(const QString& source, const QString& dataFolder, const QString& fileName,
                         const QDateTime& date) {
    const QString target = QDir(dataFolder).filePath(fileName);
    const QFileInfo here(target);
    Installation installation;
    if (here.exists() && !platform::isRegularFile(target))
        return {Refusal::notRegular, target, {}};
    const std::optional<QByteArray> bytes = ReadLeagueFile(source, target, installation);
    if (!bytes)
        return installation;
    std::optional<QByteArray> replaced;
    if (here.exists()) {
        if (platform::isWriteProtected(target))
            return {Refusal::readOnly, target, {}};
        replaced = ReadLeagueFile(target, target, installation);
        if (!replaced)
            return installation;
    }
    const QString keptFolder = ReplacedFolder(dataFolder);
    const KeptCopies copies = FindKeptCopies(QDir(keptFolder), fileName);
    const bool keepNew =
        replaced && (copies.newest.isEmpty() || !HoldsBytes(copies.newest, *replaced));
    if (!HasRoomFor(dataFolder, bytes->size() + (keepNew ? replaced->size() : 0)))
        return {Refusal::noSpace, target, {}};
    const bool folderMade = keepNew && !QFileInfo::exists(keptFolder);
    if ((keepNew && !KeepCopy(*replaced, here.lastModified(), copies.free)) ||
        !platform::saveFileAtomically(target, *bytes)) {
        // The free space counted may not all be there to write: blocks, other writers.
        const bool full = errno == ENOSPC || errno == EDQUOT;
        if (keepNew)
            QFile::remove(copies.free);
        if (folderMade)
            QDir().rmdir(keptFolder);
        return {full ? Refusal::diskFull : Refusal::failed, target, {}};
    }
    SetDate(target, date);
    if (replaced)
        installation.kept = keepNew ? copies.free : copies.newest;
    return installation;
}

} // namespace leaguereplacement
