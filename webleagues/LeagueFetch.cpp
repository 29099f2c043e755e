#include "LeagueFetch.h"

#include "AtomicFile.h"
#include "CodePage.h"
#include "DllFolders.h"
#include "LeagueInfo.h"
#include "SafeFileName.h"
#include "WebBinding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString leagueExtension = QStringLiteral(".chp");
const QString stagingTemplate = QStringLiteral("league-XXXXXX");

} // namespace

bool TLeagueFetch::IsAcceptedName(const std::string& fileName) {
    const QString name = platform::fromAnsi(fileName);
    return platform::isSafeFileName(name) && !name.contains(QStringLiteral("..")) &&
           !name.contains('\\');
}

bool TLeagueFetch::IsLeagueFileOf(const QString& extractedName, const std::string& baseName) {
    if (!platform::isSafeFileName(extractedName) ||
        !extractedName.endsWith(leagueExtension, Qt::CaseInsensitive))
        return false;
    QString base = extractedName.chopped(leagueExtension.size());
    const QString expected = platform::fromAnsi(baseName);
    return base == expected || base.replace(' ', '_') == expected;
}

bool TLeagueFetch::Fetch(const TRecordLeagueInfo& league, bool subscribe, QString& written,
                         const BeforeReplacing& beforeReplacing) const {
    if (!IsAcceptedName(league.FileName) || dataFolder_.isEmpty())
        return false;
    const QTemporaryDir staging(dllfolders::GetDownloadFolder() + stagingTemplate);
    if (!staging.isValid())
        return false;
    const QString folder = staging.path() + '/';
    QString answer = folder;
    const std::uint16_t code = subscribe ? web_.GetLeagueSubscribeFromName(league.FileName, answer)
                                         : web_.GetLeagueFromName(league.FileName, answer);
    if (code != 0 || !answer.startsWith(folder))
        return false;
    const QString name = answer.mid(folder.size());
    if (!IsLeagueFileOf(name, league.BaseName))
        return false;
    QFile extracted(folder + name);
    if (!extracted.open(QIODevice::ReadOnly))
        return false;
    written = QDir(dataFolder_).filePath(name);
    if (beforeReplacing && QFileInfo::exists(written) && !beforeReplacing(name))
        return false;
    return platform::saveFileAtomically(written, extracted.readAll());
}
