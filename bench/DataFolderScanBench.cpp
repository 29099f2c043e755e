#include "BenchComparisons.h"
#include "BenchLeague.h"
#include "LeagueFileLayout.h"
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
        list.DetectFiles(window, nullptr);
        if (list.GetFileNumber() != bench::FolderLeagues)
            state.SkipWithError("the scan missed league files");
    }
}

// The bytes the scan needs, merely read: list the folder once, and of every
// league file its fixed part and the author fields behind the calendar.
void BM_ReadNeededBytes(benchmark::State& state) {
    const QDir folder(bench::leagueFolder());
    for (auto _ : state) {
        qint64 total = 0;
        for (const QFileInfo& file : folder.entryInfoList({"*.chp"}, QDir::Files, QDir::Name)) {
            QFile league(file.filePath());
            if (!league.open(QIODevice::ReadOnly))
                continue;
            const QByteArray fixed = league.read(data::header::Points);
            const data::LeagueFileLayout layout(fixed.at(data::header::Teams),
                                                fixed.at(data::header::Days));
            const int authorBytes = data::LeagueFileLayout::AuthorNameCapacity +
                                    data::LeagueFileLayout::AuthorEMailCapacity + 2;
            league.seek(layout.authorName());
            total += fixed.size() + league.read(authorBytes).size() +
                     (file.permission(QFile::WriteOwner) ? 1 : 0);
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(BM_ReadNeededBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanDataFolder)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("BM_ScanDataFolder", "BM_ReadNeededBytes", 1.5);
