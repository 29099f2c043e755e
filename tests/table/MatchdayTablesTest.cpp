/*
 * Checks that the builders returning one table per matchday match, for every matchday, the
 * standings and goals tables computed for that matchday alone. Rows are compared field by field by
 * team, and team orders are compared whole. The fixture runs these checks over a converted real
 * season and over a small league with a postponed game, a forfeit, a penalty, a withdrawal and
 * unplayed matchdays. It also varies the venue and the games limit.
 */
#include "TableFixture.h"

namespace tabletest {
namespace {

// The tables of every matchday built a matchday at a time equal, row for
// row and place for place, the tables computed one by one.
class MatchdayTablesTest : public TableTest {
protected:
    // last is both the number of tables expected and the highest matchday compared. Each single
    // table runs from matchday 1 to that matchday with the same limit and venue.
    static void ExpectEachTableAlone(TLeagueDataExpanded& league, int last, int gamesLimit,
                                     int venue) {
        SCOPED_TRACE(testing::Message() << "games limit " << gamesLimit << ", venue " << venue);
        std::vector<TStandings> tables;
        std::vector<TTeamOrder> orders;
        league.ComputeStandingsOfMatchdays(tables, orders, last, gamesLimit, venue);
        // One table and one order per matchday, stored at index matchday minus 1.
        ASSERT_EQ(tables.size(), std::size_t(last));
        ASSERT_EQ(orders.size(), std::size_t(last));
        for (int matchday = 1; matchday <= last; ++matchday) {
            SCOPED_TRACE(testing::Message() << "matchday " << matchday);
            TStandings rows;
            TTeamOrder order;
            league.ComputeStandings(rows, order, 1, matchday, gamesLimit, venue);
            const TStandings& table = tables[std::size_t(matchday - 1)];
            ASSERT_EQ(table.size(), rows.size());
            // Rows are indexed by team number minus 1, so this compares team by team regardless of
            // place. The places are checked by comparing the orders below.
            for (std::size_t t = 0; t < rows.size(); ++t) {
                EXPECT_EQ(table[t].points, rows[t].points) << "team " << t + 1;
                EXPECT_EQ(table[t].played, rows[t].played) << "team " << t + 1;
                EXPECT_EQ(table[t].won, rows[t].won) << "team " << t + 1;
                EXPECT_EQ(table[t].drawn, rows[t].drawn) << "team " << t + 1;
                EXPECT_EQ(table[t].forfeitLosses, rows[t].forfeitLosses) << "team " << t + 1;
                EXPECT_EQ(table[t].goalsFor, rows[t].goalsFor) << "team " << t + 1;
                EXPECT_EQ(table[t].goalsAgainst, rows[t].goalsAgainst) << "team " << t + 1;
            }
            EXPECT_EQ(orders[std::size_t(matchday - 1)], order);
        }
    }
    // The goals tables of every matchday equal those computed one by one.
    static void ExpectEachGoalsTableAlone(TLeagueDataExpanded& league, int last) {
        // kind takes every value from ScoredAll to ConcededAway. Kinds up to ScoredAway are sorted
        // descending and the others ascending, as in the single-table calls.
        for (int kind = ScoredAll; kind <= ConcededAway; ++kind) {
            const bool descending = kind <= ScoredAway;
            std::vector<TTeamValues> tables;
            std::vector<TTeamOrder> orders;
            league.ComputeGoalsTablesOfMatchdays(tables, orders, last, descending, kind);
            ASSERT_EQ(tables.size(), std::size_t(last));
            for (int matchday = 1; matchday <= last; ++matchday) {
                TTeamValues values;
                TTeamOrder order;
                // The matchday itself is passed as the games limit of the single table.
                league.ComputeGoalsTable(values, order, 1, matchday, matchday, descending, kind);
                EXPECT_EQ(tables[std::size_t(matchday - 1)], values)
                    << "kind " << kind << " matchday " << matchday;
                EXPECT_EQ(orders[std::size_t(matchday - 1)], order)
                    << "kind " << kind << " matchday " << matchday;
            }
        }
    }
};

TEST_F(MatchdayTablesTest, RealSeasonWithHeadToHeadInEveryVenueAndWithAGamesLimit) {
    // Spanish rules, as in RealSeasonTest. The season has 38 matchdays, and every one is compared.
    const auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_EQ(league->GetLastDay(), 38);
    for (const int venue : {AllGames, HomeGames, AwayGames})
        ExpectEachTableAlone(*league, 38, 38, venue);
    // From matchday 6 on the teams have more games than the limit.
    ExpectEachTableAlone(*league, 38, 5, AllGames);
    ExpectEachGoalsTableAlone(*league, 38);
}

TEST_F(MatchdayTablesTest, WithdrawalPenaltyForfeitAndMatchdaysNotPlayedYet) {
    // 1-2 2-0, 3-4 1-1 | 1-3 0-1, 2-4 postponed | 1-4 2-2 forfeited, 2-3 0-0 |
    // 2-1 1-0, 4-3 0-2 | matchdays 5 and 6 not played.
    SmallLeague small;
    small.games = RoundRobin({{2, 0},
                              {1, 1},
                              {0, 1},
                              {3, 1},
                              {2, 2},
                              {0, 0},
                              {1, 0},
                              {0, 2},
                              {1, 3},
                              {2, 2},
                              {0, 1},
                              {2, 1}});
    // Goals of -1 leave a game unplayed; here that is the 2-4 of matchday 2.
    small.games[3].homeGoals = small.games[3].awayGoals = -1;
    small.games[4].forfeited = true;
    // Games 8 to 11 make up matchdays 5 and 6, which are all left unplayed.
    for (std::size_t game = 8; game < small.games.size(); ++game)
        small.games[game].homeGoals = small.games[game].awayGoals = -1;
    small.penaltyPoints = {{2, -3}};
    // Team 4 withdraws at matchday 3: 2 goals to each opponent, 1 of its own.
    small.withdrawals = {{4, 2, 1, 3, 3}};
    const auto league = Open(small);
    for (const int venue : {AllGames, HomeGames, AwayGames})
        ExpectEachTableAlone(*league, 6, 6, venue);
    // With a limit of 2, teams that have played three games by matchday 3 have games cut, so the
    // limit takes effect in later tables.
    ExpectEachTableAlone(*league, 6, 2, AllGames);
    ExpectEachGoalsTableAlone(*league, 6);
}

} // namespace
} // namespace tabletest
