/*
 * Checks that the table computed live from matchday 2 scores, without storing them, matches the
 * table the league computes once those scores are written into its fixtures. Each case reopens the
 * sample league and sets Ajax's withdrawal from a given matchday. It then compares the team order
 * and every row's points, games and goals. It also requires the order to differ from the matchday
 * 1 table, so a case that leaves the table unchanged cannot pass unnoticed.
 */
#include "windows/leaguedialogs/LiveTable.h"
#include "TeamPairLeague.h"

#include <gtest/gtest.h>

namespace {

using leaguedialogstest::TeamPairLeague;
using Score = TLiveTable::Score;

class LiveTableTest : public TeamPairLeague {};

// The live table equals the stored table of a league holding the same
// scores: matchday 1 has Lyon 2-1 Málaga; matchday 2 is Ajax - Lyon and
// Málaga - Bayern.
TEST_F(LiveTableTest, EqualsTheStoredTableWithTheSameScores) {
    struct Case {
        Score game1;
        Score game2;
        std::uint8_t ajaxFrom; // Ajax gives 10 goals to 0 from that matchday
    };
    const Case cases[] = {
        {{0, 3}, {4, 0}, 5},
        {{3, 0}, {0, 1}, 5},
        {{1, 1}, {TLiveTable::NoScore, TLiveTable::NoScore}, 5},
        {{0, 10}, {2, 2}, 2},
    };
    for (const Case& c : cases) {
        OpenLeague();
        // With ajaxFrom 5 the withdrawal lies beyond matchday 2; with 2 it covers the scored
        // matchday, where the case gives Ajax's home game as 0-10.
        league_->SetWithdrawal(4, 10, 0, c.ajaxFrom, c.ajaxFrom);
        league_->ReloadTeamStates();
        TLiveTable live(*league_);
        live.Compute({c.game1, c.game2});
        TStandings before;
        TTeamOrder beforeOrder;
        league_->ComputeStandings(before, beforeOrder, 1, 1, 1, AllGames);
        EXPECT_NE(live.Order(), beforeOrder);

        // A goals value of 255 is written as -1 and any other as itself; the third case relies on
        // this for its unplayed second game.
        const auto store = [](std::uint8_t goals) { return goals == 255 ? -1 : int(goals); };
        league_->SetFixtures(2, 1, store(c.game1.home), store(c.game1.away));
        league_->SetFixtures(2, 2, store(c.game2.home), store(c.game2.away));
        TStandings rows;
        TTeamOrder order;
        // The same call as for the matchday 1 table, with 2 in place of 1, now that matchday 2's
        // scores are in the fixtures.
        league_->ComputeStandings(rows, order, 1, 2, 2, AllGames);
        EXPECT_EQ(live.Order(), order) << int(c.game1.home) << "-" << int(c.game1.away);
        ASSERT_EQ(live.Rows().size(), rows.size());
        for (std::size_t t = 0; t < rows.size(); ++t) {
            const TStandingsRow& a = live.Rows()[t];
            const TStandingsRow& b = rows[t];
            EXPECT_EQ(std::tie(a.points, a.played, a.won, a.drawn, a.goalsFor, a.goalsAgainst),
                      std::tie(b.points, b.played, b.won, b.drawn, b.goalsFor, b.goalsAgainst))
                << "team " << t + 1;
        }
    }
}

} // namespace
