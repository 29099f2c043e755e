#pragma once

#include <functional>
#include <QString>
#include <string>

class CWeb;
class QWidget;
class TLanguage;
class TLgueWeb;

// The commands that reach the web: the upgrade check and the league
// download, which the start-up also runs in its automatic form.
namespace webcommands {

// Status of a league list download that has not been made: no connection.
constexpr int NotConnected = 1003;
constexpr int ConnectionLost = 1005;
// The web library's status of a league list that came down.
constexpr int Downloaded = 1;

// Tells the user the outcome of a manual league list download: nothing when
// it came down, "unable to connect" for the two connection statuses, what
// went wrong for a failure code of the web library (the code as a detail),
// and for any other status that the download failed, with its code. What
// went wrong is the web library's cause, naming the server, when it gave
// one, else the code's meaning in words.
void TellDownloadStatus(const TLanguage& language, int status, const QString& cause = {});

struct LeagueDownload {
    QWidget& mainWindow;
    const TLanguage& language;
    const CWeb* web = nullptr;
    TLgueWeb* leagueWeb = nullptr;
    // Rebuilds the catalogue and the league menus after new leagues came.
    std::function<void()> refreshCatalogue;
};

// The manual form downloads the league list and lets the user choose; the
// automatic form fetches the followed leagues and gives the report file.
// True when leagues were downloaded.
bool UpdateLeaguesFromWeb(const LeagueDownload& download, bool automatic, std::string& reportFile);

// Compares the running version with the newest one and offers its download;
// tells the user when the check could not be made.
void CheckForUpgrade(const TLanguage& language, const CWeb* web);

} // namespace webcommands
