// The server's small answers, served by a local server on 127.0.0.1 and used
// by the web library as the program uses them: "files.ini", the version file
// it names, the flag and blazon lists and the league check's answer (the
// archive of the league list, whose list the web leagues library then reads).
// The input holds those five answers in that order, parted by lines of "==".
// The archives the lists name are served from the fixtures as "flag.zip" and
// "blazons.zip". The blazon target must never be replaced once there.
#include "FuzzInput.h"

#include <IniFile.h>
#include <LeagueDownloads.h>
#include <ServerPictures.h>
#include <TestHttpServer.h>
#include <VersionCheck.h>
#include <WebLeagueList.h>
#include <WebLibrary.h>
#include <WebModule.h>

#include <cstdlib>
#include <QFile>

namespace {

const QString settingsKey = QStringLiteral("BrezolFuzz\\Server");
const QByteArray answerPaths[] = {"/files.ini", "/latest.ini", "/flags.ini", "/blazons.ini",
                                  "/download/leaguelist.php"};

testsupport::TestHttpServer& server() {
    static testsupport::TestHttpServer* const running = new testsupport::TestHttpServer;
    return *running;
}

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(FUZZ_FIXTURE_DIR "/server/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void serve(const QByteArray& path, const QByteArray& body) {
    testsupport::TestHttpServer::Route route;
    route.body = body;
    server().setRoute(path, route);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    platform::IniFile settings = platform::IniFile::settingsKey(settingsKey);
    const QString web = QStringLiteral("WEB");
    settings.writeString(web, QStringLiteral("URL"), server().baseUrl());
    settings.writeString(web, QStringLiteral("NbAttempts"), QStringLiteral("1"));
    settings.writeString(web, QStringLiteral("SleepBetweenAttempts"), QStringLiteral("0"));
    serve("/flag.zip", fixture("flag.zip"));
    serve("/blazons.zip", fixture("blazons.zip"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QByteArray> answers =
        fuzz::parts(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (qsizetype i = 0; i < qsizetype(std::size(answerPaths)); ++i)
        serve(answerPaths[i], i < answers.size() ? answers[i] : QByteArray());
    const QString folder = fuzz::emptyFolder(QStringLiteral("answers")) + QLatin1Char('/');
    const QString blazonTarget = folder + QStringLiteral("league.ecu");
    const QByteArray kept("kept");
    QFile target(blazonTarget);
    if (!target.open(QIODevice::WriteOnly) || target.write(kept) != kept.size())
        std::abort();
    target.close();

    webmodule::start(settingsKey, "Fuzz", "Brezolant 1.0");
    TWebLibrary& library = *webmodule::library();
    std::uint16_t numbers[4] = {1, 2, 3, 4};
    std::uint16_t read = 0;
    std::uint16_t newer = 0;
    TVersionCheck(library).checkDelivery({&numbers[0], &numbers[1], &numbers[2]}, read, newer);
    TVersionCheck(library).checkDevelopment({&numbers[0], &numbers[1], &numbers[2], &numbers[3]},
                                            read, newer);
    TServerPictures pictures(library);
    QString flagFolder = folder;
    std::uint16_t ok = 0;
    pictures.checkFlagCountry(QStringLiteral("France"), flagFolder, ok);
    pictures.checkBlazonsLeague(2023, 2024, QStringLiteral("France"), QStringLiteral("Ligue 1"),
                                blazonTarget, ok);
    QString list;
    if (TLeagueDownloads(library).checkLeagues(list) == 1) {
        TLeagueInfoList leagues;
        QDateTime generated;
        ReadWebLeagueList(nullptr, leagues, list, generated);
        QFile::remove(list);
    }
    webmodule::stop();
    QFile check(blazonTarget);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != kept)
        std::abort();
    return 0;
}
