/*
 * Checks a team's statistics against the standings engine for every team of a real 20-team,
 * 38-matchday season. The test first computes the engine's table and order for each venue and each
 * matchday. It then computes each team's statistics once and compares four things with those
 * tables: its place, the leader's points, its final rows and its running points.
 */
#include "TableFixture.h"

#include "windows/team/TeamStatistics.h"

namespace tabletest {
namespace {

class TeamPositionsTest : public TableTest {};

// Every team's place after every matchday, in all, home and away games, is
// the one of the engine's table of that matchday computed on its own; the
// running points and the final rows agree with the same tables.
TEST_F(TeamPositionsTest, EveryTeamOfARealSeasonFollowsTheStandingsEngine) {
    const auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(league);
    const int last = league->GetLastDay();
    const int teams = league->GetTeamsCount();
    ASSERT_EQ(last, 38);
    ASSERT_EQ(teams, 20);
    // Indexed [venue - 1][matchday - 1], so venues 1 to 3 land at 0 to 2, the same slot v the
    // statistics arrays use.
    std::vector<std::vector<TStandings>> rows(3, std::vector<TStandings>(std::size_t(last)));
    std::vector<std::vector<TTeamOrder>> orders(3, std::vector<TTeamOrder>(std::size_t(last)));
    for (int venue = 1; venue <= 3; ++venue)
        for (int d = 1; d <= last; ++d)
            league->ComputeStandings(rows[std::size_t(venue - 1)][std::size_t(d - 1)],
                                     orders[std::size_t(venue - 1)][std::size_t(d - 1)], 1, d, d,
                                     venue);
    for (int team = 1; team <= teams; ++team) {
        SCOPED_TRACE(testing::Message() << "team " << team);
        TTeamStatistics stats;
        stats.Compute(*league, team);
        for (int venue = 1; venue <= 3; ++venue) {
            const auto v = std::size_t(venue - 1);
            for (int d = 1; d <= last; ++d) {
                const TTeamOrder& order = orders[v][std::size_t(d - 1)];
                // Gives the 1-based index in the matchday's order. A team missing from the order
                // would get 21.
                const auto place = std::find(order.begin(), order.end(), team) - order.begin() + 1;
                EXPECT_EQ(stats.LeaguePosition(venue, d), place)
                    << "venue " << venue << " matchday " << d;
                // Rank 1's slot must hold the points of order[0], the leader of that table.
                EXPECT_EQ(stats.PointsAtRank[std::size_t(stats.PointsAtRankIndex(venue, d, 1))],
                          Row(rows[v][std::size_t(d - 1)], order[0]).points);
            }
            const TStandingsRow& final = Row(rows[v][std::size_t(last - 1)], team);
            EXPECT_EQ(stats.TeamWon[v], final.won);
            EXPECT_EQ(stats.TeamDrawn[v], final.drawn);
            EXPECT_EQ(stats.TeamLost[v], final.Lost());
            EXPECT_EQ(stats.TeamGoalsFor[v], final.goalsFor);
            EXPECT_EQ(stats.TeamGoalsAgainst[v], final.goalsAgainst);
        }
        for (int d = 1; d <= last; ++d)
            EXPECT_EQ(stats.PointsSeries.At(1, d), Row(rows[0][std::size_t(d - 1)], team).points)
                << "matchday " << d;
        // Home and away series count by game, not by matchday. Each team plays 19 of its 38 games
        // at home and 19 away, so position 19 holds the final home or away total.
        EXPECT_EQ(stats.PointsSeries.At(2, 19), Row(rows[1][std::size_t(last - 1)], team).points);
        EXPECT_EQ(stats.PointsSeries.At(3, 19), Row(rows[2][std::size_t(last - 1)], team).points);
    }
}

} // namespace
} // namespace tabletest
