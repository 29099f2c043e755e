/*
 * Downloads one league of the server's list into a temporary folder, checks that what arrived is
 * that league, and installs it into the data folder. IsAcceptedName screens the requested name
 * before the server is asked. IsLeagueFileOf checks the name the server gave back, and IsLeague
 * has the data library read the file to compare years, country and league. Only then is the
 * optional BeforeReplacing callback asked, and InstallFile moves the file in.
 */
#include "LeagueFetch.h"

#include "CodePage.h"
#include "DataBinding.h"
#include "DllFolders.h"
#include "LeagueInfo.h"
#include "LeagueReplacement.h"
#include "SafeFileName.h"
#include "WebBinding.h"

#include <QDir>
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
    // Example: "Serie A.chp" against the base name "Serie_A" fails the plain comparison and
    // matches once blanks become underscores. replace changes `base` only after the plain
    // comparison has failed.
    return base == expected || base.replace(' ', '_') == expected;
}

bool TLeagueFetch::IsLeague(const QString& path, const TRecordLeagueInfo& league) const {
    const auto facts = data_.ReadLeagueFile(path);
    return facts &&
           SameLeague(league, facts->firstYear, facts->secondYear, facts->country, facts->league);
}

TLeagueFetch::Outcome TLeagueFetch::Fetch(const TRecordLeagueInfo& league, bool subscribe,
                                          Landing& landing,
                                          const BeforeReplacing& beforeReplacing) const {
    if (!IsAcceptedName(league.FileName) || dataFolder_.isEmpty())
        return Outcome::failed;
    // The staging folder is removed with all it holds when Fetch returns, whatever the outcome.
    const QTemporaryDir staging(dllfolders::GetDownloadFolder() + stagingTemplate);
    if (!staging.isValid())
        return Outcome::failed;
    const QString folder = staging.path() + '/';
    QString answer = folder;
    const std::uint16_t code = subscribe ? web_.GetLeagueSubscribeFromName(league.FileName, answer)
                                         : web_.GetLeagueFromName(league.FileName, answer);
    if (code != 0) {
        landing.downloadFailure = web_.GetFailureText();
        return Outcome::failed;
    }
    // The web call replaces `answer` with the path it wrote. A path outside the staging folder is
    // refused.
    if (!answer.startsWith(folder))
        return Outcome::failed;
    const QString name = answer.mid(folder.size());
    if (!IsLeagueFileOf(name, league.BaseName))
        return Outcome::failed;
    if (!IsLeague(folder + name, league))
        return Outcome::invalid;
    // Whether a file of that name exists is checked before installing. This picks replaced over
    // written and decides whether to ask first; with no callback nothing is asked.
    const bool replacing = QFileInfo::exists(QDir(dataFolder_).filePath(name));
    if (replacing && beforeReplacing && !beforeReplacing(name))
        return Outcome::declined;
    // Dated now, so that the league counts as newer here than on the server.
    landing.installation =
        leaguereplacement::InstallFile(folder + name, dataFolder_, name, QDateTime());
    if (landing.installation.refusal != leaguereplacement::Refusal::none)
        return Outcome::refused;
    landing.written = QDir(dataFolder_).filePath(name);
    return replacing ? Outcome::replaced : Outcome::written;
}
