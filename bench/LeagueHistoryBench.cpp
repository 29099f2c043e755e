/*
 * Times the league history window's gathering of three record kinds over the open Spain 2015/16
 * season and nine earlier seasons, against opening the ten league files the gathering draws on.
 * All the seasons are converted from one fixture, once, by the shared TenSeasons that seasons()
 * builds on first use. A failed conversion makes every benchmark skip.
 */
#include "BenchComparisons.h"
#include "BenchSeason.h"
#include "LeagueFileWriter.h"
#include "SeasonConverter.h"
#include "SeasonReader.h"
#include "TestPaths.h"
#include "windows/league/LeagueHistory.h"

#include <benchmark/benchmark.h>
#include <FileName.h>

#include <QTemporaryDir>

namespace {

// Spain 2015/16 as the open season and nine earlier seasons: the same
// results converted into ten more league files, nine of them the earlier
// seasons and all ten the baseline's.
struct TenSeasons {
    // Built before the constructor's body runs, it converts and opens its own copy and expects all
    // 38 matchdays.
    bench::OpenSeason open{QStringLiteral("es-2015-16.txt"), false, 38};
    QTemporaryDir folder;
    std::vector<THistorySeason> earlier;
    std::vector<std::string> files;

    TenSeasons() {
        TSeasonReader reader;
        const auto season =
            reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
        TLeagueFileWriter writer(testsupport::programDir() + QStringLiteral("/BrezolData.so"));
        // The first failed conversion ends the loop, leaving fewer than nine earlier seasons,
        // which the benchmarks check for.
        for (int n = 1; season && n <= 10; ++n) {
            const QString file = folder.filePath(QStringLiteral("season%1.chp").arg(n));
            QString error;
            if (!ConvertSeason(*season, "Spain", {2, 10, 9, 7}, file, writer, error))
                break;
            files.push_back(platform::toFileName(file));
            // For n = 1 the numbers are 2006 and 2007, and for n = 9 they are 2014 and 2015; the
            // tenth file stays only in files.
            if (n <= 9)
                earlier.push_back({files.back(), 2005 + n, 2006 + n});
        }
    }
};

TenSeasons& seasons() {
    static TenSeasons ten;
    return ten;
}

// The league history window's gathering of one record kind over the ten seasons.
void GatherOverTenSeasons(benchmark::State& state, int kind) {
    TLeagueDataExpanded* league = seasons().open.league(state);
    // The skip is reported once here; the loop repeats the check so that no history is built from
    // a partial set.
    if (league && seasons().earlier.size() != 9)
        state.SkipWithError("the earlier seasons were not converted");
    for (auto _ : state) {
        if (!league || seasons().earlier.size() != 9)
            continue;
        // A new history on each pass, so the whole gathering is timed.
        TLeagueHistory history(*league, seasons().earlier, kind);
        benchmark::DoNotOptimize(history.SeasonCount());
    }
}

void GoalsPerGameOverTenSeasons(benchmark::State& state) {
    GatherOverTenSeasons(state, TLeagueHistory::GoalsPerGame);
}
BENCHMARK(GoalsPerGameOverTenSeasons)->Unit(benchmark::kMillisecond);

void BestAttackOverTenSeasons(benchmark::State& state) {
    GatherOverTenSeasons(state, TLeagueHistory::BestAttack);
}
BENCHMARK(BestAttackOverTenSeasons)->Unit(benchmark::kMillisecond);

void LeaderPointsOverTenSeasons(benchmark::State& state) {
    GatherOverTenSeasons(state, TLeagueHistory::LeaderPoints);
}
BENCHMARK(LeaderPointsOverTenSeasons)->Unit(benchmark::kMillisecond);

// For comparison: opening ten league files of the season (and releasing them).
void OpenTenLeagueFiles(benchmark::State& state) {
    TLeagueDataExpanded* league = seasons().open.league(state);
    for (auto _ : state) {
        if (!league)
            continue;
        // All ten files, the tenth included, are each opened and released within the pass.
        for (const std::string& file : seasons().files) {
            TLeagueDataExpanded season(file);
            benchmark::DoNotOptimize(season.GetLastDay());
        }
    }
}
BENCHMARK(OpenTenLeagueFiles)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("GoalsPerGameOverTenSeasons", "OpenTenLeagueFiles", 3) &&
    bench::compare("BestAttackOverTenSeasons", "OpenTenLeagueFiles", 3) &&
    bench::compare("LeaderPointsOverTenSeasons", "OpenTenLeagueFiles", 3);

} // namespace
