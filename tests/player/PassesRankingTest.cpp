/*
 * Tests TPassesRanking, whose Table(venue) counts each player's passes over all games (venue 1),
 * home games (2) or away games (3). The full-event season records no passes, so every table is
 * empty. A small league checks the player limit, forfeited and excluded games, and that rows keep
 * no matchdays.
 */
#include "PlayerFixture.h"

#include "windows/player/PassesRanking.h"

namespace playertest {
namespace {

class PassesRankingTest : public PlayerTest {};

TEST_F(PassesRankingTest, TheFullSeasonHasNoPasses) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    TPassesRanking passes(*league, nullptr);
    for (int venue = 1; venue <= 3; ++venue)
        EXPECT_EQ(passes.Table(venue).Count(), 0) << venue;
}

TEST_F(PassesRankingTest, PassesCountPerVenueWithinThePlayersLimit) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 2, 1);
        w.SetPasse(1, 1, 1, 1, 2);
        w.SetPasse(1, 1, 1, 2, 2);
        w.SetPasse(1, 1, 1, 3, 41); // beyond the 40 players of a team
        w.SetPasse(1, 1, 2, 1, 3);
        // A forfeited game keeps its passes.
        w.SetFixtures(2, 1, 2, 0);
        w.SetWithdrawalGame(2, 1, true);
        w.SetPasse(2, 1, 2, 1, 2);
        // Team 4 is excluded: its games' passes count for nobody.
        w.SetFixtures(1, 2, 1, 1);
        w.SetPasse(1, 2, 1, 1, 1);
        w.SetWithdrawal(4, 254, 0, 0, 0);
    });
    TPassesRanking passes(*league, nullptr);
    // P1-2's two passes at home and one in the forfeited away game make three. P3-1's pass in the
    // game against the excluded Team 4 appears in no table.
    EXPECT_EQ(Counts(passes.Table(1)),
              (PlayerCounts{{{"Team 1", "P1-2"}, 3}, {{"Team 2", "P2-3"}, 1}}));
    EXPECT_EQ(Counts(passes.Table(2)), (PlayerCounts{{{"Team 1", "P1-2"}, 2}}));
    EXPECT_EQ(Counts(passes.Table(3)),
              (PlayerCounts{{{"Team 1", "P1-2"}, 1}, {{"Team 2", "P2-3"}, 1}}));
    EXPECT_TRUE(passes.Table(1).Items(0)->dayCounts.empty()) << "passes keep no matchdays";
}

} // namespace
} // namespace playertest
