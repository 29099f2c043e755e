/*
 * Tests the web commands' user messages. TellDownloadStatus maps each status to at most one
 * message box. UpdateLeaguesFromWeb and CheckForUpgrade are run against no web object, then
 * against a local HTTP server that the fixture's SetServer points the web library at. The expected
 * texts are built from the selected language's strings, so the checks hold in each language.
 */
#include "CommandsFixture.h"

#include "binding/Web.h"
#include "shell/Application.h"
#include "shell/commands/WebCommands.h"

#include "IniFile.h"
#include "MessageForm.h"
#include "TestHttpServer.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using commandstest::MessageBoxes;

// Each test gets a fresh program environment whose language supplies the expected strings.
class WebCommands : public ::testing::Test {
protected:
    commandstest::ProgramEnvironment environment_;
    const TLanguage& language() const { return *environment_.language; }
    // The web library's server, tried again after a short pause.
    static void SetServer(const QString& address) {
        // The tests call this before constructing CWeb, so the new object reads this address.
        platform::IniFile settings = platform::IniFile::settingsKey(
            QString::fromStdString(CApplication().RegistryKey(false)));
        settings.writeString(QStringLiteral("WEB"), QStringLiteral("URL"), address);
        settings.writeString(QStringLiteral("WEB"), QStringLiteral("SleepBetweenAttempts"),
                             QStringLiteral("10"));
    }
};

} // namespace

TEST_F(WebCommands, AFailedDownloadIsToldOnceWithItsReason) {
    // NotConnected and ConnectionLost share string 9900.
    const QString noConnection = language().GetString(9900);
    struct Case {
        int status;
        QString told; // empty: no message
    } cases[] = {{webcommands::Downloaded, {}},
                 {webcommands::NotConnected, noConnection},
                 {webcommands::ConnectionLost, noConnection},
                 {1000, QStringLiteral("The server could not be reached, or it did not send the "
                                       "file.\n\nDetails: code 1000")},
                 {1001, QStringLiteral("Web access is switched off.\n\nDetails: code 1001")},
                 {1002, QStringLiteral("The download was cancelled.\n\nDetails: code 1002")},
                 {1004, QStringLiteral("The downloaded file is damaged.\n\nDetails: code 1004")},
                 {1006, QStringLiteral("The download was cut at its size limit.\n\nDetails: code "
                                       "1006")},
                 {0, QStringLiteral("The download failed (code 0).")}};
    // A fresh MessageBoxes for each case makes the count per status.
    for (const Case& c : cases) {
        MessageBoxes boxes;
        webcommands::TellDownloadStatus(language(), c.status);
        // Downloaded shows nothing, and every other status shows exactly one box. The unlisted
        // code 0 gets a generic text that names the code.
        EXPECT_EQ(boxes.texts, c.told.isEmpty() ? QStringList() : QStringList{c.told}) << c.status;
    }
}

TEST_F(WebCommands, WithoutTheWebOnlyTheManualDownloadTellsThatItCannotConnect) {
    QWidget window;
    int refreshed = 0;
    // The refresh callback only counts calls, so the test can prove it never ran.
    const webcommands::LeagueDownload download{window, language(), nullptr, nullptr,
                                               [&refreshed] { ++refreshed; }};
    std::string report;
    {
        MessageBoxes boxes;
        // With no web object, passing false shows the 9900 message.
        EXPECT_FALSE(webcommands::UpdateLeaguesFromWeb(download, false, report));
        EXPECT_EQ(boxes.texts, QStringList{language().GetString(9900)});
    }
    {
        MessageBoxes boxes;
        // Passing true fails the same way but shows nothing.
        EXPECT_FALSE(webcommands::UpdateLeaguesFromWeb(download, true, report));
        EXPECT_TRUE(boxes.texts.isEmpty());
    }
    EXPECT_EQ(refreshed, 0);
}

TEST_F(WebCommands, AnUpgradeCheckThatFailsIsTold) {
    {
        MessageBoxes boxes;
        // A null web object gives the no-connection message.
        webcommands::CheckForUpgrade(language(), nullptr);
        EXPECT_EQ(boxes.texts, QStringList{language().GetString(9900)});
    }
    testsupport::TestHttpServer server;
    SetServer(server.baseUrl());
    testsupport::TestHttpServer::Route list;
    // The file list names latest.ini as the version file, which the server does not have yet, so
    // the request gets 404.
    list.body = "[Files]\r\nVersion=latest.ini\r\n";
    server.setRoute("/files.ini", list);
    const CWeb web("", "");
    ASSERT_TRUE(web.IsValid());
    web.SetLanguage(language().GetLibraryFileName());
    {
        MessageBoxes boxes; // the version file is missing on the server
        webcommands::CheckForUpgrade(language(), &web);
        EXPECT_EQ(boxes.texts,
                  QStringList{language().GetString(9931) + "\n\nThe server " + server.baseUrl() +
                              " answered with the HTTP error 404."});
    }
    testsupport::TestHttpServer::Route version;
    // The version file for the third check; the check with it shows string 86.
    version.body = "[Delivery]\r\nMajor=0\r\nMinor=0\r\nRelease=1\r\n";
    server.setRoute("/latest.ini", version);
    MessageBoxes boxes;
    webcommands::CheckForUpgrade(language(), &web);
    EXPECT_EQ(boxes.texts, QStringList{language().GetString(86)});
}

// The main window's league download that fails names the server and says
// why, in the user's language, as the download window does.
TEST_F(WebCommands, AFailedLeagueDownloadNamesTheServerAndTheCause) {
    testsupport::TestHttpServer server;
    testsupport::TestHttpServer::Route missing;
    missing.status = 404;
    server.setRoute("/download/leaguelist.php", missing);
    // The server is destroyed when the lambda returns, so nothing answers at its address.
    const QString closed = [] {
        const testsupport::TestHttpServer gone;
        return gone.baseUrl();
    }();
    const struct {
        QString server;
        int cause;
        QStringList values;
    } cases[] = {{closed, 63620, {closed}}, {server.baseUrl(), 63621, {server.baseUrl(), "404"}}};
    QWidget window;
    std::string report;
    // The same checks run in both languages to show the texts follow the selected language.
    for (const char* name : {"brezolen", "brezolgr"}) {
        environment_.SelectLanguage(name);
        for (const auto& c : cases) {
            SCOPED_TRACE(name + (" " + c.server.toStdString()));
            SetServer(c.server);
            const CWeb web("", "");
            ASSERT_TRUE(web.IsValid());
            web.SetLanguage(language().GetLibraryFileName());
            const webcommands::LeagueDownload download{window, language(), &web, nullptr, {}};
            MessageBoxes boxes;
            EXPECT_FALSE(webcommands::UpdateLeaguesFromWeb(download, false, report));
            QString told = language().GetString(c.cause);
            for (const QString& value : c.values)
                told.replace(told.indexOf(QRegularExpression(QStringLiteral("%[ds]"))), 2, value);
            // The details line is string 9913 with its %d filled by code 1000, the status these
            // failures end with.
            told += "\n\n" + language().GetString(9913).replace(QStringLiteral("%d"),
                                                                QStringLiteral("1000"));
            EXPECT_EQ(boxes.texts, QStringList{told});
        }
    }
}
