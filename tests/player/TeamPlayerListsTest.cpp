#include "PlayerFixture.h"

#include "windows/rankings/BestScorers.h"
#include "windows/rankings/MissedPenalties.h"

namespace playertest {
namespace {

class TeamPlayerListsTest : public PlayerTest {
protected:
    // A team's list as "name count (matchdays)" entries.
    static QStringList Listed(const TTeamPlayerLists& lists, int venue, int team) {
        QStringList entries;
        for (const TListedPlayer& player : lists.List(venue, team)) {
            QStringList days;
            for (const int day : player.matchdays)
                days << QString::number(day);
            entries << QStringLiteral("%1 %2 (%3)")
                           .arg(player.name)
                           .arg(player.count)
                           .arg(days.join(','));
        }
        return entries;
    }
};

// Penalties count as goals, own goals never; a goal against an excluded
// team does not count; the players who share a team's most goals are all
// listed, by name.
TEST_F(TeamPlayerListsTest, BestScorersOfEachTeamAndVenue) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 3, 1);         // team 1 - team 2
        w.SetScorer(1, 1, 1, 1, 2, 10, 1); // penalty
        w.SetScorer(1, 1, 1, 2, 2, 20, 255);
        w.SetScorer(1, 1, 1, 3, 1, 30, 2); // own goal
        w.SetScorer(1, 1, 2, 1, 3, 40, 255);
        w.SetFixtures(1, 2, 1, 0); // team 3 - team 4, excluded
        w.SetScorer(1, 2, 1, 1, 1, 10, 255);
        w.SetWithdrawal(4, 254, 0, 0, 0);
        w.SetFixtures(2, 1, 1, 2); // team 2 - team 1
        w.SetScorer(2, 1, 1, 1, 3, 5, 255);
        w.SetScorer(2, 1, 2, 1, 3, 10, 255);
        w.SetScorer(2, 1, 2, 2, 1, 20, 255);
    });
    ASSERT_TRUE(league);
    const auto lists = BestScorers(*league);
    EXPECT_FALSE(lists->Empty());
    EXPECT_EQ(Listed(*lists, 1, 1), QStringList{"P1-2 2 (1)"});
    EXPECT_EQ(Listed(*lists, 1, 2), QStringList{"P2-3 2 (1,2)"});
    EXPECT_EQ(Listed(*lists, 1, 3), QStringList{});
    EXPECT_EQ(Listed(*lists, 1, 4), QStringList{});
    EXPECT_TRUE(lists->Expelled(4));
    EXPECT_FALSE(lists->Expelled(3));
    EXPECT_EQ(Listed(*lists, 2, 1), QStringList{"P1-2 2 (1)"});
    EXPECT_EQ(Listed(*lists, 2, 2), QStringList{"P2-3 1 (2)"});
    EXPECT_EQ(Listed(*lists, 3, 1), (QStringList{"P1-1 1 (2)", "P1-3 1 (2)"}));
    EXPECT_EQ(Listed(*lists, 3, 2), QStringList{"P2-3 1 (1)"});
}

// Missed penalties of forfeited games and of games against an excluded
// team count, those of unplayed games and of players the team does not
// have do not; two on one matchday list it once; names from Z to A; the
// excluded team adds nothing to the total.
TEST_F(TeamPlayerListsTest, MissedPenaltiesOfEachTeamAndVenue) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 2, 0); // team 1 - team 2
        w.SetMissedPenalty(1, 1, 1, 1, 2, 10);
        w.SetMissedPenalty(1, 1, 1, 2, 2, 50);
        w.SetMissedPenalty(1, 1, 1, 3, 9, 60); // team 1 has five players
        w.SetMissedPenalty(1, 1, 2, 1, 4, 70);
        w.SetFixtures(1, 2, 1, 0); // team 3 - team 4, excluded
        w.SetMissedPenalty(1, 2, 1, 1, 1, 10);
        w.SetMissedPenalty(1, 2, 2, 1, 5, 20);
        w.SetFixtures(2, 1, 3, 0); // team 2 - team 1, forfeited
        w.SetWithdrawalGame(2, 1, true);
        w.SetMissedPenalty(2, 1, 2, 1, 1, 10);
        w.SetMissedPenalty(2, 2, 2, 1, 3, 30); // team 4 - team 3, not played
        w.SetWithdrawal(4, 254, 0, 0, 0);
    });
    ASSERT_TRUE(league);
    const auto lists = MissedPenalties(*league);
    EXPECT_EQ(Listed(*lists, 1, 1), (QStringList{"P1-2 2 (1)", "P1-1 1 (2)"}));
    EXPECT_EQ(Listed(*lists, 1, 2), QStringList{"P2-4 1 (1)"});
    EXPECT_EQ(Listed(*lists, 1, 3), QStringList{"P3-1 1 (1)"});
    EXPECT_EQ(Listed(*lists, 1, 4), QStringList{});
    EXPECT_TRUE(lists->Expelled(4));
    EXPECT_EQ(Listed(*lists, 2, 1), QStringList{"P1-2 2 (1)"});
    EXPECT_EQ(Listed(*lists, 3, 1), QStringList{"P1-1 1 (2)"});
    EXPECT_EQ(Listed(*lists, 3, 3), QStringList{});
    EXPECT_EQ(lists->Total(1), 5);
    EXPECT_EQ(lists->Total(2), 3);
    EXPECT_EQ(lists->Total(3), 2);
}

// A season without a goal or a missed penalty has nothing to list.
TEST_F(TeamPlayerListsTest, NothingCountedLeavesTheListsEmpty) {
    auto league = OpenSmall([](TLeagueFileWriter& w) { w.SetFixtures(1, 1, 0, 0); });
    ASSERT_TRUE(league);
    EXPECT_TRUE(BestScorers(*league)->Empty());
    EXPECT_TRUE(MissedPenalties(*league)->Empty());
    EXPECT_EQ(MissedPenalties(*league)->Total(1), 0);
}

} // namespace
} // namespace playertest
