/*
 * Checks TTeamRanking with table-driven cases. Each case gives rule codes, standings rows,
 * head-to-head games and the expected team order. The test builds a ranking for the case's team
 * count and rules, feeds it every game with AddGame, then calls Rank with the rows and the away
 * rows. When a case has no away rows, its main rows are used for both. The case name becomes the
 * test name through the name generator at the end.
 */
#include "windows/table/TeamRanking.h"

#include <gtest/gtest.h>

namespace {

struct Game {
    // Team numbers are 1-based, and the goals are home first.
    int home, away, homeGoals, awayGoals;
};

struct RankingCase {
    // Used as the gtest name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<int> rules;
    TStandings rows; // points, played, won, drawn, forfeit losses, for, against
    std::vector<Game> games;
    TTeamOrder expected;
    // Left empty, the main rows stand in for the away rows.
    TStandings awayRows = {};
};

// Played is derived as won + drawn + lost, and forfeit losses are always 0. For example, R(4, 1,
// 1, 1, 3, 3) gives {4, 3, 1, 1, 0, 3, 3}.
TStandingsRow R(int points, int won, int drawn, int lost, int goalsFor, int goalsAgainst) {
    return {points, won + drawn + lost, won, drawn, 0, goalsFor, goalsAgainst};
}

class TeamRankingCases : public ::testing::TestWithParam<RankingCase> {};

TEST_P(TeamRankingCases, OrdersTheTeams) {
    const RankingCase& c = GetParam();
    TTeamRanking ranking(int(c.rows.size()), c.rules);
    for (const Game& game : c.games)
        ranking.AddGame(game.home, game.away, game.homeGoals, game.awayGoals);
    // Rank gets both tables, so a rule that reads away results only changes the order when
    // awayRows differ.
    EXPECT_EQ(ranking.Rank(c.rows, c.awayRows.empty() ? c.rows : c.awayRows), c.expected);
}

// Teams sharing this row are equal on points, results and goals, so their order is left to the
// games and any remaining rules.
const TStandingsRow level = R(4, 1, 1, 1, 3, 3);

INSTANTIATE_TEST_SUITE_P(
    Rules, TeamRankingCases,
    ::testing::Values(
        RankingCase{"HeadToHeadDifferenceBeatsGoalDifference",
                    {2, 10, 9},
                    {R(4, 1, 1, 0, 9, 1), R(4, 1, 1, 0, 2, 1)},
                    {{1, 2, 0, 1}},
                    {2, 1}},
        RankingCase{"HeadToHeadAwayGoalsWhenDifferenceIsZero",
                    {2, 10},
                    {level, level},
                    // 2-1 at team 1, 1-0 at team 2: team 2 scored once away, team 1 never.
                    {{1, 2, 2, 1}, {2, 1, 1, 0}},
                    {2, 1}},
        RankingCase{"HeadToHeadLastGameAtAGroundCounts",
                    {2, 10},
                    {level, level},
                    // Team 1 won 3-2 at team 2 earlier; the later 0-0 there is what counts.
                    {{2, 1, 2, 3}, {1, 2, 1, 2}, {2, 1, 0, 0}},
                    {2, 1}},
        RankingCase{"AllEqualKeepsTeamNumberOrder",
                    {2, 10},
                    {level, level, level},
                    {{1, 2, 1, 1}, {2, 1, 1, 1}},
                    {1, 2, 3}},
        RankingCase{"GroupOfThreeSortedByGoalsScoredOnly",
                    {2, 9, 7},
                    // Teams 2, 3, 4 level on points and difference; team 1, level on
                    // points only, stays below them though it scored most.
                    {R(10, 3, 1, 0, 9, 6), R(10, 3, 1, 0, 5, 1), R(10, 3, 1, 0, 7, 3),
                     R(10, 3, 1, 0, 6, 2), R(12, 4, 0, 0, 1, 0)},
                    {},
                    {5, 3, 4, 2, 1}},
        RankingCase{
            "NoRulesLeavesTeamOrder", {}, {R(0, 0, 0, 3, 0, 9), R(9, 3, 0, 0, 9, 0)}, {}, {1, 2}},
        RankingCase{"FewerLossesAndFewerConcededRankHigher",
                    {6, 8},
                    {R(0, 0, 0, 2, 1, 4), R(0, 0, 0, 1, 0, 9), R(0, 0, 0, 1, 0, 2)},
                    {},
                    {3, 2, 1}},
        RankingCase{"MatchdayAndAlphabeticalCompareEqual",
                    {3, 1, 5},
                    {R(0, 0, 1, 0, 0, 0), R(0, 0, 2, 0, 0, 0)},
                    {},
                    {2, 1}},
        RankingCase{"AwayWinsReadTheAwayRows",
                    {2, 4},
                    {R(6, 2, 0, 0, 2, 0), R(6, 2, 0, 0, 2, 0)},
                    {},
                    {2, 1},
                    {R(0, 0, 0, 1, 0, 1), R(3, 1, 0, 0, 1, 0)}}),
    [](const ::testing::TestParamInfo<RankingCase>& info) { return std::string(info.param.name); });

} // namespace
