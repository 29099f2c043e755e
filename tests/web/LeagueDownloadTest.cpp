/*
 * Drives the library's download and unzip paths against the local test HTTP server with real zip
 * archives. It checks the answer code and the file left behind for each kind of server reply, and
 * the retry count and pause read from the settings. It also checks progress messages posted to a
 * caller's window and cancellation by Escape. Finally it checks what ExtractFile refuses by
 * archive type, entry name, kind of file and size. Each test sets routes and settings before
 * start(), calls an export, then checks the code, the folder contents, the server's request count
 * and the log.
 */
#include "NonRegularFiles.h"
#include "WebLibraryTest.h"
#include "ZipFixture.h"

#include "CodePage.h"
#include "FileName.h"
#include "PathLimits.h"
#include "WindowMessage.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

using Behaviour = testsupport::TestHttpServer::Behaviour;
using Route = testsupport::TestHttpServer::Route;

namespace {

const QByteArray leaguePath = "/download/league.php";
// These 5012 bytes are compared byte for byte with the extracted file.
const QByteArray leagueBytes = QByteArray("league file ") + QByteArray(5000, 'x');

struct Case {
    const char* name;
    Route route;
    std::uint16_t code;
    int requests; // with three attempts
};

// failures is how many answers come before the route behaves as given; the case names read those
// answers as 500. With three attempts, 2 failures take three requests and then succeed, while 5
// failures use up all three attempts and fail with 1000.
Route route(int status, QByteArray body, Behaviour behaviour = Behaviour::Normal,
            int failures = 0) {
    Route result;
    result.status = status;
    result.body = std::move(body);
    result.behaviour = behaviour;
    result.failures = failures;
    return result;
}

// Records the window messages the library posts.
class MessageWindow : public QWidget {
public:
    // Each pair holds the wParam and lParam of one posted message numbered 1124, in the order the
    // messages arrived.
    std::vector<std::pair<std::intptr_t, std::intptr_t>> progress;

protected:
    // Other event types go to QWidget unchanged. Every WindowMessage is reported as handled
    // whatever its number, but only number 1124 is recorded.
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::eventType)
            return QWidget::event(event);
        const auto* message = static_cast<platform::WindowMessage*>(event);
        if (message->message() == 1124)
            progress.emplace_back(message->wParam(), message->lParam());
        return true;
    }
};

} // namespace

// All cases share one started library and change only the route. Request counts are therefore
// taken as the difference from the count before each call.
TEST_F(WebLibraryTest, LeagueDownloadGivesTheCodeOfEachServerAnswer) {
    const QByteArray league = zipOf({{"league.chp", leagueBytes}});
    const Case cases[] = {
        {"one file", route(200, league), 0, 1},
        {"missing", route(404, "no"), 1000, 1},
        {"500 twice, then the file", route(200, league, Behaviour::Normal, 2), 0, 3},
        {"500 always", route(200, league, Behaviour::Normal, 5), 1000, 3},
        {"dropped connection", route(200, league, Behaviour::DropConnection), 1000, 3},
        {"slow body", route(200, league, Behaviour::SlowBody), 0, 1},
        {"not a zip", route(200, "PK but not really"), 1004, 1},
        {"two files", route(200, zipOf({{"a.chp", "a"}, {"b.chp", "b"}})), 1004, 1},
        {"parent folder", route(200, zipOf({{"../x", "escaped"}})), 1004, 1},
        {"absolute name", route(200, zipOf({{"/abs", "escaped"}})), 1004, 1},
        // Qt reads a name with a leading colon as a resource, whatever folder
        // it is joined to.
        {"resource name", route(200, zipOf({{":abs.chp", "escaped"}})), 1004, 1},
        {"library", route(200, zipOf({{"brezolen.so", "code"}})), 1004, 1},
        {"sub-folder", route(200, zipOf({{"sub/x.chp", "x"}})), 1004, 1},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh parent folder with the target as its leagues/ sub-folder. A file
        // that lands beside the target, for example through ../x, then shows up in the parent's
        // listing.
        const testsupport::TempFolder parent;
        const QString folder = QDir(parent.path()).filePath(QStringLiteral("leagues/"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const int before = server.requestCount(leaguePath);
        server.setRoute(leaguePath, c.route);

        const Answer answer = folderCall("GetLeagueFromName", "liga", folder.toStdString());

        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(server.requestCount(leaguePath) - before, c.requests);
        const QStringList written =
            QDir(parent.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        EXPECT_TRUE(written.isEmpty()) << written.join(',').toStdString();
        const QStringList extracted = QDir(folder).entryList(QDir::Files);
        // On success, the answer names the extracted file inside the target folder. On failure,
        // the folder stays empty and the answer is the folder path itself.
        if (c.code == 0) {
            EXPECT_EQ(answer.text, (folder + "league.chp").toStdString());
            EXPECT_EQ(testsupport::readFile(folder + "league.chp"), leagueBytes);
        } else {
            EXPECT_TRUE(extracted.isEmpty()) << extracted.join(',').toStdString();
            EXPECT_EQ(answer.text, folder.toStdString());
        }
    }
    // After all cases, neither the absolute entry nor the colon-prefixed entry may exist outside
    // the target.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/abs")));
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/:abs.chp")));
}

// Four attempts 150 ms apart against a route that always answers 500. Three pauses lie between
// four attempts, so the call takes at least 3 × 150 = 450 ms and "Wait 150 ms" is logged exactly
// three times.
TEST_F(WebLibraryTest, AttemptsAndPauseFollowTheSettings) {
    setting(QStringLiteral("NbAttempts"), QStringLiteral("4"));
    setting(QStringLiteral("SleepBetweenAttempts"), QStringLiteral("150"));
    server.setRoute(leaguePath, route(500, "busy", Behaviour::Normal));
    start();
    QElapsedTimer clock;
    clock.start();
    const Answer answer =
        folderCall("GetLeagueFromName", "liga", target.path().toStdString() + "/");
    EXPECT_GE(clock.elapsed(), 3 * 150); // a pause between two attempts
    EXPECT_EQ(answer.code, 1000);
    EXPECT_EQ(server.requestCount(leaguePath), 4);
    EXPECT_TRUE(logged("New attempt (4/4)", 4));
    // None after the last attempt.
    const std::vector<LogLine> lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& line) { return line.text == "Wait 150 ms"; }),
              3);
    EXPECT_TRUE(logged("Failed: 500 Internal Server Error", 1));
    EXPECT_TRUE(logged("Downloading league file failed", 1));
}

// An attempt count of 0 makes the call fail with 1000 without sending any request, and the failure
// is still logged once.
TEST_F(WebLibraryTest, NoAttemptsMakeNoRequest) {
    setting(QStringLiteral("NbAttempts"), QStringLiteral("0"));
    start();
    EXPECT_EQ(folderCall("GetLeaguesList", target.path().toStdString()).code, 1000);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(logged("Downloading leagues list file failed", 1));
}

// The folder is passed without a trailing slash, yet the answer names leagues.ini inside it, so
// the library adds the separator itself.
TEST_F(WebLibraryTest, LeagueListLandsInTheFolderWithASlashAdded) {
    serve("/download/leaguelist.php", zipOf({{"leagues.ini", "[Leagues]"}}));
    start();
    const Answer answer = folderCall("GetLeaguesList", target.path().toStdString());
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, target.filePath("leagues.ini").toStdString());
    EXPECT_EQ(testsupport::readFile(target.filePath("leagues.ini")), "[Leagues]");
    EXPECT_TRUE(logged("Request: download/leaguelist.php?lang=en&userid=Jo_%237_x", 8));
    EXPECT_TRUE(logged("Downloading completed", 4));
    EXPECT_TRUE(logged("Decompressing zip file completed", 4));
}

TEST_F(WebLibraryTest, SlowDownloadReportsProgressAndKeepsEventsRunning) {
    // The body arrives in 32-byte pieces 20 ms apart, so the transfer spans many periods of the 10
    // ms timer.
    Route slow = route(200, zipOf({{"league.chp", leagueBytes}}), Behaviour::SlowBody);
    slow.pieceSize = 32;
    slow.pauseMilliseconds = 20;
    server.setRoute(leaguePath, slow);
    start();
    MessageWindow window;
    // The widget's pointer serves as the window handle. Progress arrives as posted events, so
    // sendPostedEvents must run before the recorded pairs are read.
    function<void (*)(void*)>("SetWndHandle")(static_cast<QWidget*>(&window));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);

    const Answer answer =
        folderCall("GetLeagueFromName", "liga", target.path().toStdString() + "/");

    EXPECT_EQ(answer.code, 0);
    // A tick counted during the blocking call shows that the event loop kept running while the
    // library waited.
    EXPECT_GT(ticks, 0); // the caller's timer ran during the transfer
    QCoreApplication::sendPostedEvents(&window);
    ASSERT_GE(window.progress.size(), 3u);
    // The first message's lParam is taken as the total length. The second-to-last pair must then
    // be (length, length), a finished transfer, and the last pair must be (0, 0).
    const auto length = window.progress.front().second;
    EXPECT_GT(length, 0);
    EXPECT_EQ(window.progress[window.progress.size() - 2],
              std::make_pair(static_cast<std::intptr_t>(length), length));
    EXPECT_EQ(window.progress.back(), std::make_pair(std::intptr_t{0}, std::intptr_t{0}));
}

TEST_F(WebLibraryTest, ServerPathOnAnotherHostIsNotFollowed) {
    serve("/x.zip", zipOf({{"x.chp", "x"}}));
    start();
    const QString elsewhere = server.baseUrl().replace("127.0.0.1", "localhost") + "x.zip";
    const Answer answer =
        folderCall("GetFile", elsewhere.toLatin1().constData(), target.path().toStdString() + "/");
    EXPECT_EQ(answer.code, 1000);
    EXPECT_EQ(server.requestCount("/x.zip"), 0);

    const QString here = server.baseUrl() + "x.zip";
    EXPECT_EQ(
        folderCall("GetFile", here.toLatin1().constData(), target.path().toStdString() + "/").code,
        0);
    EXPECT_EQ(server.requestCount("/x.zip"), 1);
}

// ExtractFile answers 1004 before start() and unzips only after it. On success, name holds the
// entry's name, x.chp, and the file sits in the given folder.
TEST_F(WebLibraryTest, ExtractFileUnzipsOneFileArchive) {
    const std::string archive =
        target.write(QStringLiteral("a.zip"), zipOf({{"x.chp", "x"}})).toStdString();
    const auto extract =
        function<void (*)(const char*, const char*, char**, std::uint16_t*)>("ExtractFile");
    char name[platform::nameBufferSize] = {};
    char* pointer = name;
    std::uint16_t code = 7;
    extract(archive.c_str(), target.path().toStdString().c_str(), &pointer, &code);
    EXPECT_EQ(code, 1004); // not started
    start();
    extract(archive.c_str(), target.path().toStdString().c_str(), &pointer, &code);
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(name, "x.chp");
    EXPECT_EQ(testsupport::readFile(target.filePath("x.chp")), "x");
}

// An archive that is a device or a FIFO is refused unread and without
// waiting, the log naming it.
TEST_F(WebLibraryTest, ExtractFileRefusesAnArchiveThatIsNotARegularFile) {
    const auto extract =
        function<void (*)(const char*, const char*, char**, std::uint16_t*)>("ExtractFile");
    start();
    // Each refusal must log the path followed by " is not a regular file". The helper decides from
    // the returned boolean whether the archive was accepted.
    const auto extracted = [&](const QString& path) {
        char name[platform::nameBufferSize] = {};
        char* pointer = name;
        std::uint16_t code = 7;
        extract(path.toStdString().c_str(), target.path().toStdString().c_str(), &pointer, &code);
        // The log is 8-bit text: a name's letters outside Windows-1252 read '?' there.
        EXPECT_TRUE(logged(platform::toAnsi(path + " is not a regular file"), 1))
            << path.toStdString();
        return code == 0;
    };
    testsupport::expectEachRefusesNonRegularFiles({{"a.zip", extracted}});
}

// Names carrying the UTF-8 flag are read as UTF-8, and unmarked names are read as Windows-1252,
// even when their bytes happen to form valid UTF-8. The export answers the name as file-system
// bytes. A null extracted value marks names refused with 1004: one with a DEL character, one with
// a leading dot, "..", and a tab even when the name is flagged.
TEST_F(WebLibraryTest, ExtractFileReadsNamesByTheirFlagAndRefusesUnsafeOnes) {
    const auto extract =
        function<void (*)(const char*, const char*, char**, std::uint16_t*)>("ExtractFile");
    const struct {
        QByteArray stored;
        bool marked;
        const char* extracted; // as the file system's bytes, as the export answers it
    } cases[] = {
        {"\xC3\xA9t\xC3\xA9.chp", true, "\xC3\xA9t\xC3\xA9.chp"},
        {"\xE9t\xE9.chp", false, "\xC3\xA9t\xC3\xA9.chp"},
        // Unmarked, the two bytes are two Windows-1252 letters.
        {"\xC3\xA9"
         "8bit.chp",
         false,
         "\xC3\x83\xC2\xA9"
         "8bit.chp"},
        {"del\x7f.chp", false, nullptr},
        {".hidden.chp", false, nullptr},
        {"..", false, nullptr},
        {"tab\t.chp", true, nullptr},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        const testsupport::TempFolder folder;
        const QByteArray zip = c.marked ? zipOf({{c.stored, "x"}}, ZIP_FL_ENC_UTF_8)
                                        : withoutUtf8Marks(zipOf({{c.stored, "x"}}));
        const std::string archive = folder.write(QStringLiteral("a.zip"), zip).toStdString();
        char name[platform::nameBufferSize] = {};
        char* pointer = name;
        std::uint16_t code = 7;
        extract(archive.c_str(), folder.path().toStdString().c_str(), &pointer, &code);
        const QStringList written =
            QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (!c.extracted) {
            EXPECT_EQ(code, 1004);
            EXPECT_EQ(written, QStringList{"a.zip"});
            continue;
        }
        EXPECT_EQ(code, 0);
        EXPECT_STREQ(name, c.extracted);
        // The file is looked up by turning the expected bytes back into a name with fromFileName,
        // which matches how the file system holds it.
        EXPECT_EQ(testsupport::readFile(folder.filePath(platform::fromFileName(c.extracted))), "x");
    }
}

// Both timeouts are set to 1 against a route that never answers, so each attempt ends by timeout.
// The two attempts make two requests, and the call fails with 1000.
TEST_F(WebLibraryTest, AServerThatNeverAnswersTimesOutAndCountsAsAFailedAttempt) {
    setting(QStringLiteral("NbAttempts"), QStringLiteral("2"));
    setting(QStringLiteral("SleepBetweenAttempts"), QStringLiteral("0"));
    setting(QStringLiteral("ConnectTimeout"), QStringLiteral("1"));
    setting(QStringLiteral("StalledTimeout"), QStringLiteral("1"));
    server.setRoute(leaguePath, route(200, "never", Behaviour::NeverAnswer));
    start();
    const Answer answer =
        folderCall("GetLeagueFromName", "liga", target.path().toStdString() + "/");
    EXPECT_EQ(answer.code, 1000);
    EXPECT_EQ(server.requestCount(leaguePath), 2);
    EXPECT_TRUE(logged("New attempt (2/2)", 4));
    EXPECT_TRUE(logged("Downloading league file failed", 1));
}

// The download must end with 1002 after its single request, with no retry. The click sent during
// the download must never reach the button, and the caller's ticker must keep running throughout.
TEST_F(WebLibraryTest, EscapeCancelsTheDownloadAndItsRetriesWhileOtherInputIsHeldOff) {
    setting(QStringLiteral("NbAttempts"), QStringLiteral("3"));
    setting(QStringLiteral("StalledTimeout"), QStringLiteral("600"));
    server.setRoute(leaguePath, route(200, "never", Behaviour::NeverAnswer));
    start();
    QPushButton window(QStringLiteral("Download"));
    window.resize(100, 30);
    window.show();
    int clicks = 0;
    QObject::connect(&window, &QPushButton::clicked, [&clicks] { ++clicks; });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    // Once the server holds the request, however long a loaded machine takes
    // to send it: a click on the button, which never reaches it during the
    // download, then Escape.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        // The timer polls every 100 ms until the server holds the request, so the input lands
        // during the download however slowly the request goes out.
        if (server.requestCount(leaguePath) == 0)
            return;
        // The timer is stopped before sending, so the click and the Escape are sent only once.
        user.stop();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(
                type, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        }
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &escape);
    });
    user.start(100);
    const Answer answer =
        folderCall("GetLeagueFromName", "liga", target.path().toStdString() + "/");
    EXPECT_EQ(answer.code, 1002);
    // Exactly one request is made, so the cancellation also drops the two remaining attempts.
    EXPECT_EQ(server.requestCount(leaguePath), 1);
    EXPECT_TRUE(logged("Cancelled by the user", 1));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ticks, 0);

    // The next operation is not cancelled.
    server.setRoute(leaguePath, route(200, zipOf({{"league.chp", leagueBytes}})));
    // A later call on a working route succeeds, so the cancellation does not carry over to the
    // next operation.
    EXPECT_EQ(folderCall("GetLeagueFromName", "liga", target.path().toStdString() + "/").code, 0);
}

// A pause of -1 waits for nothing, and all three attempts are still made.
TEST_F(WebLibraryTest, ANegativePauseWaitsNothing) {
    setting(QStringLiteral("NbAttempts"), QStringLiteral("3"));
    setting(QStringLiteral("SleepBetweenAttempts"), QStringLiteral("-1"));
    server.setRoute(leaguePath, route(500, "busy"));
    start();
    EXPECT_EQ(folderCall("GetLeagueFromName", "liga", target.path().toStdString() + "/").code,
              1000);
    EXPECT_EQ(server.requestCount(leaguePath), 3);
}

// A league download accepts a .chp entry in any letter case. The list accepts leagues.ini or
// leagues.txt. Any other name is refused with 1004 and leaves the folder empty.
TEST_F(WebLibraryTest, EachDownloadAcceptsOnlyTheKindOfFileItExpects) {
    struct Case {
        const char* request;
        const char* stored;
        std::uint16_t code;
    };
    const Case cases[] = {
        {"GetLeagueFromName", "liga.chp", 0},        {"GetLeagueFromName", "LIGA.CHP", 0},
        {"GetLeagueFromName", "mainmenu.xml", 1004}, {"GetLeagueFromName", ".bashrc", 1004},
        {"GetLeagueFromName", "league.cdl", 1004},   {"GetLeagueFromName", "Brezolant.ini", 1004},
        {"GetLeagueFromName", "flag.fgc", 1004},     {"GetLeaguesList", "leagues.ini", 0},
        {"GetLeaguesList", "leagues.txt", 0},        {"GetLeaguesList", "buttonbar.xml", 1004},
        {"GetLeaguesList", "liga.chp", 1004},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.stored);
        const testsupport::TempFolder folder;
        const QByteArray archive = zipOf({{c.stored, "data"}});
        // Both paths serve the same archive, so whichever export runs finds it.
        serve("/download/league.php", archive);
        serve("/download/leaguelist.php", archive);
        const std::string into = folder.path().toStdString() + "/";
        const Answer answer = std::string(c.request) == "GetLeaguesList"
                                  ? folderCall(c.request, into)
                                  : folderCall(c.request, "liga", into);
        EXPECT_EQ(answer.code, c.code);
        // Hidden files are counted too, so a .bashrc written by mistake would change the count.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(),
                  c.code == 0 ? 1 : 0);
    }
}

// Both archives must be refused with 1004 and leave only a.zip in the folder. The first declares
// far more than its 4 bytes; the second really holds 64 MiB plus one byte.
TEST_F(WebLibraryTest, AnEntryIsStreamedWithALimitWhateverItsDeclaredSize) {
    const auto extract =
        function<void (*)(const char*, const char*, char**, std::uint16_t*)>("ExtractFile");
    start();
    struct Case {
        const char* name;
        QByteArray archive;
    };
    // An entry whose headers declare about 4 GB for 4 bytes, and one that
    // really holds more than the limit.
    QByteArray declared = zipOf({{"x.chp", "data"}});
    for (const QByteArray& signature : {QByteArray("PK\x03\x04"), QByteArray("PK\x01\x02")}) {
        const qsizetype header = declared.indexOf(signature);
        ASSERT_GE(header, 0);
        // In the zip format, the uncompressed-size field sits at offset 22 of the local file
        // header and at offset 24 of the central directory header. Patching both makes the two
        // headers agree on the forged size.
        const qsizetype sizeField = header + (signature[2] == '\x03' ? 22 : 24);
        declared.replace(sizeField, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
    }
    const Case cases[] = {
        {"declared size", declared},
        {"over the limit", zipOf({{"x.chp", QByteArray(64 * 1024 * 1024 + 1, '\0')}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder folder;
        const std::string archive = folder.write(QStringLiteral("a.zip"), c.archive).toStdString();
        char name[platform::nameBufferSize] = {};
        char* pointer = name;
        std::uint16_t code = 0; // a caller's "done" must not survive a failure
        extract(archive.c_str(), folder.path().toStdString().c_str(), &pointer, &code);
        EXPECT_EQ(code, 1004);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.zip"});
    }
}

// An entry that declares more than the limit is refused before anything is
// inflated, one that brings more than it declares as soon as it does: either
// way memory holds no more than a block of it.
TEST_F(WebLibraryTest, ALargeEntryIsRefusedWithoutBeingHeldInMemory) {
    // One entry declares 1 GiB, and the other declares 1000 bytes while really holding 100 MiB of
    // zeros. Peak memory growth during extraction must stay below 16 MiB.
    const auto extract =
        function<void (*)(const char*, const char*, char**, std::uint16_t*)>("ExtractFile");
    start();
    constexpr quint64 megabyte = 1024 * 1024;
    const struct {
        const char* name;
        quint64 declared;
    } cases[] = {
        {"declaring 1 GiB", 1024 * megabyte},
        {"declaring less than it holds", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder folder;
        const std::string archive =
            folder
                .write(QStringLiteral("a.zip"), zipOfZeros("x.chp", 100 * megabyte, c.declared,
                                                           QDateTime::currentDateTime()))
                .toStdString();
        const std::string into = folder.path().toStdString();
        std::uint16_t code = 0;
        const auto run = [&] {
            char name[platform::nameBufferSize] = {};
            char* pointer = name;
            extract(archive.c_str(), into.c_str(), &pointer, &code);
        };
        const qint64 growth = peakMemoryGrowth(run);
        EXPECT_GE(growth, 0);
        EXPECT_LT(growth, 16 * qint64(megabyte));
        // The extraction runs once more directly, and then the code and the folder contents are
        // checked.
        run();
        EXPECT_EQ(code, 1004);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.zip"});
    }
}
