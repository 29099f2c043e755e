/*
 * Tests the exports that read the server's list of files, files.ini, and fetch what it names:
 * version numbers, flags and blazons. serve registers each path on the test server before start,
 * and then the exports are called. The server's request counts show what was fetched and how
 * often. The fixture subclass wraps CheckNewVersion, which takes three numbers and writes the
 * server's numbers back, and CheckFlagCountry, which takes a country and the target folder.
 */
#include "PathLimits.h"
#include "WebLibraryTest.h"
#include "ZipFixture.h"

#include <QFile>

namespace {

struct Version {
    std::uint16_t major, minor, release, read, newer;
};

} // namespace

class ServerFilesTest : public WebLibraryTest {
protected:
    Version checkNewVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t release) {
        // read and newer start at 7, so an export that leaves them unset shows as 7, as in the
        // test where no version file is listed.
        Version v{major, minor, release, 7, 7};
        function<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*, std::uint16_t*,
                          std::uint16_t*)>("CheckNewVersion")(&v.major, &v.minor, &v.release,
                                                              &v.read, &v.newer);
        return v;
    }
    // The folder is passed with a trailing slash, and on success the buffer comes back holding the
    // full path of the written file.
    Answer checkFlag(const char* country) {
        return folderCall("CheckFlagCountry", country, target.path().toStdString() + "/");
    }
};

TEST_F(ServerFilesTest, NewVersionIsComparedNumberByNumber) {
    serve("/files.ini", "[Files]\nVersion=latest.ini\n");
    serve("/latest.ini", "[Delivery]\nMajor=1\nMinor=3\nRelease=0\n"
                         "[Development]\nMajor=1\nMinor=4\nDevelopment=2\nRelease=1\n");
    start();
    // 1.2.9 against the server's Delivery 1.3.0: the minor numbers 2 and 3 decide, so newer is 1
    // and the numbers come back as 1, 3, 0.
    const Version older = checkNewVersion(1, 2, 9);
    EXPECT_EQ(older.read, 1);
    EXPECT_EQ(older.newer, 1);
    EXPECT_EQ(std::tie(older.major, older.minor, older.release), std::make_tuple(1, 3, 0));
    const Version same = checkNewVersion(1, 3, 0);
    EXPECT_EQ(same.read, 1);
    EXPECT_EQ(same.newer, 0);
    // 2.0.0 is not older than 1.3.0 because the major number decides first, even though its minor
    // number is lower.
    EXPECT_EQ(checkNewVersion(2, 0, 0).newer, 0);

    std::uint16_t n[4] = {1, 4, 2, 0};
    std::uint16_t read = 0, newer = 0;
    function<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*, std::uint16_t*,
                      std::uint16_t*, std::uint16_t*)>("CheckDevelopmentVersion")(
        &n[0], &n[1], &n[2], &n[3], &read, &newer);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(n[3], 1);
    // The lists are fetched once a day.
    EXPECT_EQ(server.requestCount("/files.ini"), 1);
    EXPECT_EQ(server.requestCount("/latest.ini"), 1);
}

TEST_F(ServerFilesTest, DefaultVersionFileNameIsNotFetched) {
    serve("/files.ini", "[Files]\nFlags=flags.ini\n");
    start();
    const Version v = checkNewVersion(1, 2, 9);
    // With no Version key in the list nothing is read: newer keeps its 7 and the numbers are not
    // overwritten.
    EXPECT_EQ(v.read, 0);
    EXPECT_EQ(v.newer, 7);
    EXPECT_EQ(v.major, 1);
    EXPECT_EQ(server.requestCount("/version.ini"), 0);
}

TEST_F(ServerFilesTest, SwitchedOffWebAccessFetchesNothing) {
    setting(QStringLiteral("Start"), QStringLiteral("0"));
    start();
    // With the "Start" setting at 0, both exports answer 1001 without sending any request.
    EXPECT_EQ(checkNewVersion(1, 2, 9).read, 1001);
    EXPECT_EQ(checkFlag("France").code, 1001);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ServerFilesTest, FlagIsFetchedOncePerRun) {
    serve("/files.ini", "[Files]\nFlags=lists/flags.zip\n");
    serve("/lists/flags.zip", zipOf({{"flags.ini", "[Flags]\nFrance=flags/fr.zip\n"}}));
    serve("/flags/fr.zip", zipOf({{"France.fgc", "flag frames"}}));
    start();
    const Answer first = checkFlag("France");
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(first.text, target.filePath("France.fgc").toStdString());
    EXPECT_EQ(testsupport::readFile(target.filePath("France.fgc")), "flag frames");
    const Answer second = checkFlag("France");
    // A second call in the same run answers 0 and does not request the archive again.
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(server.requestCount("/flags/fr.zip"), 1);
}

TEST_F(ServerFilesTest, AFlagArchiveHoldingAnotherKindOfFileIsRefused) {
    serve("/files.ini", "[Files]\nFlags=flags.ini\n");
    serve("/flags.ini", "[Flags]\nFrance=flags/fr.zip\n");
    serve("/flags/fr.zip", zipOf({{"mainmenu.xml", "<menu/>"}}));
    start();
    EXPECT_EQ(checkFlag("France").code, 0);
    EXPECT_EQ(server.requestCount("/flags/fr.zip"), 1);
    EXPECT_FALSE(QFile::exists(target.filePath("mainmenu.xml")));
}

TEST_F(ServerFilesTest, ListedArchiveOnAnotherHostIsNotFollowed) {
    // This is the same test server under the name localhost instead of 127.0.0.1. A zero request
    // count therefore shows the address was refused for its host name, not because it could not be
    // reached.
    const QByteArray elsewhere =
        server.baseUrl().replace("127.0.0.1", "localhost").toLatin1() + "flags/fr.zip";
    serve("/files.ini", "[Files]\nFlags=flags.ini\n");
    serve("/flags.ini", "[Flags]\nFrance=" + elsewhere + "\n");
    serve("/flags/fr.zip", zipOf({{"France.fgc", "flag frames"}}));
    start();
    EXPECT_NE(checkFlag("France").code, 1);
    EXPECT_EQ(server.requestCount("/flags/fr.zip"), 0);
}

TEST_F(ServerFilesTest, BlazonFileIsStoredButNeverReplaced) {
    serve("/files.ini", "[Files]\nBlazons=blazons.ini\n");
    // The list keys join the two years, the country and the league with " - ". Both seasons point
    // at the same archive.
    serve("/blazons.ini", "[Blazons]\n2023 - 2024 - France - Ligue 1=b/l1.zip\n"
                          "2024 - 2025 - France - Ligue 1=b/l1.zip\n");
    serve("/b/l1.zip", zipOf({{"l1.ecu", "blazons"}}));
    start();
    const auto blazons = function<void (*)(std::uint16_t, std::uint16_t, const char*, const char*,
                                           char**, std::uint16_t*)>("CheckBlazonsLeague");
    // fetch puts the target file's path in the caller's buffer and calls CheckBlazonsLeague for
    // the season first to first + 1. ok starts at 7 so it shows whether the export wrote it.
    const auto fetch = [&](std::uint16_t first, const QString& file) {
        char buffer[platform::nameBufferSize] = {};
        file.toStdString().copy(buffer, sizeof buffer - 1);
        char* pointer = buffer;
        std::uint16_t ok = 7;
        blazons(first, first + 1, "France", "Ligue 1", &pointer, &ok);
        return ok;
    };
    const QString fresh = target.filePath(QStringLiteral("fresh.ecu"));
    EXPECT_EQ(fetch(2023, fresh), 1);
    EXPECT_EQ(testsupport::readFile(fresh), "blazons");
    EXPECT_EQ(fetch(2023, fresh), 0); // once per run

    const QString kept = target.write(QStringLiteral("kept.ecu"), "mine");
    // A file already present answers 1 but keeps its own content.
    EXPECT_EQ(fetch(2024, kept), 1);
    EXPECT_EQ(testsupport::readFile(kept), "mine");
}
