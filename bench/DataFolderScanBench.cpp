#include "BenchLeague.h"
#include "LeagueList.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>

namespace {

void BM_ScanDataFolder(benchmark::State& state) {
    bench::leagueFolder();
    QObject* window = bench::hostWindow();
    TLeagueList list;
    for (auto _ : state) {
        list.DetectFiles(window, nullptr, nullptr);
        if (list.GetFileNumber() != bench::FolderLeagues)
            state.SkipWithError("the scan missed league files");
    }
}

// The same bytes, merely read: list the folder, read every league file.
void BM_ReadLeagueFiles(benchmark::State& state) {
    const QDir folder(bench::leagueFolder());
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
