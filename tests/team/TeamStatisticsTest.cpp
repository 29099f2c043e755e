#include "PlayerFixture.h"

#include "windows/team/TeamStatistics.h"

namespace playertest {
namespace {

using tabletest::RoundRobin;
using tabletest::SmallLeague;
constexpr int ordinary = 255;
constexpr int penalty = 1;
constexpr int yellow = 1;
constexpr int red = 2;

class TeamStatisticsTest : public PlayerTest {};

// Team 1 wins 4-0 and 5-3 at home, loses 1-2 at home, wins 5-3 away,
// 1-0 away and draws 2-2 away.
SmallLeague TeamOneSeason() {
    SmallLeague league;
    league.games = RoundRobin({{4, 0},
                               {0, 0},
                               {5, 3},
                               {1, 1},
                               {1, 2},
                               {0, 0},
                               {3, 5},
                               {1, 1},
                               {0, 1},
                               {0, 0},
                               {2, 2},
                               {1, 1}});
    return league;
}

// Team 1 withdraws without a score from matchday 2, where it plays away at
// team 2: the league answers that game with -3 goals for the home side (it
// no longer exists), and it counts nothing: no points, goals or best win.
TEST_F(TeamStatisticsTest, AGameAWithdrawalDidAwayWithCountsNothing) {
    const auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        w.SetFixtures(2, 1, 0, 2);
        w.SetWithdrawal(1, 253, 0, 2, 2);
    });
    ASSERT_TRUE(league);
    TTeamStatistics stats;
    stats.Compute(*league, 1);
    EXPECT_EQ(stats.Scores[1][0], -3) << "kept for the results page's \"no fixture\"";
    EXPECT_EQ(stats.PointsSeries.At(1, 2), stats.PointsSeries.At(1, 1));
    EXPECT_EQ(stats.PointsSeries.At(3, 1), 0);
    EXPECT_EQ(stats.GoalsAgainstSeries.At(1, 2), 0);
    EXPECT_TRUE(stats.BiggestWinDays[0].empty());
    EXPECT_EQ(stats.OpponentPoints[0][1][1], 0) << "no points at stake against team 2";
}

// Five teams: team 1 wins 1-0 at home, wins 2-0 away, is exempt on
// matchday 3 and draws 0-0 away. The exempt matchday counts as an away
// position of the series (k = matchday - home games) and carries the away
// points total: 3, 3, 4.
TEST_F(TeamStatisticsTest, AnExemptMatchdayCarriesTheAwayPointsTotal) {
    SmallLeague league;
    league.teams = 5;
    league.matchdays = 4;
    league.games = {{1, 1, 2, 1, 0, false, {}}, {1, 3, 4, 0, 0, false, {}},
                    {2, 3, 1, 0, 2, false, {}}, {2, 2, 5, 0, 0, false, {}},
                    {3, 2, 3, 1, 1, false, {}}, {3, 4, 5, 1, 1, false, {}},
                    {4, 4, 1, 0, 0, false, {}}, {4, 5, 2, 0, 0, false, {}}};
    const auto open = Open(league);
    ASSERT_TRUE(open);
    TTeamStatistics stats;
    stats.Compute(*open, 1);
    ASSERT_EQ(stats.L, 4);
    ASSERT_TRUE(stats.NoGameFlags[2]);
    EXPECT_EQ(stats.PointsSeries.At(1, 4), 7);
    EXPECT_EQ(stats.PointsSeries.At(3, 1), 3);
    EXPECT_EQ(stats.PointsSeries.At(3, 2), 3);
    EXPECT_EQ(stats.PointsSeries.At(3, 3), 4);
}

TEST_F(TeamStatisticsTest, BiggestWinAndHeaviestDefeatPerVenue) {
    const auto league = Open(TeamOneSeason());
    ASSERT_TRUE(league);
    TTeamStatistics stats;
    stats.Compute(*league, 1);
    // Goals scored decide first: 5-3 beats 4-0; equal home and away scores join.
    EXPECT_EQ(stats.BiggestWinDays[1], (std::set<int>{2}));
    EXPECT_EQ(stats.BiggestWinDays[2], (std::set<int>{4}));
    EXPECT_EQ(stats.BiggestWinDays[0], (std::set<int>{2, 4}));
    EXPECT_EQ(stats.HeaviestDefeatDays[1], (std::set<int>{3}));
    EXPECT_TRUE(stats.HeaviestDefeatDays[2].empty());
    EXPECT_EQ(stats.HeaviestDefeatDays[0], (std::set<int>{3}));

    // Points 3, 6, 6 at home then 9, 12, 13; per venue by game.
    EXPECT_EQ(stats.PointsSeries.At(1, 3), 6);
    EXPECT_EQ(stats.PointsSeries.At(1, 6), 13);
    EXPECT_EQ(stats.PointsSeries.At(2, 3), 6);
    EXPECT_EQ(stats.PointsSeries.At(3, 3), 7);
    EXPECT_EQ(stats.GoalsForSeries.At(3, 1), 5);
    EXPECT_EQ(stats.OpponentPoints[0][1][0], 6); // two wins against team 2
    EXPECT_EQ(stats.OpponentPoints[0][1][1], 6);
    EXPECT_EQ(stats.TeamWon[0], 4);
    EXPECT_EQ(stats.TeamDrawn[0], 1);
    EXPECT_EQ(stats.TeamLost[0], 1);

    // The points of rank 1 of the home table after matchday 1 follow the
    // L x T points of the all-games table.
    EXPECT_EQ(stats.L, 6);
    EXPECT_EQ(stats.T, 4);
    EXPECT_EQ(stats.PointsAtRankIndex(2, 1, 1), stats.L * stats.T);
    EXPECT_EQ(stats.PointsAtRank[std::size_t(stats.PointsAtRankIndex(2, 1, 1))], 3);
    EXPECT_EQ(stats.LeaguePosition(1, 6), 1);
}

TEST_F(TeamStatisticsTest, TeamOutOfRangeLeavesEverythingEmpty) {
    const auto league = Open(TeamOneSeason());
    ASSERT_TRUE(league);
    for (int team : {0, 5, 255}) {
        TTeamStatistics stats;
        stats.Compute(*league, team);
        EXPECT_EQ(stats.Team, 0);
        EXPECT_EQ(stats.TeamWon[0], 0);
        EXPECT_TRUE(stats.BiggestWinDays[0].empty());
    }
}

// Matchday 1: team 1 draws 0-0 at home though a goal is listed; its player 1
// is sent off at 60, its player 2 gets two yellow cards. Matchday 2: team 1
// wins 2-1 away, scoring first at 10 and a penalty at 50.
TEST_F(TeamStatisticsTest, FirstGoalCardsAndPlayingTime) {
    const auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 0, 0);
        w.SetFixtures(1, 2, 1, 1);
        w.SetScorer(1, 1, 1, 1, 3, 30, ordinary);
        w.SetFullPlayer(1, 1, 1, 1, 1);
        w.SetFullPlayer(1, 1, 1, 2, 2);
        w.SetCard(1, 1, 1, 1, 1, 60, red);
        w.SetCard(1, 1, 1, 2, 2, 20, yellow);
        w.SetCard(1, 1, 1, 3, 2, 70, yellow);
        w.SetFixtures(2, 1, 1, 2);
        w.SetFixtures(2, 2, 0, 0);
        w.SetScorer(2, 1, 2, 1, 3, 10, ordinary);
        w.SetScorer(2, 1, 2, 2, 3, 50, penalty);
        w.SetScorer(2, 1, 1, 1, 4, 20, ordinary);
    });
    ASSERT_TRUE(league);
    TTeamStatistics stats;
    stats.Compute(*league, 1);
    // The 0-0 game is no first-goal result; the away win is.
    EXPECT_EQ(stats.FirstGoalGames(), 1);
    EXPECT_EQ(stats.FirstGoalResults[0][0][0], 1);
    EXPECT_EQ(stats.FirstGoalResults[0][2][0], 1);
    EXPECT_EQ(stats.ScoredFirstGames[0], 1);
    EXPECT_EQ(stats.PenaltyGoals[0], 1);
    EXPECT_EQ(stats.PenaltyGoals[2], 1);
    EXPECT_EQ(stats.PenaltiesConceded[0], 0);
    EXPECT_EQ(stats.PlayerGoalTotals[0][2], 3); // the 0-0 entry, 10 and 50
    EXPECT_EQ(stats.GoalOrder[0][0], 3);

    const TTeamStatistics::PlayingSpan sentOff = stats.PlayingTime[0][0][0];
    EXPECT_EQ(sentOff.in, 1);
    EXPECT_EQ(sentOff.out, 60);
    // Two yellow cards: one yellow, one red, two cards.
    const auto& twice = stats.PlayerCards[0][1][0];
    EXPECT_EQ(twice[0], 1);
    EXPECT_EQ(twice[1], 1);
    EXPECT_EQ(twice[2], 2);
    EXPECT_EQ(stats.PlayingTime[0][1][0].out, 70);
    EXPECT_EQ(stats.CardTotals[0][0], 1);
    EXPECT_EQ(stats.CardTotals[0][1], 2);
    EXPECT_EQ(stats.CardOrder[0][1][0], 1) << "red cards: players 1 and 2 by name";
    EXPECT_EQ(stats.PlayersUsed[0], 2);
}

} // namespace
} // namespace playertest
