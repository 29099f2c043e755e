/*
 * Checks TLeagueDataExpanded::ComputeStandings on a four-team league that the fixture builds from
 * a SmallLeague description. The cases cover penalty points, home and away tables, excluded and
 * withdrawn teams, forfeits, the per-team games limit, head-to-head ordering and a league file
 * that fails to open. Most tests play seasonScores through RoundRobin, whose calendar the comment
 * above it lays out, and change one part of the SmallLeague before Open. Compute returns the
 * standing rows together with the team order, and Row reads a row by team number.
 */
#include "TableFixture.h"

namespace tabletest {
namespace {

// 1-2 2-0, 3-4 1-1 | 1-3 0-1, 2-4 3-1 | 1-4 2-2, 2-3 0-0 |
// 2-1 1-0, 4-3 0-2 | 3-1 1-3, 4-2 2-2 | 4-1 0-1, 3-2 2-1
const std::vector<std::pair<int, int>> seasonScores{{2, 0}, {1, 1}, {0, 1}, {3, 1}, {2, 2}, {0, 0},
                                                    {1, 0}, {0, 2}, {1, 3}, {2, 2}, {0, 1}, {2, 1}};

// This is the goalsAgainst the tests expect on the row of an excluded or withdrawn team once it is
// reset; that row's points and goalsFor read zero.
constexpr int ResetGoalsAgainst = 32765;

// Builds one scored game of the given matchday. Fields not set here, such as forfeited, keep the
// Game defaults.
SmallLeague::Game Played(int matchday, int home, int away, int homeGoals, int awayGoals) {
    SmallLeague::Game game;
    game.matchday = matchday;
    game.home = home;
    game.away = away;
    game.homeGoals = homeGoals;
    game.awayGoals = awayGoals;
    return game;
}

class StandingsTest : public TableTest {
protected:
    struct Table {
        TStandings rows;
        TTeamOrder order;
    };
    // As the tests use it, first and last bound the matchday range, limit caps the games counted
    // per team, and venue picks all, home or away games.
    static Table Compute(TLeagueDataExpanded& league, int first, int last, int limit, int venue) {
        Table table;
        league.ComputeStandings(table.rows, table.order, first, last, limit, venue);
        return table;
    }
};

TEST_F(StandingsTest, PenaltyPointsStartTheRowAndHomeTableCountsHomeGamesOnly) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    small.penaltyPoints = {{1, -3}};
    const auto league = Open(small);
    ASSERT_EQ(league->GetTeamsCount(), 4);
    ASSERT_EQ(league->GetLastDay(), 6);

    // Team 1 takes 10 points from seasonScores (W 2-0, L 0-1, D 2-2, L 0-1, W 3-1, W 1-0), and the
    // penalty of 3 is taken off.
    const Table all = Compute(*league, 1, 6, 6, AllGames);
    EXPECT_EQ(Row(all.rows, 1).points, 10 - 3);
    EXPECT_EQ(Row(all.rows, 1).played, 6);

    // The home table of matchday 1 still starts team 1 from -3, so one home win leaves it at 0.
    const Table home = Compute(*league, 1, 1, 6, HomeGames);
    EXPECT_EQ(Row(home.rows, 1).points, 3 - 3);
    EXPECT_EQ(Row(home.rows, 1).played, 1);
    EXPECT_EQ(Row(home.rows, 2).played, 0); // away at matchday 1
    EXPECT_EQ(Row(home.rows, 2).points, 0);
    EXPECT_EQ(Row(home.rows, 2).goalsAgainst, 0);

    // Team 1's away games fall on matchdays 4 to 6, where it scores 0, 3 and 1.
    const Table away = Compute(*league, 1, 6, 6, AwayGames);
    EXPECT_EQ(Row(away.rows, 1).played, 3);
    EXPECT_EQ(Row(away.rows, 1).goalsFor, 0 + 3 + 1);
}

// The withdrawal record here makes team 4 excluded. The ranges end at matchday 2 and at matchday
// 6, so the reset holds whether or not the range reaches team 4's later games.
TEST_F(StandingsTest, ExcludedTeamIsResetAndItsGamesAreNotCounted) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    small.withdrawals = {{4, 254, 0, 0, 0}};
    const auto league = Open(small);
    EXPECT_TRUE(league->IsTeamExcluded(4));
    EXPECT_FALSE(league->IsTeamExcluded(1));

    for (const int last : {2, 6}) {
        const Table table = Compute(*league, 1, last, 6, AllGames);
        EXPECT_EQ(Row(table.rows, 4).points, 0);
        EXPECT_EQ(Row(table.rows, 4).played, 0);
        EXPECT_EQ(Row(table.rows, 4).goalsFor, 0);
        EXPECT_EQ(Row(table.rows, 4).goalsAgainst, ResetGoalsAgainst);
        // The excluded team ranks last in both tables.
        EXPECT_EQ(table.order.back(), 4);
    }
    const Table table = Compute(*league, 1, 6, 6, AllGames);
    EXPECT_EQ(Row(table.rows, 1).played, 4); // matchdays 3 and 6 were against team 4
    EXPECT_EQ(Row(table.rows, 2).played, 4);
}

TEST_F(StandingsTest, WithdrawnTeamGivesForfeitWinsFromItsMatchdayAndIsResetOnlyFromThen) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    // Team 4 withdraws at matchday 4: 3 goals to each opponent, none of its own.
    small.withdrawals = {{4, 3, 0, 4, 4}};
    const auto league = Open(small);

    // Over the whole season team 4 keeps its 3 games played before withdrawing, but its points and
    // goals are reset.
    const Table season = Compute(*league, 1, 6, 6, AllGames);
    const TStandingsRow& withdrawn = Row(season.rows, 4);
    EXPECT_EQ(withdrawn.played, 3);
    EXPECT_EQ(withdrawn.points, 0);
    EXPECT_EQ(withdrawn.goalsFor, 0);
    EXPECT_EQ(withdrawn.goalsAgainst, ResetGoalsAgainst);
    EXPECT_EQ(season.order.back(), 4);
    // Team 3: D 1-1, W 1-0, D 0-0, forfeit win 3-0 at team 4 (5 points), L 1-3, W 2-1.
    const TStandingsRow& opponent = Row(season.rows, 3);
    // The 2-0 actually played at team 4 on matchday 4 is replaced by the forfeit 3-0, which is why
    // goalsFor adds 3 there.
    EXPECT_EQ(opponent.points, 1 + 3 + 1 + 5 + 0 + 3);
    EXPECT_EQ(opponent.won, 3);
    EXPECT_EQ(opponent.drawn, 2);
    EXPECT_EQ(opponent.goalsFor, 1 + 1 + 0 + 3 + 1 + 2);
    EXPECT_EQ(opponent.goalsAgainst, 1 + 0 + 0 + 0 + 3 + 1);

    // Before its withdrawal the team is an ordinary team: D 1-1, L 1-3, D 2-2.
    const Table earlier = Compute(*league, 1, 3, 6, AllGames);
    const TStandingsRow& before = Row(earlier.rows, 4);
    EXPECT_EQ(before.points, 2);
    EXPECT_EQ(before.played, 3);
    EXPECT_EQ(before.goalsFor, 4);
    EXPECT_EQ(before.goalsAgainst, 6);
}

// Game 1 becomes a forfeited 3-0 win of team 1 over team 2. With the default SmallLeague rules the
// winner takes 5 points and the loser 1, and the loss counts in Lost() as well as in
// forfeitLosses.
TEST_F(StandingsTest, ForfeitedGameEarnsTheForfeitPoints) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    small.games[0] = Played(1, 1, 2, 3, 0);
    small.games[0].forfeited = true;
    const auto league = Open(small);
    const Table table = Compute(*league, 1, 1, 6, AllGames);
    EXPECT_EQ(Row(table.rows, 1).points, 5);
    EXPECT_EQ(Row(table.rows, 1).won, 1);
    EXPECT_EQ(Row(table.rows, 2).points, 1);
    EXPECT_EQ(Row(table.rows, 2).forfeitLosses, 1);
    EXPECT_EQ(Row(table.rows, 2).Lost(), 1);
    EXPECT_EQ(Row(table.rows, 3).forfeitLosses, 0); // an ordinary draw
}

TEST_F(StandingsTest, GamesLimitKeepsEachTeamsMostRecentGamesOfTheRange) {
    SmallLeague small;
    small.games = RoundRobin(seasonScores);
    const auto league = Open(small);
    // A limit of 2 over matchdays 1 to 6 counts only each team's last two games, those of
    // matchdays 5 and 6.
    const Table table = Compute(*league, 1, 6, 2, AllGames);
    for (int team = 1; team <= 4; ++team)
        EXPECT_EQ(Row(table.rows, team).played, 2);
    // Team 1: 3-1 at team 3 and 1-0 at team 4.
    EXPECT_EQ(Row(table.rows, 1).points, 6);
    EXPECT_EQ(Row(table.rows, 1).goalsFor, 4);
    EXPECT_EQ(Row(table.rows, 1).goalsAgainst, 1);
}

TEST_F(StandingsTest, HeadToHeadUsesEarlierMatchdaysButNoLaterOnes) {
    struct Case {
        const char* name;
        std::vector<SmallLeague::Game> games;
        int first;
        int last;
        TTeamOrder expected;
    };
    // In the second case teams 1 and 2 each have 3 points, one goal for and one against after
    // matchday 2, while team 3 has 6. Only their matchday 1 game separates them, and counting
    // matchday 3's 2-0 would put team 2 first.
    const std::vector<Case> cases{
        // Matchday 2 alone is all draws; team 2 won at team 1 on matchday 1.
        {"range 2..2",
         {Played(1, 1, 2, 0, 2), Played(1, 3, 4, 0, 0), Played(2, 1, 3, 0, 0),
          Played(2, 2, 4, 0, 0)},
         2,
         2,
         {2, 1, 3, 4}},
        // Level after matchday 2, team 1 having won their game; team 2 wins the
        // return game on matchday 3, which a table of matchday 2 must not know.
        {"table of matchday 2",
         {Played(1, 1, 2, 1, 0), Played(1, 3, 4, 1, 0), Played(2, 1, 3, 0, 1),
          Played(2, 2, 4, 1, 0), Played(3, 2, 1, 2, 0), Played(3, 3, 4, 0, 0)},
         1,
         2,
         {3, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        SmallLeague small;
        small.rules = {2, 10};
        small.games = c.games;
        const auto league = Open(small);
        // Using the last played matchday as the games limit drops no game from the range.
        EXPECT_EQ(Compute(*league, c.first, c.last, league->GetLastDay(), AllGames).order,
                  c.expected)
            << c.name;
    }
}

TEST_F(StandingsTest, LeagueThatDoesNotOpenGivesEmptyTables) {
    // OpenFile still returns an object for a missing file. That object has no teams, and
    // ComputeStandings then leaves both outputs empty.
    const auto league = OpenFile(folder_.filePath(QStringLiteral("missing.chp")));
    EXPECT_EQ(league->GetTeamsCount(), 0);
    Table table = Compute(*league, 1, 10, 10, AllGames);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_TRUE(table.order.empty());
}

} // namespace
} // namespace tabletest
