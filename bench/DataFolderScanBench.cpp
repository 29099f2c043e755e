#include "DataSettings.h"
#include "LeagueData.h"
#include "LeagueList.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

namespace {

constexpr int FileCount = 2000;

// A data folder of 2,000 leagues of 10 to 20 teams, each with a season
// played up to a random matchday, as a user's folder holds them.
QString dataFolder() {
    static QTemporaryDir folder;
    static const bool filled = [] {
        data::DataSettings::current().setDataFolder(folder.path());
        std::mt19937 random(2024);
        for (int i = 0; i < FileCount; ++i) {
            const auto teams = static_cast<std::int16_t>(10 + 2 * (random() % 6));
            const auto days = static_cast<std::int16_t>(2 * (teams - 1));
            data::TLeagueData league;
            QString name = QString("league%1").arg(i, 4, 10, QChar('0'));
            league.CreateFile("Land", "Liga", static_cast<std::uint16_t>(1990 + i % 30),
                              static_cast<std::uint16_t>(1991 + i % 30), teams, days, name);
            league.SetLastDay(static_cast<std::int16_t>(random() % (days + 1)));
            league.SaveFile();
        }
        return true;
    }();
    (void)filled;
    return folder.path();
}

// The host's application object and a window that takes message 2024.
QObject* hostWindow() {
    static int argc = 1;
    static char name[] = "DataFolderScanBench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static QObject window;
    return &window;
}

void BM_ScanDataFolder(benchmark::State& state) {
    dataFolder();
    QObject* window = hostWindow();
    TLeagueList list;
    for (auto _ : state) {
        list.DetectFiles(window, nullptr, nullptr);
        if (list.GetFileNumber() != FileCount)
            state.SkipWithError("the scan missed league files");
    }
}

// The same bytes, merely read: list the folder, read every league file.
void BM_ReadLeagueFiles(benchmark::State& state) {
    const QDir folder(dataFolder());
    for (auto _ : state) {
        qint64 total = 0;
        for (const QFileInfo& file : folder.entryInfoList({"*.chp"}, QDir::Files, QDir::Name)) {
            QFile league(file.filePath());
            if (league.open(QIODevice::ReadOnly))
                total += league.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(BM_ReadLeagueFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanDataFolder)->Unit(benchmark::kMillisecond);
