/*
 * Runs the web commands: downloading league updates, checking for a newer program version and
 * turning the web library's status codes into messages. UpdateLeaguesFromWeb asks the server for
 * the league list unless the run is automatic. It hands the list to the league downloader,
 * refreshes the catalogue after success and then reports the status. CheckForUpgrade compares the
 * running version with the server's and offers to open the download page. Failure messages come
 * from a table of known codes, falling back to the library's own cause.
 */
#include "WebCommands.h"

#include "binding/Language.h"
#include "binding/LgueWeb.h"
#include "binding/Web.h"
#include "shell/Application.h"
#include "shell/MessBox.h"
#include "shell/TextFormat.h"

#include "CodePage.h"

#include <QApplication>

#include <utility>

namespace webcommands {

namespace {

constexpr int unableToConnectText = 9900;
constexpr int downloadFailedText = 9901;
constexpr int detailsText = 9913;
// What each failure code of the web library means, in words.
constexpr std::pair<int, int> failureTexts[] = {
    {1000, 9910}, // the transfer failed: no answer, an error status or an error
    {1001, 9911}, // web access switched off
    {1002, 9914}, // the user cancelled the download
    {1004, 9912}, // the archive could not be unpacked
    {1006, 9915}, // the answer was cut at the download's size limit
};
constexpr int upgradeText = 85;
constexpr int noUpgradeText = 86;
constexpr int upgradeCheckFailedText = 9931;
// Connection states in which the server can be reached.
constexpr std::uint16_t connectionOpen = 4;
constexpr std::uint16_t connectionSending = 5;

// The text, then the cause on a paragraph of its own when there is one.
QString withCause(const QString& text, const QString& cause) {
    return cause.isEmpty() ? text : text + QStringLiteral("\n\n") + cause;
}

QString format(const TLanguage& language, int textId,
               std::initializer_list<std::string_view> values) {
    return QString::fromUtf8(formatText(language.GetString(textId).toUtf8().toStdString(), values));
}

// A lost or absent connection gets a fixed text. A known code shows the library's cause, or the
// table's text when there is no cause, and then a details line carrying the code; 1001 without a
// cause shows text 9911 and then text 9913 filled with 1001. Any other code shows text 9901 filled
// with the code, followed by the cause when there is one.
QString DownloadStatusText(const TLanguage& language, int status, const QString& cause) {
    if (status == NotConnected || status == ConnectionLost)
        return language.GetString(unableToConnectText);
    const QString details = format(language, detailsText, {std::to_string(status)});
    for (const auto& [code, textId] : failureTexts)
        if (code == status)
            return (cause.isEmpty() ? language.GetString(textId) : cause) + QStringLiteral("\n\n") +
                   details;
    return withCause(format(language, downloadFailedText, {std::to_string(status)}), cause);
}

// The web library's cause of its last failure, in the user's language.
QString FailureCause(const TLanguage& language, const CWeb& web) {
    return language.LibraryTextToWide(web.GetFailureText());
}

} // namespace

void TellDownloadStatus(const TLanguage& language, int status, const QString& cause) {
    // A completed download shows nothing; every other status opens an error box.
    if (status == Downloaded)
        return;
    ShowMessageForm(language, DownloadStatusText(language, status, cause), mtError,
                    MessageButton::OK, 0);
}

bool UpdateLeaguesFromWeb(const LeagueDownload& download, bool automatic, std::string& reportFile) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool result = false;
    int status = NotConnected;
    QString cause;
    std::string leagueList;
    // An automatic run skips the listing and goes to the downloader with an empty list.
    bool listed = automatic;
    if (!automatic && download.web) {
        std::uint16_t answered = 0;
        // The window handle is set only around the listing call and cleared right after it.
        download.web->SetWndHandle(&download.mainWindow);
        listed = download.web->CheckLeagues(leagueList, answered);
        download.web->SetWndHandle(nullptr);
        // The listing's answer becomes the reported status. Without a web object it stays
        // NotConnected, which reports that no connection could be made.
        status = answered;
        if (!listed)
            cause = FailureCause(download.language, *download.web);
    }
    if (listed && download.leagueWeb) {
        download.leagueWeb->SetLeagueFileName(&download.mainWindow, leagueList, automatic);
        // The automatic path fills reportFile; the manual path lets the user select leagues.
        result = automatic ? download.leagueWeb->StartAutoDownload(reportFile)
                           : download.leagueWeb->SelectLeagues();
        if (result && download.refreshCatalogue)
            download.refreshCatalogue();
    }
    // The wait cursor is removed before any message box appears.
    QApplication::restoreOverrideCursor();
    // Only manual runs report, and the status reflects the listing, not the download.
    if (!automatic)
        TellDownloadStatus(download.language, status, cause);
    return result;
}

void CheckForUpgrade(const TLanguage& language, const CWeb* web) {
    const CApplication application;
    // std::stoi throws when a version part does not start with a number.
    auto major = static_cast<std::uint16_t>(std::stoi(application.MajorVersion()));
    auto minor = static_cast<std::uint16_t>(std::stoi(application.MinorVersion()));
    auto release = static_cast<std::uint16_t>(std::stoi(application.ReleaseNumber()));
    bool newer = false;
    if (!web || !web->CheckNewVersion(major, minor, release, newer)) {
        const std::uint16_t state = web ? web->GetStatusConnection() : 0;
        // An open or sending connection means the server was reached, so the library's cause is
        // added. Otherwise, including when there is no web object, the connection text is shown.
        const bool reached = state == connectionOpen || state == connectionSending;
        const QString told = reached ? withCause(language.GetString(upgradeCheckFailedText),
                                                 FailureCause(language, *web))
                                     : language.GetString(unableToConnectText);
        ShowMessageForm(language, told, mtError, MessageButton::OK, 0);
        return;
    }
    if (!newer) {
        ShowMessageForm(language, language.GetString(noUpgradeText), mtInformation,
                        MessageButton::OK, 0);
        return;
    }
    const QString text =
        format(language, upgradeText,
               {std::to_string(major), std::to_string(minor), std::to_string(release)});
    // Only a Yes answer opens the download address in the browser.
    if (ShowMessageForm(language, text, mtConfirmation, MessageButton::Yes | MessageButton::No,
                        0) == ModalResult::Yes)
        OpenInBrowser(platform::fromAnsi(web->GetDownloadURL()));
}

} // namespace webcommands
