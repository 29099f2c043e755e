// The converter's work with files: the foreign files an import takes, the
// league each one becomes, and the time an export copies.
#include "Converter.h"
#include "PluginDescription.h"

#include "CodePage.h"
#include "RegularFile.h"
#include "SaveTemporary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugin {

namespace {

constexpr int fileNotFoundText = 63652;
constexpr int notForeignText = 63521;

// A file name compared without letter case and accents, as the data
// library folds the names of new league files.
QString folded(const QString& name) {
    QString plain;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    return plain;
}

// The league file a target name stands for: an existing one of the data
// folder, else the name as it is.
std::string leagueFileOf(const std::string& target) {
    const QFileInfo wanted(platform::fromAnsi(target) + QStringLiteral(".chp"));
    const QString key = folded(wanted.fileName());
    for (const QFileInfo& file : QDir(wanted.absolutePath()).entryInfoList(QDir::Files))
        if (folded(file.fileName()) == key)
            return platform::toAnsi(file.absoluteFilePath());
    return target;
}

} // namespace

void TConverter::ImportFolder(const std::string& sourceFolder, const std::string& dataFolder,
                              const std::string& fileName) {
    const std::string data = CompletedFolder(dataFolder);
    QDir folder(platform::fromAnsi(CompletedFolder(sourceFolder)));
    QString pattern = QStringLiteral("*.") + QString::fromLatin1(description_.extension);
    if (!fileName.empty()) {
        const QFileInfo chosen(platform::fromAnsi(fileName));
        folder.setPath(chosen.absolutePath());
        pattern = chosen.fileName();
    }
    // A set of files that a crash cut off in the middle of its export is
    // finished before any of it is read.
    platform::removeStaleTemporaries(folder.path());
    // Name filters ignore letter case; hidden files and folders are left out.
    const QFileInfoList files =
        folder.entryInfoList({pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    if (files.isEmpty() && !fileName.empty())
        ShowImportError(Text(fileNotFoundText, {platform::fromAnsi(fileName)}));
    for (const QFileInfo& file : files)
        ImportFile(file.absoluteFilePath(), file.lastModified(), data);
}

bool TConverter::ImportFile(const QString& foreignFileName, const QDateTime& foreignFileTime,
                            const std::string& dataFolder) {
    constexpr int createdText = 63500;
    importCause_.clear();
    importCancelled_ = false;
    const bool imported = Import(foreignFileName, foreignFileTime, dataFolder);
    if (imported)
        ShowInformation(Text(createdText));
    else if (!importCancelled_)
        ShowImportError(
            importCause_.isEmpty()
                ? Text(notForeignText, {foreignFileName, platform::fromAnsi(description_.name)})
                : importCause_);
    return imported;
}

bool TConverter::Import(const QString&, const QDateTime&, const std::string&) {
    return false;
}

// The box that ends a file's import without a league: the frame's text,
// then the cause.
void TConverter::ShowImportError(const QString& cause) const {
    constexpr int buildErrorText = 63501;
    ShowError(Text(buildErrorText) + u'\n' + cause);
}

bool TConverter::Refuse(const QString& cause) {
    importCause_ = cause;
    return false;
}

bool TConverter::RefuseMissing(const QString& path) {
    return Refuse(Text(fileNotFoundText, {path}));
}

bool TConverter::RefuseDamaged(const QString& path) {
    constexpr int damagedText = 63520;
    return Refuse(Text(damagedText, {path}));
}

bool TConverter::RefuseUnwritten(const std::string& leagueFileName) {
    constexpr int unwrittenText = 63523;
    return Refuse(Text(unwrittenText, {platform::fromAnsi(leagueFileName)}));
}

bool TConverter::Cancel() {
    importCancelled_ = true;
    return false;
}

// A foreign file too large: its path and the foreign program's name in the
// places of the text's two "%s".
bool TConverter::RefuseTooLarge(const QString& path) {
    constexpr int tooLargeText = 63653;
    return Refuse(Text(tooLargeText, {path, platform::fromAnsi(description_.name)}));
}

bool TConverter::FitsItsFormat(const QString& path, qint64 largest) {
    return QFileInfo(path).size() <= largest || RefuseTooLarge(path);
}

// The cause of a file the platform's gate did not read: one that is not
// regular is no file of any format, unopened.
bool TConverter::RefuseUnread(const QString& path, const platform::ReadFailure& failure) {
    if (failure.refusal == platform::ReadRefusal::NotRegular)
        return Refuse(Text(notForeignText, {path, platform::fromAnsi(description_.name)}));
    if (failure.refusal == platform::ReadRefusal::TooLarge)
        return RefuseTooLarge(path);
    return false;
}

std::optional<QByteArray> TConverter::ReadForeignFile(const QString& path, qint64 largest) {
    // Read no further than the format allows, should the file grow meanwhile.
    platform::ReadFailure failure;
    std::optional<QByteArray> bytes = platform::readRegularFile(path, largest, &failure);
    if (!bytes)
        RefuseUnread(path, failure);
    return bytes;
}

bool TConverter::OpenForeignFile(QFile& file, const QString& path) {
    platform::ReadFailure failure;
    if (platform::openRegularFile(file, path, &failure))
        return true;
    return failure.refusal == platform::ReadRefusal::Unopened ? RefuseMissing(path)
                                                              : RefuseUnread(path, failure);
}

bool TConverter::FindTargetLeague(const QString& foreignFileName, const QDateTime& foreignFileTime,
                                  const std::string& dataFolder, TOpenedLeague& league,
                                  std::string& target) {
    const QString name = QFileInfo(foreignFileName).fileName();
    const QString stem = name.contains(u'.') ? name.section(u'.', 0, -2) : name;
    target = CompletedFolder(dataFolder) + platform::toAnsi(stem);
    data_.SetDataFile(leagueFileOf(target), league.handle);
    if (!league.handle)
        return true;
    // An update only replaces a league older than the file.
    constexpr int notOlderText = 63522;
    const QFileInfo existing(platform::fromAnsi(data_.GetLeagueFileName(league.handle)));
    return !existing.exists() || existing.lastModified() < foreignFileTime ||
           Refuse(Text(notOlderText, {existing.filePath(), foreignFileName}));
}

bool TConverter::CopyFileTime(const QString& leagueFileName, const QString& exportFileName) {
    const QFileInfo league(leagueFileName);
    if (!league.exists())
        return false;
    QFile exported(exportFileName);
    if (!exported.exists() || !exported.open(QIODevice::ReadWrite))
        return false;
    // The same instant, whatever the time zone or daylight saving time.
    const QDateTime time = league.lastModified();
    return exported.setFileTime(time, QFileDevice::FileModificationTime) &&
           exported.setFileTime(time, QFileDevice::FileAccessTime);
}

} // namespace plugin
