#include "PathLimits.h"
#include "WebLibraryTest.h"
#include "ZipFixture.h"

#include <functional>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using Behaviour = testsupport::TestHttpServer::Behaviour;
using Route = testsupport::TestHttpServer::Route;

namespace {

const QByteArray leaguePath = "/download/league.php";
const QByteArray listPath = "/download/leaguelist.php";

Route answering(Behaviour behaviour, QByteArray body, int status = 200) {
    Route route;
    route.status = status;
    route.behaviour = behaviour;
    route.body = std::move(body);
    return route;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The download window, when it is on screen.
QWidget* shownDownloadWindow() {
    QWidget* window = WebLibraryTest::downloadWindow();
    return window && window->isVisible() ? window : nullptr;
}

} // namespace

class BoundedDownloadTest : public WebLibraryTest {
protected:
    // The library's private temporary folder, where every download lands: the
    // folder of the list file that CheckLeagues answers.
    QString libraryTemporaryFolder() {
        serve(listPath, zipOf({{"leagues.ini", "[Leagues]"}}));
        char buffer[platform::nameBufferSize] = {};
        char* pointer = buffer;
        std::uint16_t ok = 0;
        function<void (*)(char**, std::uint16_t*)>("CheckLeagues")(&pointer, &ok);
        EXPECT_EQ(ok, 1);
        QFile::remove(QString::fromLocal8Bit(buffer));
        return QFileInfo(QString::fromLocal8Bit(buffer)).path();
    }
};

// Each transfer ends on its own limit with a failure, and what it had
// written is gone; a body cut at its size limit answers a code of its own: a body longer than its
// kind can be (the league list, an archive; the server's list, a small file), a body that trickles
// in and an answer that never comes, both cut by the time limit of the transfer long before the
// stall limit would act. A body cut at its size has a time limit it cannot reach, so that however
// slowly a loaded machine sends it, the size is what ends it.
TEST_F(BoundedDownloadTest, ATransferEndsOnItsLimitAndLeavesNoFile) {
    struct Case {
        const char* name;
        QByteArray path;
        Route route;
        std::function<std::uint16_t()> call;
        std::string failure; // the log line that names the limit
        std::uint16_t code;
        const char* totalTimeout; // seconds
    };
    const auto leaguesList = [this] {
        return folderCall("GetLeaguesList", target.path().toStdString()).code;
    };
    const auto flag = [this] {
        return folderCall("CheckFlagCountry", "Chile", target.path().toStdString() + "/").code;
    };
    Route trickle = answering(Behaviour::SlowBody, QByteArray(1000, 'x'));
    trickle.pieceSize = 1;
    trickle.pauseMilliseconds = 200; // 200 s for the whole body
    const Case cases[] = {
        {"endless league list", listPath, answering(Behaviour::Endless, QByteArray(64 * 1024, 'x')),
         leaguesList,
         "File larger than " + std::to_string(64 * 1024 * 1024 + 1024 * 1024) + " bytes", 1006,
         "600"},
        {"endless server list", "/files.ini",
         answering(Behaviour::Endless, QByteArray(64 * 1024, '[')), flag,
         "File larger than " + std::to_string(4 * 1024 * 1024) + " bytes", 1006, "600"},
        {"trickling league list", listPath, trickle, leaguesList, "Time limit reached", 1000, "2"},
        {"league list never answered", listPath, answering(Behaviour::NeverAnswer, {}), leaguesList,
         "Time limit reached", 1000, "2"},
    };
    setting(QStringLiteral("NbAttempts"), QStringLiteral("1"));
    setting(QStringLiteral("StalledTimeout"), QStringLiteral("600"));
    start();
    const QString temporary = libraryTemporaryFolder();
    ASSERT_FALSE(temporary.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        function<void (*)(std::uint16_t)>("ClearLogFile")(log);
        server.setRoute(c.path, c.route);
        setting(QStringLiteral("TotalTimeout"), QString::fromLatin1(c.totalTimeout));
        const int before = server.requestCount(c.path);
        QElapsedTimer clock;
        clock.start();

        EXPECT_EQ(c.call(), c.code);

        // Far below the stall limit and the trickle's 200 s.
        if (c.code == 1000)
            EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_EQ(server.requestCount(c.path) - before, 1);
        EXPECT_TRUE(logged(c.failure, 1));
        if (c.code == 1006 && c.path == listPath) {
            // The download window, held through the attempts, says so too.
            const QWidget* window = downloadWindow();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->findChild<QLabel*>()->text().contains(
                QString::fromStdString(" - Cut at its limit of " + c.failure.substr(17) + "\n")));
        }
        EXPECT_EQ(filesIn(temporary), QStringList());
        EXPECT_EQ(filesIn(target.path()), QStringList());
    }
}

// A failed attempt that is not tried again leaves nothing either: the answer
// to an error status is thrown away.
TEST_F(BoundedDownloadTest, AnErrorAnswerIsNotKept) {
    serve("/files.ini", "[Files]\nFlags=flags.ini\n");
    server.setRoute("/flags.ini", answering(Behaviour::Normal, "gone", 404));
    start();
    const QString temporary = libraryTemporaryFolder();
    EXPECT_EQ(folderCall("CheckFlagCountry", "Chile", target.path().toStdString() + "/").code,
              1000);
    EXPECT_TRUE(logged("Failed: 404 Not Found", 1));
    EXPECT_EQ(filesIn(temporary), QStringList());
}

// The download window with its Cancel button is on screen from the first
// attempt on, also in the pause before the next, whatever the display mode;
// its Cancel ends the download with the code of a cancel, not of a failure.
TEST_F(BoundedDownloadTest, TheDownloadWindowCancelsFromTheFirstAttempt) {
    const struct {
        const char* name;
        Route route;
    } cases[] = {
        {"during the first attempt", answering(Behaviour::NeverAnswer, {})},
        {"in the pause after it", answering(Behaviour::Normal, "busy", 500)},
    };
    setting(QStringLiteral("NbAttempts"), QStringLiteral("3"));
    setting(QStringLiteral("SleepBetweenAttempts"), QStringLiteral("20000"));
    setting(QStringLiteral("StalledTimeout"), QStringLiteral("600"));
    start();
    function<void (*)(std::uint16_t)>("ShowProgress")(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setRoute(leaguePath, c.route);
        const int before = server.requestCount(leaguePath);
        bool shown = false;
        QTimer::singleShot(500, [&shown] {
            QWidget* window = shownDownloadWindow();
            shown = window != nullptr;
            if (window)
                window->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
        });

        const Answer answer =
            folderCall("GetLeagueFromName", "liga", target.path().toStdString() + "/");

        EXPECT_TRUE(shown);
        EXPECT_EQ(answer.code, 1002);
        EXPECT_EQ(server.requestCount(leaguePath) - before, 1);
        EXPECT_TRUE(logged("Cancelled by the user", 1));
        EXPECT_EQ(shownDownloadWindow(), nullptr); // display mode 0 hides it again
    }
}
