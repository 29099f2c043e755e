#include "BenchComparisons.h"
#include "BenchSeason.h"
#include "windows/player/ScorersRanking.h"

#include <benchmark/benchmark.h>

namespace {

// Spain 2025/26 with every game's events: 20 teams, 38 matchdays.
bench::OpenSeason& season() {
    static bench::OpenSeason open(QStringLiteral("es-2025-26-full.txt"), true, 38);
    return open;
}

// The rankings of the scorers window as its menu command opens it (kind 8).
void ScorersRanking(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    for (auto _ : state) {
        if (!league)
            continue;
        TScorersRanking rankings(*league, nullptr, 1);
        benchmark::DoNotOptimize(rankings.Table(1, 1).Count());
    }
}
BENCHMARK(ScorersRanking)->Unit(benchmark::kMillisecond);

// With the minutes per goal, which read every game's line-ups.
void ScorersRankingWithMinutes(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    for (auto _ : state) {
        if (!league)
            continue;
        TScorersRanking rankings(*league, nullptr, TScorersRanking::ProductivityType);
        benchmark::DoNotOptimize(rankings.Table(1, TScorersRanking::Productivity).Count());
    }
}
BENCHMARK(ScorersRankingWithMinutes)->Unit(benchmark::kMillisecond);

// For comparison: every goal entry of the season (player, minute, kind) read
// once through the league wrapper.
void OnePassOverGoalEvents(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    const int entries = 2 * GetDataInterface().GetUpperLimit(9);
    for (auto _ : state) {
        int sum = 0;
        for (std::int16_t day = 1; league && day <= 38; ++day)
            for (std::int16_t game = 1; game <= 10; ++game)
                for (std::int16_t n = 1; n <= entries; ++n)
                    for (std::int16_t side = 1; side <= 2; ++side) {
                        std::int16_t minute = 0, added = 0;
                        league->GetScorerMinute(day, game, side, n, minute, added);
                        sum += league->GetScorerName(day, game, side, n) + minute +
                               league->GetScorerType(day, game, side, n);
                    }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(OnePassOverGoalEvents)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("ScorersRanking", "OnePassOverGoalEvents", 5) &&
    bench::compare("ScorersRankingWithMinutes", "OnePassOverGoalEvents", 5);

} // namespace
