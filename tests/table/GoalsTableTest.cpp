#include "TableFixture.h"

namespace tabletest {
namespace {

// The season of the standings tests: goals scored 8, 7, 7, 6; conceded 5, 7, 5, 11.
const std::vector<std::pair<int, int>> seasonScores{{2, 0}, {1, 1}, {0, 1}, {3, 1}, {2, 2}, {0, 0},
                                                    {1, 0}, {0, 2}, {1, 3}, {2, 2}, {0, 1}, {2, 1}};
constexpr int ResetGoalsAgainst = 32765;

using GoalsTableTest = TableTest;

// The season with the 0-1 of team 1 against team 3 (matchday 2) played last.
SmallLeague WithPostponedGame() {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    small.games[2].date = QDate(2020, 2, 1);
    return small;
}

struct Goals {
    TTeamValues values;
    TTeamOrder order;
};

TEST_F(GoalsTableTest, AttackAndDefenceTablesOverARange) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    const auto league = Open(small);
    struct Case {
        const char* name;
        int kind;
        int limit;
        bool descending;
        TTeamValues values;
        TTeamOrder order;
    };
    const std::vector<Case> cases{
        {"attack, ties in team order", ScoredAll, 6, true, {8, 7, 7, 6}, {1, 2, 3, 4}},
        {"defence, fewest first", ConcededAll, 6, false, {5, 7, 5, 11}, {1, 3, 2, 4}},
        {"attack at home", ScoredHome, 6, true, {4, 4, 4, 2}, {1, 2, 3, 4}},
        {"attack away", ScoredAway, 6, true, {4, 3, 3, 4}, {1, 4, 2, 3}},
        {"attack, last two games", ScoredAll, 2, true, {4, 3, 3, 2}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Goals goals;
        league->ComputeGoalsTable(goals.values, goals.order, 1, 6, c.limit, c.descending, c.kind);
        EXPECT_EQ(goals.values, c.values) << c.name;
        EXPECT_EQ(goals.order, c.order) << c.name;
    }
}

TEST_F(GoalsTableTest, ExcludedTeamSortsFirstInTheDefenceTable) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    small.withdrawals = {{4, 254, 0, 0, 0}};
    const auto league = Open(small);
    Goals goals;
    league->ComputeDefenseTable(goals.values, goals.order, 1, 6, 6, ConcededAll);
    EXPECT_EQ(goals.values, (TTeamValues{3, 4, 4, TLeagueDataExpanded::OutOfLeagueGoals}));
    EXPECT_EQ(goals.order, (TTeamOrder{4, 1, 2, 3}));
}

TEST_F(GoalsTableTest, PostponedGameTakesItsPlaceByDate) {
    const auto league = Open(WithPostponedGame());

    Goals byDate;
    league->ComputeAttackTableLastMatches(byDate.values, byDate.order, 2, ScoredAll);
    // Team 1: 0 in the postponed game and 1 at matchday 6; team 3: 1 and 2.
    EXPECT_EQ(byDate.values, (TTeamValues{1, 3, 3, 2}));
    EXPECT_EQ(byDate.order, (TTeamOrder{2, 3, 4, 1}));

    // The window's last-N view: by date with the option on, by matchday without.
    Goals view;
    league->ComputeGoalsTableLastN(view.values, view.order, 1, 6, 2, true, ScoredAll, true);
    EXPECT_EQ(view.values, byDate.values);
    league->ComputeGoalsTableLastN(view.values, view.order, 1, 6, 2, true, ScoredAll, false);
    EXPECT_EQ(view.values, (TTeamValues{4, 3, 3, 2}));

    TStandings rows;
    TTeamOrder order;
    league->ComputeStandingsLastN(rows, order, 1, 6, 2, AllGames, true);
    EXPECT_EQ(Row(rows, 1).points, 0 + 3); // the postponed defeat, the win at matchday 6
    league->ComputeStandingsLastN(rows, order, 1, 6, 2, AllGames, false);
    EXPECT_EQ(Row(rows, 1).points, 3 + 3);
}

TEST_F(GoalsTableTest, LastMatchesHomeTableSkipsAwayGames) {
    const auto league = Open(WithPostponedGame());
    TStandings rows;
    TTeamOrder order;
    league->ComputeStandingsLastMatches(rows, order, 2, HomeGames);
    // Team 1 at home: the postponed 0-1 and the 2-2 of matchday 3.
    EXPECT_EQ(Row(rows, 1).played, 2);
    EXPECT_EQ(Row(rows, 1).points, 1);
    EXPECT_EQ(Row(rows, 1).goalsFor, 2);
    EXPECT_EQ(Row(rows, 1).goalsAgainst, 3);
    // Team 4 played at home on matchdays 4 to 6: 0-1 and 2-2 are its last two.
    EXPECT_EQ(Row(rows, 4).played, 2);
    EXPECT_EQ(Row(rows, 4).points, 1);
}

TEST_F(GoalsTableTest, WithdrawnTeamInTheLastMatchesTables) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    small.withdrawals = {{4, 2, 0, 4, 4}};
    const auto league = Open(small);

    TStandings rows;
    TTeamOrder order;
    league->ComputeStandingsLastMatches(rows, order, 1, AllGames);
    // Team 1's last game was at the withdrawn team: an ordinary win 2-0.
    EXPECT_EQ(Row(rows, 1).points, 3);
    EXPECT_EQ(Row(rows, 1).won, 1);
    EXPECT_EQ(Row(rows, 1).goalsFor, 2);
    EXPECT_EQ(Row(rows, 1).goalsAgainst, 0);
    EXPECT_EQ(Row(rows, 4).points, 0);
    EXPECT_EQ(Row(rows, 4).goalsAgainst, ResetGoalsAgainst);
    EXPECT_EQ(order.back(), 4);

    Goals goals;
    league->ComputeAttackTableLastMatches(goals.values, goals.order, 6, ScoredAll);
    // Team 1 scored 2 in the game at the withdrawn team, as the league stores it.
    EXPECT_EQ(goals.values, (TTeamValues{9, 7, 7, TLeagueDataExpanded::OutOfLeagueGoals}));
    league->ComputeAttackTable(goals.values, goals.order, 1, 6, 6, ScoredAll);
    EXPECT_EQ(goals.values[3], TLeagueDataExpanded::OutOfLeagueGoals);
    // A table of a matchday before the withdrawal lists the team normally.
    league->ComputeAttackTable(goals.values, goals.order, 1, 3, 6, ScoredAll);
    EXPECT_EQ(goals.values[3], 1 + 1 + 2);
}

} // namespace
} // namespace tabletest
