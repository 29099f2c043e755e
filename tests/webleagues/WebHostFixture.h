/*
 * Gives tests of the leagues library host a web library talking to a local test HTTP server, a
 * data folder and a host that all share one settings key. SetUp points XDG_CONFIG_HOME at a
 * temporary folder, writes the server URL, retry sleep and update frequency into the settings,
 * then starts the web library before the host. A test writes the leagues it follows with follow(),
 * stages zipped answers with serveList() and serveLeague(), and prepares league files with keep()
 * or leagueFile(). It then calls run(), which calls StartAutoDownload and returns the result code
 * and report name. Afterwards leagueRequests() and dataFiles() show what was asked for and what
 * was left. TearDown removes the reports and stops the host before the web library.
 */
#pragma once

#include "DataFolderFixture.h"
#include "LeaguesLibraryHost.h"
#include "WebListFixture.h"
#include "ZipFixture.h"

#include "IniFile.h"
#include "LibraryResolver.h"
#include "PathLimits.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Passed to both the web library's Start and host.start, and used by settingsFile(), so every
// party reads and writes the same settings; the escape leaves one backslash in the key.
inline constexpr const char* settingsKey = "BrezolTest\\Settings";
// Section holding the update frequency and the followed leagues, whose keys follow() numbers from
// 1.
inline const QString updateSection = QStringLiteral("UpdateLeague");
// Default modification time keep() gives a league file; a local time.
inline const QDateTime localDate(QDate(2005, 10, 1), QTime(10, 0, 0));

// One followed league; follow() writes its five fields under keys ending in its 1-based position.
struct Followed {
    int yearBegin, yearEnd;
    const char* country;
    const char* league;
    const char* author;
};

// What run() returns: the code StartAutoDownload wrote (77 if it wrote none) and the text of the
// name buffer ("untouched" if it was not written).
struct Outcome {
    std::uint16_t result;
    std::string report;
};

// The host's view of the library: the web library started on a test server,
// the data library on a data folder, this library started on the same
// settings key.
class WebHostTest : public ::testing::Test {
protected:
    // XDG_CONFIG_HOME is set before any settings are written or any library started, so that a
    // config location taken from the environment points into the temporary folder.
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        platform::IniFile settings(settingsFile());
        // The server's base URL, so the web library's requests reach the routes staged by serve().
        settings.writeString(QStringLiteral("WEB"), QStringLiteral("URL"), server.baseUrl());
        settings.writeString(QStringLiteral("WEB"), QStringLiteral("SleepBetweenAttempts"),
                             QStringLiteral("10"));
        settings.writeInteger(updateSection, QStringLiteral("Frequency"), 1);
        web.load(platform::resolveLibraryPath("brezolweb.dll", testsupport::programDir()));
        // A failed load ends SetUp here, before any function of the library is looked up.
        ASSERT_TRUE(web.isLoaded());
        web.function<void (*)(const char*, const char*, const char*, const char*)>("Start")(
            settingsKey, "Brezolant", "user", "Brezolant 1.0");
        web.function<void (*)(const char*)>("SetLanguage")("brezolen.dll");
        // The host gets its data library and language before start(), which takes the shared
        // settings key.
        host.setText("SetDataLibraryName", "BrezolData.dll");
        host.setText("SetLanguage", "brezolen.dll");
        host.start(nullptr, settingsKey);
    }
    void TearDown() override {
        // The host removes each report once it has read it: a test leaves
        // none for the next one of the same process.
        for (const std::string& report : reports_)
            QFile::remove(QString::fromLocal8Bit(report));
        // The host stops before the web library it was started beside.
        host.stop();
        web.function<void (*)()>("Stop")();
    }

    static QString settingsFile() {
        return platform::IniFile::settingsKeyFile(QString::fromLatin1(settingsKey));
    }
    // For each league at index i the keys get the suffix i+1: the second league writes YearBegin2,
    // YearEnd2, Country2, League2 and AuthorName2; keys of a longer earlier list are not removed.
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
    // The list is zipped under the entry name leaguelist.txt and served at the list's download
    // path.
    void serveList(const QList<QByteArray>& lines) {
        serve("/download/leaguelist.php", zipOf({{"leaguelist.txt", weblist::listFile(lines)}}));
    }
    // The route is the whole target with the idname query, so each league id gets its own answer;
    // `storedName` is the name of the entry inside the zip.
    void serveLeague(const QByteArray& idName, const QByteArray& storedName,
                     const QByteArray& bytes) {
        serve("/download/league.php?idname=" + idName, zipOf({{storedName, bytes}}));
    }
    void serve(const QByteArray& path, const QByteArray& body) {
        testsupport::TestHttpServer::Route route;
        route.body = body;
        server.setRoute(path, route);
    }
    // The bytes of the league file the data library writes for the league,
    // which is not left in the data folder.
    QByteArray leagueFile(const DataFolderFixture::League& league) {
        // The data library writes the file into the data folder; its bytes are kept and the file
        // removed, with EXPECT so the test goes on if removal fails.
        data.add(league);
        const QByteArray bytes = testsupport::readFile(data.leaguePath(league.fileName));
        EXPECT_TRUE(QFile::remove(data.leaguePath(league.fileName)));
        return bytes;
    }
    // A league file of the data folder, last changed at `date`.
    void keep(const DataFolderFixture::League& league, const QDateTime& date = localDate) {
        data.add(league);
        QFile file(data.leaguePath(league.fileName));
        // QFile sets a file time only on an open file; a failed ASSERT returns from keep() alone.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(date, QFileDevice::FileModificationTime));
    }
    // The data folder is detected first so the host sees the files the test prepared.
    Outcome run() {
        data.detect();
        // The report's name comes in a name buffer.
        std::vector<char> name(platform::nameBufferSize);
        // Seeded values let a call that writes nothing be told apart: a buffer still "untouched"
        // and a result still 77.
        std::strcpy(name.data(), "untouched");
        char* pointer = name.data();
        std::uint16_t result = 77;
        // Only what the host writes into the buffer counts: the buffer is read back afterwards
        // through `name`, not through `pointer`.
        host.fn<void (*)(std::uint16_t*, char**)>("StartAutoDownload")(&result, &pointer);
        const std::string buffer(name.data());
        // Only a real report name is recorded, for TearDown to delete.
        if (!buffer.empty() && buffer != "untouched")
            reports_.push_back(buffer);
        return {result, buffer};
    }
    // Targets of league downloads only, in the order the server recorded them; list requests are
    // left out.
    QList<QByteArray> leagueRequests() const {
        QList<QByteArray> result;
        for (const auto& request : server.requests())
            if (request.target.startsWith("/download/league.php"))
                result.append(request.target);
        return result;
    }
    QStringList dataFiles() const {
        // Hidden files are listed too, sorted by name.
        return QDir(data.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A reference to the one host instance, so the same host lives across tests; this is why
    // TearDown must stop it.
    LeaguesLibraryHost& host = LeaguesLibraryHost::instance();
    testsupport::TempFolder config;
    testsupport::TestHttpServer server;
    platform::Library web;
    DataFolderFixture data;

private:
    std::vector<std::string> reports_;
};
