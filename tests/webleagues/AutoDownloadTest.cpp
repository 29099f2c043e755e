#include "DataFolderFixture.h"
#include "LeaguesLibraryHost.h"
#include "WebListFixture.h"
#include "ZipFixture.h"

#include "IniFile.h"
#include "LibraryResolver.h"
#include "ModalDriver.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr const char* settingsKey = "BrezolTest\\Settings";
const QString updateSection = QStringLiteral("UpdateLeague");
const QDateTime localDate(QDate(2005, 10, 1), QTime(10, 0, 0));

struct Followed {
    int yearBegin, yearEnd;
    const char* country;
    const char* league;
    const char* author;
};

struct Outcome {
    std::uint16_t result;
    std::string report;
};

// The host's view of an automatic update: the web library started on a test
// server, the data library on a data folder, this library started on the
// same settings key.
class AutoDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        platform::IniFile settings(settingsFile());
        settings.writeString(QStringLiteral("WEB"), QStringLiteral("URL"), server.baseUrl());
        settings.writeString(QStringLiteral("WEB"), QStringLiteral("SleepBetweenAttempts"),
                             QStringLiteral("10"));
        settings.writeInteger(updateSection, QStringLiteral("Frequency"), 1);
        web.load(platform::resolveLibraryPath("brezolweb.dll", testsupport::programDir()));
        ASSERT_TRUE(web.isLoaded());
        web.function<void (*)(const char*, const char*, const char*, const char*)>("Start")(
            settingsKey, "Brezolant", "user", "Brezolant 1.0");
        web.function<void (*)(const char*)>("SetLanguage")("brezolen.dll");
        host.setText("SetDataLibraryName", "BrezolData.dll");
        host.setText("SetLanguage", "brezolen.dll");
        host.start(nullptr, settingsKey);
    }
    void TearDown() override {
        host.stop();
        web.function<void (*)()>("Stop")();
    }

    static QString settingsFile() {
        return platform::IniFile::settingsKeyFile(QString::fromLatin1(settingsKey));
    }
    void follow(const QList<Followed>& leagues) {
        platform::IniFile settings(settingsFile());
        for (int i = 0; i < leagues.size(); ++i) {
            const QString n = QString::number(i + 1);
            settings.writeInteger(updateSection, "YearBegin" + n, leagues[i].yearBegin);
            settings.writeInteger(updateSection, "YearEnd" + n, leagues[i].yearEnd);
            settings.writeString(updateSection, "Country" + n, leagues[i].country);
            settings.writeString(updateSection, "League" + n, leagues[i].league);
            settings.writeString(updateSection, "AuthorName" + n, leagues[i].author);
        }
    }
    void serveList(const QList<QByteArray>& lines) {
        serve("/download/leaguelist.php", zipOf({{"leaguelist.txt", weblist::listFile(lines)}}));
    }
    void serveLeague(const QByteArray& idName, const QByteArray& storedName,
                     const QByteArray& bytes) {
        serve("/download/league.php?idname=" + idName, zipOf({{storedName, bytes}}));
    }
    void serve(const QByteArray& path, const QByteArray& body) {
        testsupport::TestHttpServer::Route route;
        route.body = body;
        server.setRoute(path, route);
    }
    // A league file of the data folder, last changed at `date`.
    void keep(const DataFolderFixture::League& league, const QDateTime& date = localDate) {
        data.add(league);
        QFile file(data.leaguePath(league.fileName));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(date, QFileDevice::FileModificationTime));
    }
    Outcome run() {
        data.detect();
        char buffer[256] = "untouched";
        char* pointer = buffer;
        std::uint16_t result = 77;
        host.fn<void (*)(std::uint16_t*, char**)>("StartAutoDownload")(&result, &pointer);
        return {result, buffer};
    }
    QList<QByteArray> leagueRequests() const {
        QList<QByteArray> result;
        for (const auto& request : server.requests())
            if (request.target.startsWith("/download/league.php"))
                result.append(request.target);
        return result;
    }
    QStringList dataFiles() const {
        return QDir(data.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    LeaguesLibraryHost& host = LeaguesLibraryHost::instance();
    testsupport::TempFolder config;
    testsupport::TestHttpServer server;
    platform::Library web;
    DataFolderFixture data;
};

TEST_F(AutoDownloadTest, FetchesFollowedLeaguesMissingHereOrNewerOnTheServer) {
    // A temporary folder whose path leaves no room in a 256-byte buffer.
    const testsupport::TempFolder longTemporary;
    const QString deep = longTemporary.path() + '/' + QString(200, 't');
    ASSERT_TRUE(QDir().mkpath(deep));
    qputenv("TMP", deep.toLocal8Bit());

    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    keep({"esp1_2005", 2005, "Espana", "Primera", "Ana"});
    follow({{2005, 2006, "France", "Ligue 1", "Jean Dupont"},
            {2005, 2006, "Italia", "Serie A", "Ana"},
            {2005, 2006, "Espana", "Primera", "Ana"},
            {2005, 2006, "Portugal", "Liga", "Jean Dupont"}});
    serveList({
        weblist::leagueLine({"2005", "2006", "France", "Ligue 1", "20051002111213", "Jean Dupont",
                             "fra1_2005.zip"}),
        weblist::leagueLine(
            {"2005", "2006", "Italia", "Serie A", "20051001100000", "Ana", "ita1_2005.zip"}),
        weblist::leagueLine(
            {"2005", "2006", "Espana", "Primera", "20051001100001", "Ana", "esp1_2005.zip"}),
        weblist::leagueLine(
            {"2005", "2006", "Portugal", "Liga", "20051003000000", "Dupont Jean", "por1_2005.zip"}),
        weblist::leagueLine(
            {"2005", "2006", "England", "Premier", "20051003000000", "Ana", "eng1_2005.zip"}),
    });
    serveLeague("fra1_2005", "fra1_2005.chp", "france");
    serveLeague("esp1_2005", "esp1_2005.chp", "espana");
    const QByteArray italy = testsupport::readFile(data.leaguePath("ita1_2005"));

    const Outcome answer = run();
    qunsetenv("TMP");

    EXPECT_EQ(answer.result, 1);
    const QList<QByteArray> requests = leagueRequests();
    ASSERT_EQ(requests.size(), 2);
    for (const QByteArray& request : requests)
        EXPECT_TRUE(request.endsWith("&subscribe=1")) << request.toStdString();
    // The list comes last key first.
    EXPECT_TRUE(requests[0].startsWith("/download/league.php?idname=esp1_2005&"));
    EXPECT_TRUE(requests[1].startsWith("/download/league.php?idname=fra1_2005&"));
    EXPECT_EQ(testsupport::readFile(data.leaguePath("fra1_2005")), "france");
    EXPECT_EQ(testsupport::readFile(data.leaguePath("esp1_2005")), "espana");
    EXPECT_EQ(testsupport::readFile(data.leaguePath("ita1_2005")), italy);

    ASSERT_LT(answer.report.size(), 256u);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(answer.report))) << answer.report;
    const platform::IniFile report(QString::fromStdString(answer.report));
    EXPECT_EQ(report.sections(), (QStringList{"1", "2"}));
    EXPECT_EQ(report.readString("1", "Country"), "Espana");
    EXPECT_EQ(report.readString("2", "League"), "Ligue 1");
    const char* keys[] = {"YearBegin",   "YearEnd",   "Country",    "League",    "UpdateYear",
                          "UpdateMonth", "UpdateDay", "UpdateHour", "UpdateMin", "UpdateSec"};
    EXPECT_EQ(report.keys("2").size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(report.keys("2").value(i), QString::fromLatin1(keys[i]));
    const int values[] = {2005, 2006, 2005, 10, 2, 11, 12, 13};
    for (int i : {0, 1, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(report.readInteger("2", keys[i], -1), values[i < 2 ? i : i - 2]) << keys[i];
    EXPECT_EQ(platform::IniFile(settingsFile()).readString(updateSection, "LastAccess").size(), 14);
}

TEST_F(AutoDownloadTest, UnsafeNamesAndOtherLeaguesFilesAreRefused) {
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    follow({{2005, 2006, "France", "Folder", "Ana"},
            {2005, 2006, "France", "Long", "Ana"},
            {2005, 2006, "France", "Other", "Ana"},
            {2005, 2006, "France", "Escape", "Ana"},
            {2005, 2006, "France", "Good", "Ana"}});
    const std::string overlong(300, 'a');
    serveList({
        weblist::leagueLine(
            {"2005", "2006", "France", "Good", "20051002000000", "Ana", "good_2005.zip"}),
        weblist::leagueLine(
            {"2005", "2006", "France", "Folder", "20051002000000", "Ana", "sub/evil"}),
        weblist::leagueLine({"2005", "2006", "France", "Long", "20051002000000", "Ana", overlong}),
        weblist::leagueLine(
            {"2005", "2006", "France", "Other", "20051002000000", "Ana", "other_2005.zip"}),
        weblist::leagueLine(
            {"2005", "2006", "France", "Escape", "20051002000000", "Ana", "escape_2005.zip"}),
    });
    serveLeague("other_2005", "ita1_2005.chp", "replaced");
    serveLeague("escape_2005", "../escape_2005.chp", "escaped");
    serveLeague("good_2005", "good_2005.chp", "good");
    const QByteArray italy = testsupport::readFile(data.leaguePath("ita1_2005"));

    const Outcome answer = run();

    EXPECT_EQ(answer.result, 1);
    const QList<QByteArray> requests = leagueRequests();
    ASSERT_EQ(requests.size(), 3);
    for (const QByteArray& request : requests)
        EXPECT_FALSE(request.contains("evil") || request.contains("aaaa")) << request.toStdString();
    EXPECT_EQ(dataFiles(), (QStringList{"good_2005.chp", "ita1_2005.chp"}));
    EXPECT_EQ(testsupport::readFile(data.leaguePath("ita1_2005")), italy);
    EXPECT_EQ(QDir(data.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"data"});
    const platform::IniFile report(QString::fromStdString(answer.report));
    EXPECT_EQ(report.sections(), QStringList{"1"});
    EXPECT_EQ(report.readString("1", "League"), "Good");
}

TEST_F(AutoDownloadTest, CancelStopsBeforeTheNextLeague) {
    follow({{2005, 2006, "France", "One", "Ana"},
            {2005, 2006, "France", "Two", "Ana"},
            {2005, 2006, "France", "Three", "Ana"}});
    serveList({
        weblist::leagueLine({"2005", "2006", "France", "Three", "20051002000000", "Ana", "l3"}),
        weblist::leagueLine({"2005", "2006", "France", "Two", "20051002000000", "Ana", "l2"}),
        weblist::leagueLine({"2005", "2006", "France", "One", "20051002000000", "Ana", "l1"}),
    });
    for (const char* name : {"l1", "l2", "l3"})
        serveLeague(name, QByteArray(name) + ".chp", name);
    // Cancel as soon as the window names the second league.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* label = window->findChild<QLabel*>("LabelProgressStep4");
            if (label && label->text().startsWith("Updating league 2/3"))
                window->findChild<QPushButton*>("ButtonCancel")->click();
        }
    });
    watch.start(0);

    const Outcome answer = run();

    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(leagueRequests().size(), 1);
    EXPECT_EQ(dataFiles(), QStringList{"l1.chp"});
    const platform::IniFile report(QString::fromStdString(answer.report));
    EXPECT_EQ(report.sections(), QStringList{"1"});
    EXPECT_EQ(report.readString("1", "League"), "One");
}

TEST_F(AutoDownloadTest, DamagedListIsRefusedWithAMessage) {
    follow({{2005, 2006, "France", "One", "Ana"}});
    serve("/download/leaguelist.php",
          zipOf({{"leaguelist.txt",
                  weblist::listFile({weblist::leagueLine({"2005", "2006", "France", "One",
                                                          "20051002000000", "Ana", "l1"})},
                                    "NumberLeagues=2000000000")}}));
    serveLeague("l1", "l1.chp", "one");
    QString message;
    ModalDriver driver([&message](QWidget* dialog) {
        message = dialog->findChild<QLabel*>("Message")->text();
        closeDialog(dialog, true);
    });

    const Outcome answer = run();

    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(message, "The list of leagues downloaded from the Internet is damaged.");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.report, "untouched");
    EXPECT_TRUE(leagueRequests().isEmpty());
    EXPECT_TRUE(dataFiles().isEmpty());
}

TEST_F(AutoDownloadTest, NothingNewGivesNoReport) {
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    follow({{2005, 2006, "Italia", "Serie A", "Ana"}});
    serveList({weblist::leagueLine(
        {"2005", "2006", "Italia", "Serie A", "20051001100000", "Ana", "ita1_2005.zip"})});

    const Outcome answer = run();

    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.report, "untouched");
    EXPECT_TRUE(leagueRequests().isEmpty());
    // Stamped all the same: the list is not asked for again before the next interval.
    EXPECT_EQ(host.answer("CheckAutoDownload"), 0);
}

} // namespace
