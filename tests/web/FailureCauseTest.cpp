// A failed download says why, naming the server: under the line of the
// download in its window, in the log, and to the caller that asks, in the
// language library's own encoding.
#include "WebLibraryTest.h"
#include "ZipFixture.h"

#include <QLabel>

using Behaviour = testsupport::TestHttpServer::Behaviour;
using Route = testsupport::TestHttpServer::Route;

namespace {

const QByteArray listPath = "/download/leaguelist.php";
const QString listTitle = QStringLiteral("download/leaguelist.php?lang=en&userid=Jo_%237_x");

Route answering(int status, QByteArray body, Behaviour behaviour = Behaviour::Normal) {
    Route route;
    route.status = status;
    route.body = std::move(body);
    route.behaviour = behaviour;
    return route;
}

// The address of a server that is gone: its port is closed.
QString closedServer() {
    const testsupport::TestHttpServer gone;
    return gone.baseUrl();
}

} // namespace

class FailureCauseTest : public WebLibraryTest {
protected:
    std::string failureText(std::uint16_t size = 1024) {
        char buffer[1024] = "untouched";
        char* pointer = buffer;
        function<void (*)(std::uint16_t, char**)>("GetFailureText")(size, &pointer);
        return buffer;
    }
    static QString windowLine() {
        const QWidget* window = downloadWindow();
        return window ? window->findChild<QLabel*>()->text() : QString();
    }
};

TEST_F(FailureCauseTest, AFailedDownloadSaysWhyNamingTheServer) {
    const QString gone = closedServer();
    const QString here = server.baseUrl();
    const struct {
        const char* name;
        QString server;
        Route route;
        std::uint16_t code;
        QString line; // after the title; none for a failure after the transfer
        QString cause;
    } cases[] = {
        {"closed port", gone, answering(200, {}), 1000, "Failed: 0 ",
         "The server " + gone + " cannot be reached."},
        {"missing", here, answering(404, "no"), 1000, "Failed: 404 Not Found",
         "The server " + here + " answered with the HTTP error 404."},
        {"server error", here, answering(500, "busy"), 1000, "Failed: 500 Internal Server Error",
         "The server " + here + " answered with the HTTP error 500."},
        {"dropped connection", here, answering(200, {}, Behaviour::DropConnection), 1000,
         "Failed: 0 ", "The answer of the server " + here + " did not come in full."},
        {"too large", here, answering(200, QByteArray(64 * 1024, 'x'), Behaviour::Endless), 1006,
         "Cut at its limit of " + QString::number(64 * 1024 * 1024 + 1024 * 1024) + " bytes",
         "The server " + here + " sent more than this download may hold."},
        {"not an archive",
         here,
         answering(200, "<html>placeholder</html>"),
         1004,
         {},
         "The archive sent by the server " + here + " could not be unpacked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setting(QStringLiteral("URL"), c.server);
        server.setRoute(listPath, c.route);
        start();

        EXPECT_EQ(folderCall("GetLeaguesList", target.path().toStdString()).code, c.code);

        EXPECT_EQ(windowLine(),
                  listTitle + (c.line.isEmpty() ? QString() : " - " + c.line) + '\n' + c.cause);
        EXPECT_TRUE(logged(c.cause.toStdString(), 1));
        EXPECT_EQ(failureText(), c.cause.toStdString());
        // A cause that does not fit with its zero is not cut: the buffer stays empty.
        EXPECT_EQ(failureText(std::uint16_t(c.cause.size())), "");
        stop();
    }
}

TEST_F(FailureCauseTest, ADownloadThatEndsWellLeavesNoCause) {
    EXPECT_EQ(failureText(), ""); // before Start
    server.setRoute(listPath, answering(404, "no"));
    start();
    folderCall("GetLeaguesList", target.path().toStdString());
    ASSERT_NE(failureText(), "");
    serve(listPath, zipOf({{"leagues.ini", "[Leagues]"}}));
    EXPECT_EQ(folderCall("GetLeaguesList", target.path().toStdString()).code, 0);
    EXPECT_EQ(failureText(), "");
}

// A Greek user reads the cause in the language library's UTF-8.
TEST_F(FailureCauseTest, TheCauseComesInTheLanguageLibrarysEncoding) {
    server.setRoute(listPath, answering(404, "no"));
    start();
    function<void (*)(const char*)>("SetLanguage")("brezolgr.dll");
    folderCall("GetLeaguesList", target.path().toStdString());
    EXPECT_EQ(QString::fromUtf8(failureText()),
              QString::fromUtf8("Ο διακομιστής ") + server.baseUrl() +
                  QString::fromUtf8(" απάντησε με το σφάλμα HTTP 404."));
}

// Without a connection no request is made, and the connection state says why.
TEST_F(FailureCauseTest, WithoutAConnectionTheStateIsTheCause) {
    if (qEnvironmentVariableIsEmpty("BREZOL_OFFLINE"))
        GTEST_SKIP() << "needs a machine without network";
    setting(QStringLiteral("URL"), QStringLiteral("http://192.0.2.1/"));
    start();
    EXPECT_EQ(folderCall("GetLeaguesList", target.path().toStdString()).code, 1000);
    EXPECT_EQ(failureText(), "Internet connection closed");
    EXPECT_EQ(windowLine(), listTitle + "\nInternet connection closed");
}
