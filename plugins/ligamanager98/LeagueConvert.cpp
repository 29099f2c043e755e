/*
 * Imports every file of a folder that carries the format's extension, or one chosen file, and
 * gives an exported file the modification time of its league file. ImportFolder hands each file
 * found, in name order, to ImportFile.
 */
#include "LeagueConvert.h"

#include "CodePage.h"
#include "PluginDescription.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ligamanager98 {

TLeagueConvert::TLeagueConvert(const StartTexts& texts, const TLangMgr& langMgr,
                               const plugin::TPluginDescription& description)
    : TConverter(texts, langMgr), description_(description) {}

void TLeagueConvert::ImportFolder(const std::string& sourceFolder, const std::string& dataFolder,
                                  const std::string& fileName) {
    const std::string data = plugin::CompletedFolder(dataFolder);
    QDir folder(platform::fromAnsi(plugin::CompletedFolder(sourceFolder)));
    QString pattern = QStringLiteral("*.") + QString::fromLatin1(description_.extension);
    // A chosen file overrides both the folder and the pattern, so only that name in its own folder
    // is imported.
    if (!fileName.empty()) {
        const QFileInfo chosen(platform::fromAnsi(fileName));
        folder.setPath(chosen.absolutePath());
        pattern = chosen.fileName();
    }
    // Name filters ignore letter case; hidden files and folders are left out.
    const QFileInfoList files =
        folder.entryInfoList({pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files)
        ImportFile(file.absoluteFilePath(), file.lastModified(), data);
}

bool TLeagueConvert::CopyFileTime(const QString& leagueFileName, const QString& exportFileName) {
    const QFileInfo league(leagueFileName);
    if (!league.exists())
        return false;
    QFile exported(exportFileName);
    // setFileTime works on an open file, so the export is opened for reading and writing. A
    // missing file, or one that cannot be opened, gives false.
    if (!exported.exists() || !exported.open(QIODevice::ReadWrite))
        return false;
    // The same instant, whatever the time zone or daylight saving time.
    const QDateTime time = league.lastModified();
    // The access time is set only after the modification time was set, and true needs both.
    return exported.setFileTime(time, QFileDevice::FileModificationTime) &&
           exported.setFileTime(time, QFileDevice::FileAccessTime);
}

} // namespace ligamanager98
