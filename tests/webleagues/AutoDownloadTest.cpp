/*
 * Runs the library's automatic download of followed leagues against a test server through the
 * WebHostTest fixture. keep puts leagues in the data folder, follow lists the leagues to be
 * followed, and serveList and serveLeague publish the server's list and archives. run then returns
 * a result code and the path of a report. Each test checks which league archives were requested,
 * which files are left in the data folder, and what the report's INI sections say. The cases cover
 * matching, replacing with a kept copy, refusing names and files, cancelling, and a damaged list.
 */
#include "WebHostFixture.h"

#include "IniFile.h"
#include "LibraryResolver.h"
#include "ModalDriver.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "WatchedFifo.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace {

using AutoDownloadTest = WebHostTest;

TEST_F(AutoDownloadTest, FetchesFollowedLeaguesMissingHereOrNewerOnTheServer) {
    // A temporary folder whose path passes 255 bytes with a report's name. It
    // lives as long as the process: the web library keeps its own private
    // folder in the first temporary folder it meets.
    static const testsupport::TempFolder longTemporary;
    // The 200 't' characters push the report's full path past 255 bytes, which is checked below.
    const QString deep = longTemporary.path() + '/' + QString(200, 't');
    ASSERT_TRUE(QDir().mkpath(deep));
    // TMPDIR is set only around run and unset right after it.
    qputenv("TMPDIR", deep.toLocal8Bit());

    const QByteArray france = leagueFile({"fra1_2005", 2005, "France", "Ligue 1", "Jean Dupont"});
    const QByteArray spain = leagueFile({"esp1_2005", 2005, "Espana", "Primera", "Ana Bis"});
    // France is followed but missing here; Italy and Spain are here, and the server's Spanish file
    // differs from the one kept.
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    keep({"esp1_2005", 2005, "Espana", "Primera", "Ana"});
    follow({{2005, 2006, "France", "Ligue 1", "Jean Dupont"},
            {2005, 2006, "Italia", "Serie A", "Ana"},
            {2005, 2006, "Espana", "Primera", "Ana"},
            {2005, 2006, "Portugal", "Liga", "Jean Dupont"}});
    // Portugal's line names "Dupont Jean" where the followed entry has "Jean Dupont", and England
    // is not followed. Neither is requested, as the count of two below shows.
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
    serveLeague("fra1_2005", "fra1_2005.chp", france);
    serveLeague("esp1_2005", "esp1_2005.chp", spain);
    // Italy's bytes are kept so the test can show its file was left untouched.
    const QByteArray italy = testsupport::readFile(data.leaguePath("ita1_2005"));

    const Outcome answer = run();
    qunsetenv("TMPDIR");

    EXPECT_EQ(answer.result, 1);
    const QList<QByteArray> requests = leagueRequests();
    // Only Spain and France are downloaded, and each request ends with "&subscribe=1".
    ASSERT_EQ(requests.size(), 2);
    for (const QByteArray& request : requests)
        EXPECT_TRUE(request.endsWith("&subscribe=1")) << request.toStdString();
    // The list comes last key first.
    EXPECT_TRUE(requests[0].startsWith("/download/league.php?idname=esp1_2005&"));
    EXPECT_TRUE(requests[1].startsWith("/download/league.php?idname=fra1_2005&"));
    EXPECT_EQ(testsupport::readFile(data.leaguePath("fra1_2005")), france);
    EXPECT_EQ(testsupport::readFile(data.leaguePath("esp1_2005")), spain);
    EXPECT_EQ(testsupport::readFile(data.leaguePath("ita1_2005")), italy);

    // The report, in the private folder of the deep temporary folder, is
    // named whole past 255 bytes.
    ASSERT_GT(answer.report.size(), 255u);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(answer.report))) << answer.report;
    const platform::IniFile report(QString::fromStdString(answer.report));
    // Sections are numbered from 1 in the order the leagues were updated, Spain first.
    EXPECT_EQ(report.sections(), (QStringList{"1", "2"}));
    EXPECT_EQ(report.readString("1", "Country"), "Espana");
    EXPECT_EQ(report.readString("2", "League"), "Ligue 1");
    const char* keys[] = {"YearBegin",   "YearEnd",   "Country",    "League",    "UpdateYear",
                          "UpdateMonth", "UpdateDay", "UpdateHour", "UpdateMin", "UpdateSec"};
    EXPECT_EQ(report.keys("2").size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(report.keys("2").value(i), QString::fromLatin1(keys[i]));
    // values skips Country and League: an index below 2 reads values[i], a later one values[i -
    // 2]. France's stamp 20051002111213 splits into 2005, 10, 2, 11, 12, 13 for UpdateYear through
    // UpdateSec.
    const int values[] = {2005, 2006, 2005, 10, 2, 11, 12, 13};
    for (int i : {0, 1, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(report.readInteger("2", keys[i], -1), values[i < 2 ? i : i - 2]) << keys[i];
    // After the run, LastAccess holds a 14-character stamp.
    EXPECT_EQ(platform::IniFile(settingsFile()).readString(updateSection, "LastAccess").size(), 14);
}

// The server's file replaces a followed league here only when the data
// library opens it as that league; the league it replaces is kept first.
// Otherwise the league here stays as it was, nothing of the download is
// left, and the report says the server's file was not a valid league.
TEST_F(AutoDownloadTest, OnlyTheLeagueItselfReplacesAFollowedLeague) {
    const DataFolderFixture::League here{"esp1_2026", 2026, "Espagne", "Liga", "Ana"};
    const QByteArray newer = leagueFile({"esp1_2026", 2026, "Espagne", "Liga", "Ana Bis"});
    const QByteArray otherSeason = leagueFile({"esp1_2026", 2025, "Espagne", "Liga", "Ana"});
    // Seed 7 makes the bytes the same on every run.
    QByteArray random(29306, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(random.data()),
                                  random.size() / int(sizeof(quint32)));
    keep(here);
    const QByteArray old = testsupport::readFile(data.leaguePath("esp1_2026"));
    ASSERT_NE(newer, old);
    follow({{2026, 2027, "Espagne", "Liga", "Ana"}});
    serveList({weblist::leagueLine(
        {"2026", "2027", "Espagne", "Liga", "20261002000000", "Ana", "esp1_2026.zip"})});
    const QString replaced = QDir(data.folder()).filePath("Replaced leagues");
    // The cases run in this order, with the two refused files first. So old is still the league
    // here, and "Replaced leagues" stays empty until the newer copy replaces it last.
    const struct {
        const char* name;
        QByteArray served;
        bool replaces;
    } cases[] = {
        {"random bytes", random, false},
        {"a league of another season", otherSeason, false},
        {"a newer copy of the league", newer, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serveLeague("esp1_2026", "esp1_2026.chp", c.served);

        const Outcome answer = run();

        EXPECT_EQ(answer.result, c.replaces ? 1 : 0);
        EXPECT_EQ(dataFiles(), QStringList{"esp1_2026.chp"});
        // The league file is replaced only when the case says so; otherwise it keeps its old
        // bytes.
        EXPECT_EQ(testsupport::readFile(data.leaguePath("esp1_2026")), c.replaces ? newer : old);
        EXPECT_EQ(QDir(replaced).entryList(QDir::Files),
                  c.replaces ? QStringList{"esp1_2026.chp"} : QStringList());
        // The report is all that is left of the run in its folder.
        const QFileInfo reportFile(QString::fromStdString(answer.report));
        ASSERT_TRUE(reportFile.exists()) << answer.report;
        EXPECT_EQ(
            reportFile.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{reportFile.fileName()});
        const platform::IniFile report(reportFile.filePath());
        EXPECT_EQ(report.sections(), QStringList{"1"});
        EXPECT_EQ(report.readString("1", "League"), "Liga");
        EXPECT_EQ(report.readInteger("1", "Invalid", 0), c.replaces ? 0 : 1);
        // Deleting the report keeps the next case's check of that folder to its own report.
        QFile::remove(reportFile.filePath());
    }
    // After the replacing case, the kept copy holds the league as it was before.
    EXPECT_EQ(testsupport::readFile(QDir(replaced).filePath("esp1_2026.chp")), old);
}

// A league that cannot be replaced is left as it is, no copy of it kept,
// and the report says why, naming its file: a read-only league, or one
// whose copy cannot be kept (a file stands where the folder of the
// replaced leagues would be made).
TEST_F(AutoDownloadTest, ALeagueThatCannotBeReplacedKeepsNoCopyAndIsReported) {
    const QByteArray newer = leagueFile({"esp1_2026", 2026, "Espagne", "Liga", "Ana Bis"});
    keep({"esp1_2026", 2026, "Espagne", "Liga", "Ana"});
    const QString league = data.leaguePath("esp1_2026");
    const QByteArray old = testsupport::readFile(league);
    const QString replaced = QDir(data.folder()).filePath("Replaced leagues");
    follow({{2026, 2027, "Espagne", "Liga", "Ana"}});
    serveList({weblist::leagueLine(
        {"2026", "2027", "Espagne", "Liga", "20261002000000", "Ana", "esp1_2026.zip"})});
    serveLeague("esp1_2026", "esp1_2026.chp", newer);
    const struct {
        const char* name;
        bool readOnly;
        const char* reason;
        QStringList files;
    } cases[] = {
        {"read-only league", true, "ReadOnly", {"esp1_2026.chp"}},
        {"its copy cannot be kept", false, "Failed", {"Replaced leagues", "esp1_2026.chp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case takes away write permission. The second gives it back and creates a plain
        // file named "Replaced leagues" where the folder would be made.
        if (c.readOnly)
            ASSERT_TRUE(QFile::setPermissions(league, QFile::ReadOwner | QFile::ReadGroup));
        else
            ASSERT_TRUE(QFile::setPermissions(league, QFile::ReadOwner | QFile::WriteOwner) &&
                        QFile(replaced).open(QIODevice::WriteOnly));
        // As at every start: a league not replaced is not kept again and again.
        for (int start = 1; start <= 2; ++start) {
            const Outcome answer = run();

            EXPECT_EQ(answer.result, 0);
            EXPECT_EQ(testsupport::readFile(league), old);
            // In the second case the file standing in for the folder is listed next to the league.
            EXPECT_EQ(dataFiles(), c.files);
            EXPECT_FALSE(QFileInfo(replaced).isDir());
            const platform::IniFile report(QString::fromStdString(answer.report));
            EXPECT_EQ(report.sections(), QStringList{"1"});
            EXPECT_EQ(report.readString("1", "League"), "Liga");
            EXPECT_EQ(report.readString("1", "NotUpdated"), c.reason);
            EXPECT_EQ(report.readFileName("1", "File"), league);
        }
    }
    // 2 cases of 2 runs each, and every run downloads the league again since it was never
    // replaced: 4 requests.
    EXPECT_EQ(leagueRequests().size(), 4);
}

// A file here under a followed league's name that is a device or a FIFO is
// refused unread, and the report names it; the league is not installed
// in its place, and nothing is kept.
TEST_F(AutoDownloadTest, ANonRegularFileUnderAFollowedLeaguesNameIsRefusedAndNamed) {
    const QString here = data.leaguePath("esp1_2026");
    serveLeague("esp1_2026", "esp1_2026.chp",
                leagueFile({"esp1_2026", 2026, "Espagne", "Liga", "Ana"}));
    follow({{2026, 2027, "Espagne", "Liga", "Ana"}});
    serveList({weblist::leagueLine(
        {"2026", "2027", "Espagne", "Liga", "20261002000000", "Ana", "esp1_2026.zip"})});
    // One pass uses a symbolic link to /dev/zero and one a FIFO. Each is removed at the end of its
    // pass, so the next pass starts with an empty folder.
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
        std::optional<testsupport::WatchedFifo> reader;
        // The FIFO is watched so the test can tell whether the library opened it.
        if (fifo)
            reader.emplace(here);
        else
            ASSERT_TRUE(QFile::link("/dev/zero", here));

        const Outcome answer = run();

        EXPECT_EQ(answer.result, 0);
        const platform::IniFile report(QString::fromStdString(answer.report));
        EXPECT_EQ(report.sections(), QStringList{"1"});
        EXPECT_EQ(report.readString("1", "NotUpdated"), "NotRegular");
        EXPECT_EQ(report.readFileName("1", "File"), here);
        // QDir::System is needed to list links to devices and FIFOs. The only entry is the
        // non-regular file itself, so nothing was installed or kept.
        EXPECT_EQ(
            QDir(data.folder())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"esp1_2026.chp"});
        EXPECT_FALSE(QFileInfo(here).isFile());
        if (reader)
            EXPECT_FALSE(reader->opened());
        // The watcher goes before the FIFO is removed.
        reader.reset();
        ASSERT_TRUE(QFile::remove(here));
    }
}

// A followed league whose file here holds another league replaces it all
// the same; the report says so and names where that league is kept.
TEST_F(AutoDownloadTest, AFileHereHoldingAnotherLeagueIsReportedWithItsCopy) {
    const QByteArray liga = leagueFile({"esp1_2026", 2026, "Espagne", "Liga", "Ana"});
    // The file under the league's name holds Segunda, not the followed Liga.
    keep({"esp1_2026", 2026, "Espagne", "Segunda", "Ana"});
    const QByteArray segunda = testsupport::readFile(data.leaguePath("esp1_2026"));
    follow({{2026, 2027, "Espagne", "Liga", "Ana"}});
    serveList({weblist::leagueLine(
        {"2026", "2027", "Espagne", "Liga", "20261002000000", "Ana", "esp1_2026.zip"})});
    serveLeague("esp1_2026", "esp1_2026.chp", liga);

    const Outcome answer = run();

    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(testsupport::readFile(data.leaguePath("esp1_2026")), liga);
    const QString kept = QDir(data.folder()).filePath("Replaced leagues/esp1_2026.chp");
    EXPECT_EQ(testsupport::readFile(kept), segunda);
    const platform::IniFile report(QString::fromStdString(answer.report));
    EXPECT_EQ(report.sections(), QStringList{"1"});
    EXPECT_EQ(report.readString("1", "League"), "Liga");
    EXPECT_EQ(report.readFileName("1", "OtherLeagueKeptAs"), kept);
    // NotUpdated is empty because the league was replaced.
    EXPECT_EQ(report.readString("1", "NotUpdated"), "");
}

TEST_F(AutoDownloadTest, UnsafeNamesAndOtherLeaguesFilesAreRefused) {
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    follow({{2005, 2006, "France", "Folder", "Ana"},
            {2005, 2006, "France", "Long", "Ana"},
            {2005, 2006, "France", "Other", "Ana"},
            {2005, 2006, "France", "Escape", "Ana"},
            {2005, 2006, "France", "Good", "Ana"}});
    // A name of 300 characters.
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
    // other_2005's archive holds a file named like the league kept here; escape_2005's holds one
    // whose name leads out of the data folder.
    serveLeague("other_2005", "ita1_2005.chp", "replaced");
    serveLeague("escape_2005", "../escape_2005.chp", "escaped");
    serveLeague("good_2005", "good_2005.chp",
                leagueFile({"good_2005", 2005, "France", "Good", "Ana"}));
    const QByteArray italy = testsupport::readFile(data.leaguePath("ita1_2005"));

    const Outcome answer = run();

    EXPECT_EQ(answer.result, 1);
    const QList<QByteArray> requests = leagueRequests();
    // Only good, other and escape are requested; the name with a slash and the 300-character name
    // are never asked for.
    ASSERT_EQ(requests.size(), 3);
    for (const QByteArray& request : requests)
        EXPECT_FALSE(request.contains("evil") || request.contains("aaaa")) << request.toStdString();
    EXPECT_EQ(dataFiles(), (QStringList{"good_2005.chp", "ita1_2005.chp"}));
    EXPECT_EQ(testsupport::readFile(data.leaguePath("ita1_2005")), italy);
    // The root holds only the data folder, so nothing from the escape archive was written beside
    // it.
    EXPECT_EQ(QDir(data.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"data"});
    const platform::IniFile report(QString::fromStdString(answer.report));
    EXPECT_EQ(report.sections(), QStringList{"1"});
    // Only Good is reported, since every other entry was refused.
    EXPECT_EQ(report.readString("1", "League"), "Good");
}

TEST_F(AutoDownloadTest, CancelStopsBeforeTheNextLeague) {
    follow({{2005, 2006, "France", "One", "Ana"},
            {2005, 2006, "France", "Two", "Ana"},
            {2005, 2006, "France", "Three", "Ana"}});
    // Listed Three, Two, One; One is handled first, as the single request for l1 below shows.
    serveList({
        weblist::leagueLine({"2005", "2006", "France", "Three", "20051002000000", "Ana", "l3"}),
        weblist::leagueLine({"2005", "2006", "France", "Two", "20051002000000", "Ana", "l2"}),
        weblist::leagueLine({"2005", "2006", "France", "One", "20051002000000", "Ana", "l1"}),
    });
    for (const auto& [name, league] :
         {std::pair{"l1", "One"}, std::pair{"l2", "Two"}, std::pair{"l3", "Three"}})
        serveLeague(name, QByteArray(name) + ".chp",
                    leagueFile({name, 2005, "France", league, "Ana"}));
    // Cancel as soon as the window names the second league.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* label = window->findChild<QLabel*>("LabelProgressStep4");
            if (label && label->text().startsWith("Updating league 2/3"))
                window->findChild<QPushButton*>("ButtonCancel")->click();
        }
    });
    // A zero-interval timer fires whenever the event loop is idle, including while run shows its
    // window, so the label is checked throughout the download.
    watch.start(0);

    const Outcome answer = run();

    // The league finished before the cancel still counts: result 1 and one report section.
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(leagueRequests().size(), 1);
    EXPECT_EQ(dataFiles(), QStringList{"l1.chp"});
    const platform::IniFile report(QString::fromStdString(answer.report));
    EXPECT_EQ(report.sections(), QStringList{"1"});
    EXPECT_EQ(report.readString("1", "League"), "One");
}

TEST_F(AutoDownloadTest, DamagedListIsRefusedWithAMessage) {
    follow({{2005, 2006, "France", "One", "Ana"}});
    // NumberLeagues claims 2000000000 leagues while the list holds one line.
    serve("/download/leaguelist.php",
          zipOf({{"leaguelist.txt",
                  weblist::listFile({weblist::leagueLine({"2005", "2006", "France", "One",
                                                          "20051002000000", "Ana", "l1"})},
                                    "NumberLeagues=2000000000")}}));
    serveLeague("l1", "l1.chp", "one");
    QString message;
    // The driver reads the message dialog's text and closes it.
    ModalDriver driver([&message](QWidget* dialog) {
        message = dialog->findChild<QLabel*>("Message")->text();
        closeDialog(dialog, true);
    });

    const Outcome answer = run();

    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(message, "The list of leagues downloaded from the Internet is damaged.");
    EXPECT_EQ(answer.result, 0);
    // The report answer stays "untouched", so no report path was written.
    EXPECT_EQ(answer.report, "untouched");
    EXPECT_TRUE(leagueRequests().isEmpty());
    // No league request and no data file: the list was refused before any league was looked at.
    EXPECT_TRUE(dataFiles().isEmpty());
}

TEST_F(AutoDownloadTest, NothingNewGivesNoReport) {
    // Italy is here and listed on the server, so nothing is downloaded.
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
