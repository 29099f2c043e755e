/*
 * Tests TMultipleGoals, which groups players by how many goals they scored in one game. The first
 * test counts the full-event season's doubles, hat-tricks and more straight from its text. It
 * compares them with each group's all-venue table and with the matchdays of each row. The second
 * test writes a small league through the writer to check that own goals and forfeited games are
 * left out, and that the venue argument splits home from away.
 */
#include "PlayerFixture.h"

#include "windows/player/MultipleGoals.h"

namespace playertest {
namespace {

// Goal kinds given to SetScorer: an ordinary goal counts for its scorer, and ownGoal is left out
// of every group.
constexpr int ordinary = 255;
constexpr int ownGoal = 2;

class MultipleGoalsTest : public PlayerTest {};

TEST_F(MultipleGoalsTest, DoublesAndHatTricksOfTheFullSeasonMatchTheText) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    // Games per number of goals of a player in one game, own goals left out.
    std::map<int, PlayerCounts> expected;
    // For each goal count, the matchdays of each player's games, used to check the matchdays a row
    // lists.
    std::map<int, std::map<PlayerKey, std::vector<int>>> matchdays;
    for (std::size_t i = 0; i < season_.season.games.size(); ++i) {
        const TSeasonGame& game = season_.season.games[i];
        for (int side : {Home, Away}) {
            std::map<QString, int> goals;
            for (const TGoalEvent& goal : season_.events[i].sides[std::size_t(side)].goals)
                if (!goal.ownGoal)
                    ++goals[goal.scorer];
            for (const auto& [scorer, count] : goals)
                if (count >= 2) {
                    // Keys by the league file's short names, the same form Counts gives the
                    // table's rows.
                    const PlayerKey key = Key(side == Home ? game.homeTeam : game.awayTeam, scorer);
                    ++expected[count][key];
                    matchdays[count][key].push_back(game.matchday);
                }
        }
    }
    ASSERT_GE(expected[3].size(), 1u) << "the season has hat-tricks";
    TMultipleGoals groups(*league, nullptr);
    std::vector<int> counts;
    for (const auto& group : expected)
        counts.push_back(group.first);
    // std::map keeps its keys in order, so the groups must come out ascending, with no group for a
    // count that nobody reached.
    EXPECT_EQ(groups.GoalCounts(), counts);
    for (const auto& [count, players] : expected) {
        // The second argument 1 is the all-venue table; the small league's test sets it against 2
        // for home and 3 for away.
        const TPrintTablePlayer& table = groups.Table(count, 1);
        EXPECT_EQ(Counts(table), players) << count << " goals";
        for (int n = 0; n < table.Count(); ++n) {
            const TPrintTableRecord& row = *table.Items(n);
            std::vector<int> days;
            // dayCounts holds at index d the number of such games on matchday d + 1. Spread out,
            // it gives the sorted list of matchdays: for example, {1, 0, 2} gives 1, 3, 3.
            for (std::size_t day = 0; day < row.dayCounts.size(); ++day)
                for (int k = 0; k < row.dayCounts[day]; ++k)
                    days.push_back(int(day) + 1);
            std::vector<int> wanted = matchdays[count][{platform::toAnsi(row.teamNames.value(0)),
                                                        platform::toAnsi(row.name)}];
            std::sort(wanted.begin(), wanted.end());
            EXPECT_EQ(days, wanted) << platform::toAnsi(row.name);
        }
    }
}

TEST_F(MultipleGoalsTest, OwnGoalsForfeitsAndVenues) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        // Matchday 1, Team 1 v Team 2 5-1: five goals of one player.
        w.SetFixtures(1, 1, 5, 1);
        for (int n = 1; n <= 5; ++n)
            w.SetScorer(1, 1, 1, n, 1, 10 * n, ordinary);
        w.SetScorer(1, 1, 2, 1, 2, 60, ordinary);
        // Team 3 v Team 4 3-2: a hat-trick at home, a double and an own goal away.
        w.SetFixtures(1, 2, 3, 2);
        for (int n = 1; n <= 3; ++n)
            w.SetScorer(1, 2, 1, n, 2, 10 * n, ordinary);
        w.SetScorer(1, 2, 2, 1, 3, 50, ordinary);
        w.SetScorer(1, 2, 2, 2, 3, 55, ordinary);
        // The own goal of Team 4's side leaves P4-3 at two goals, so his row shows a double and
        // not a hat-trick.
        w.SetScorer(1, 2, 2, 21, 3, 70, ownGoal);
        // Matchday 2: a forfeited game's double counts nowhere; a double at
        // home in Team 4 v Team 3.
        w.SetFixtures(2, 1, 2, 0);
        w.SetWithdrawalGame(2, 1, true);
        w.SetScorer(2, 1, 1, 1, 4, 10, ordinary);
        w.SetScorer(2, 1, 1, 2, 4, 20, ordinary);
        w.SetFixtures(2, 2, 2, 0);
        w.SetScorer(2, 2, 1, 1, 3, 10, ordinary);
        w.SetScorer(2, 2, 1, 2, 3, 20, ordinary);
    });
    TMultipleGoals groups(*league, nullptr);
    // Only groups 2, 3 and 5: no player reached four, and the forfeited double adds nothing.
    EXPECT_EQ(groups.GoalCounts(), (std::vector<int>{2, 3, 5}));
    // P4-3 scored a double away on matchday 1 and one at home on matchday 2. P2-4's double in the
    // forfeited game is missing.
    EXPECT_EQ(Counts(groups.Table(2, 1)), (PlayerCounts{{{"Team 4", "P4-3"}, 2}}))
        << "two doubles of one player make one row";
    EXPECT_EQ(Counts(groups.Table(2, 2)), (PlayerCounts{{{"Team 4", "P4-3"}, 1}}));
    EXPECT_EQ(Counts(groups.Table(2, 3)), (PlayerCounts{{{"Team 4", "P4-3"}, 1}}));
    EXPECT_EQ(Counts(groups.Table(3, 1)), (PlayerCounts{{{"Team 3", "P3-2"}, 1}}));
    EXPECT_EQ(Counts(groups.Table(3, 3)), PlayerCounts()) << "a hat-trick at home";
    EXPECT_EQ(Counts(groups.Table(5, 1)), (PlayerCounts{{{"Team 1", "P1-1"}, 1}}));
    const TPrintTableRecord& twice = *groups.Table(2, 1).Items(0);
    // One double on each matchday: index 0 is matchday 1 and index 1 is matchday 2.
    EXPECT_EQ(twice.dayCounts, (std::vector<std::int32_t>{1, 1}));
}

} // namespace
} // namespace playertest
