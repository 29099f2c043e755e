#include "BenchComparisons.h"
#include "BenchSeason.h"
#include "windows/league/AllFixtures.h"

#include <benchmark/benchmark.h>

namespace {

// Spain 2015/16: 20 teams, 38 matchdays.
bench::OpenSeason& season() {
    static bench::OpenSeason open(QStringLiteral("es-2015-16.txt"), false, 38);
    return open;
}

// What the all fixtures window computes when it opens: every matchday's
// games in date order and the small table after each matchday.
void AllFixturesWindowComputation(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    for (auto _ : state) {
        if (!league)
            continue;
        TAllFixtures fixtures;
        fixtures.Compute(*league, 38, 10, 0);
        benchmark::DoNotOptimize(fixtures.Matchdays().data());
    }
}
BENCHMARK(AllFixturesWindowComputation)->Unit(benchmark::kMillisecond);

// For comparison: the standings of the whole season, computed once.
void OneStandingsComputation(benchmark::State& state) {
    bench::ComputeSeasonStandings(state, season(), 38);
}
BENCHMARK(OneStandingsComputation)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("AllFixturesWindowComputation", "OneStandingsComputation", 10);

} // namespace
