#include "BenchComparisons.h"
#include "BenchSeason.h"
#include "windows/team/TeamStatistics.h"

#include <benchmark/benchmark.h>

namespace {

// Spain 2025/26 with every game's events: 20 teams, 38 matchdays.
bench::OpenSeason& season() {
    static bench::OpenSeason open(QStringLiteral("es-2025-26-full.txt"), true, 38);
    return open;
}

// What the team window computes when it opens (every page reads only this),
// for each of the 20 teams in turn: one iteration is one team.
void TeamStatisticsOfOneTeam(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    int team = 0;
    for (auto _ : state) {
        if (!league)
            continue;
        TTeamStatistics statistics;
        statistics.Compute(*league, team % 20 + 1);
        ++team;
        benchmark::DoNotOptimize(statistics.TeamWon[0]);
    }
}
BENCHMARK(TeamStatisticsOfOneTeam)->Unit(benchmark::kMillisecond);

// For comparison: the standings of the whole season, computed once.
void OneStandingsComputation(benchmark::State& state) {
    bench::ComputeSeasonStandings(state, season(), 38);
}
BENCHMARK(OneStandingsComputation)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("TeamStatisticsOfOneTeam", "OneStandingsComputation", 20);

} // namespace
