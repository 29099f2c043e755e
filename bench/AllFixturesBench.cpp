#include "BenchComparisons.h"
#include "BenchSeason.h"
#include "windows/league/AllFixtures.h"
#include "windows/league/ComparedProgressions.h"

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

// What the compared progressions window computes when it opens: every
// team's summed points and its league, attack and defence places after
// each matchday.
void ComparedProgressionsComputation(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    for (auto _ : state) {
        if (!league)
            continue;
        TComparedProgressions progressions;
        progressions.Compute(*league, 38);
        benchmark::DoNotOptimize(progressions.Points(1, 38));
    }
}
BENCHMARK(ComparedProgressionsComputation)->Unit(benchmark::kMillisecond);

// For comparison: the standings of the whole season, computed once.
void OneStandingsComputation(benchmark::State& state) {
    bench::ComputeSeasonStandings(state, season(), 38);
}
BENCHMARK(OneStandingsComputation)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("AllFixturesWindowComputation", "OneStandingsComputation", 10);
[[maybe_unused]] const bool comparedProgressions =
    bench::compare("ComparedProgressionsComputation", "OneStandingsComputation", 10);

} // namespace
