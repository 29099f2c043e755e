#include "PlayerFixture.h"

#include "windows/league/championship/ChampionshipStatistics.h"

#include <numeric>

namespace playertest {
namespace {

class ChampionshipFullSeasonTest : public PlayerTest {};

// The goals of the 2025/26 season by quarter of an hour and the penalty
// goals of each matchday, against counts made here from the season's text:
// a goal in added time counts in the added time of its half, after the
// half's last quarter.
TEST_F(ChampionshipFullSeasonTest, GoalsPerQuarterOfAnHourMatchTheSeasonText) {
    const auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    TChampionshipStatistics stats;
    stats.Compute(*league, 20);
    ASSERT_EQ(stats.GameMinutes, 90);

    std::array<int, 8> periods{};
    std::vector<int> penalties(std::size_t(stats.L), 0);
    int goals = 0;
    for (std::size_t i = 0; i < season_.events.size(); ++i)
        for (const TSideEvents& side : season_.events[i].sides)
            for (const TGoalEvent& goal : side.goals) {
                ++goals;
                const int minute = goal.time.minute;
                if (goal.time.added > 0)
                    ++periods[minute == 45 ? 6 : 7];
                else if (minute >= 1 && minute <= 90)
                    ++periods[std::size_t((minute - 1) / 15)];
                if (goal.penalty)
                    ++penalties[std::size_t(season_.season.games[i].matchday - 1)];
            }
    EXPECT_EQ(stats.PeriodGoals, periods);
    EXPECT_GT(periods[6], 0);
    EXPECT_GT(periods[7], 0);
    EXPECT_EQ(std::accumulate(periods.begin(), periods.end(), 0), goals);
    EXPECT_EQ(stats.TotalGoals, goals);
    EXPECT_EQ(stats.PenaltyGoalsPerDay, penalties);
    EXPECT_TRUE(stats.HasGoalPeriods);
    EXPECT_TRUE(stats.HasPenaltyGoals);
    // Every scorer has a position; goalkeepers score too rarely to be 0 here.
    EXPECT_EQ(std::accumulate(stats.PositionGoals.begin(), stats.PositionGoals.end(), 0), goals);
}

} // namespace
} // namespace playertest
