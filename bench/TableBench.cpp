#include "BenchComparisons.h"
#include "BenchSeason.h"

#include <benchmark/benchmark.h>

namespace {

// Spain 2015/16 (20 teams, 38 matchdays) ranked by points, head-to-head, goal
// difference and goals scored.
bench::OpenSeason& season() {
    static bench::OpenSeason open(QStringLiteral("es-2015-16.txt"), false, 38);
    return open;
}

// The 38 tables at once, as a window that shows every matchday asks for them.
void AllMatchdayTables(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    std::vector<TStandings> rows;
    std::vector<TTeamOrder> orders;
    for (auto _ : state) {
        if (league)
            league->ComputeStandingsOfMatchdays(rows, orders, 38, 38, AllGames);
        benchmark::DoNotOptimize(orders.data());
    }
}
BENCHMARK(AllMatchdayTables)->Unit(benchmark::kMillisecond);

// The same tables asked for one by one.
void EachMatchdayTableAlone(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    TStandings rows;
    TTeamOrder order;
    for (auto _ : state) {
        for (int last = 1; league && last <= 38; ++last) {
            league->ComputeStandings(rows, order, 1, last, last, AllGames);
            benchmark::DoNotOptimize(order.data());
        }
    }
}
BENCHMARK(EachMatchdayTableAlone)->Unit(benchmark::kMillisecond);

// For comparison: every calendar entry and score of the season read once.
void OnePassOverResults(benchmark::State& state) {
    TLeagueDataExpanded* league = season().league(state);
    for (auto _ : state) {
        int goals = 0;
        for (std::int16_t day = 1; league && day <= 38; ++day) {
            for (std::int16_t game = 1; game <= 10; ++game) {
                std::uint8_t home = 0;
                std::uint8_t away = 0;
                int homeGoals = 0;
                int awayGoals = 0;
                league->GetCalendarMatch(day, game, home, away);
                league->GetFixtures(day, game, homeGoals, awayGoals);
                goals += home + away + homeGoals + awayGoals;
            }
        }
        benchmark::DoNotOptimize(goals);
    }
}
BENCHMARK(OnePassOverResults)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("AllMatchdayTables", "OnePassOverResults", 40) &&
    bench::compare("EachMatchdayTableAlone", "OnePassOverResults");

} // namespace
