#include "menus/HMIPopupMenu.h"
#include "TableWindowFixture.h"
#include "windows/league/StatistiquesClassement.h"

#include <QAction>

#include <set>

namespace tabletest {
namespace {

class RankHoldersTest : public TableWindowTest {
protected:
    TStatistiquesClassement& Window(TLeagueDataExpanded& league, int table) {
        return static_cast<TStatistiquesClassement&>(
            MakeWindow(CreateRankHoldersWindow, league, {table}));
    }
};

// Matchdays 1-3: 1-2 2:0, 3-4 1:1; 1-3 1:0, 2-4 0:2; 1-4 0:0, 2-3 3:1.
std::vector<std::pair<int, int>> ThreeMatchdays() {
    return {{2, 0}, {1, 1}, {1, 0}, {0, 2}, {0, 0}, {3, 1}};
}

TEST_F(RankHoldersTest, TheHolderOfARankAfterEachMatchdayWithItsGaps) {
    SmallLeague small;
    small.games = RoundRobin(ThreeMatchdays());
    auto league = Open(small);
    TStatistiquesClassement& window = Window(*league, 1);
    const TRankHolders& holders = window.Holders();
    ASSERT_EQ(holders.LastPlayed(), 3);
    // After matchday 3: team 1 7 points, team 4 5, team 2 3, team 3 1.
    const TRankHolders::Cell& second = holders.At(TRankHolders::LeagueTable, 3, 2);
    EXPECT_EQ(second.team, 4);
    EXPECT_EQ(second.value, 5);
    EXPECT_EQ(second.above, 7);
    EXPECT_EQ(second.below, 3);
    // The attack table after matchday 1: teams 1 and 3 scored 2 and 1.
    EXPECT_EQ(holders.At(TRankHolders::AttackTable, 1, 1).team, 1);
    EXPECT_EQ(holders.At(TRankHolders::AttackTable, 1, 1).value, 2);
    EXPECT_TRUE(
        window.Titre_Fenetre().startsWith(QStringLiteral("Team ranked 1st in league table - ")))
        << window.Titre_Fenetre().toStdString();

    // Rank 2 from the popup: gaps above and below, " ; " between.
    window.PopupMenu()->FindItem(TStatistiquesClassement::RankMenu + 2)->menuItem->trigger();
    EXPECT_EQ(window.Rank(), 2);
    const QString page = PageText(window);
    EXPECT_TRUE(page.contains(QStringLiteral("Team 4"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(";"))) << page.toStdString();
    // Rank 1 has no gap above and no " ; ".
    window.PopupMenu()->FindItem(TStatistiquesClassement::RankMenu + 1)->menuItem->trigger();
    EXPECT_FALSE(PageText(window).contains(QStringLiteral(";")));
    EXPECT_FALSE(window.CanSaveAsHTML());
}

TEST_F(RankHoldersTest, TeamsOutOfTheLeagueAreNamedForTheirState) {
    SmallLeague small;
    small.games = RoundRobin(ThreeMatchdays());
    // Team 4 excluded; team 2 withdrawn from matchday 2, giving 3-0 to its opponents.
    small.withdrawals = {{4, 254, 0, 0, 0}, {2, 3, 0, 2, 2}};
    auto league = Open(small);
    TStatistiquesClassement& window = Window(*league, 3);
    const TRankHolders& holders = window.Holders();
    EXPECT_TRUE(holders.IsOut(4));
    EXPECT_FALSE(holders.IsWithdrawnAt(2, 1));
    EXPECT_TRUE(holders.IsWithdrawnAt(2, 2));
    EXPECT_EQ(window.FlagText(4, 1), QStringLiteral("Expelled"));
    EXPECT_EQ(window.FlagText(2, 3), QStringLiteral("Withdrawal"));
    EXPECT_TRUE(window.FlagText(1, 3).isEmpty());
    // The defence table puts the teams out of the league first.
    EXPECT_EQ(holders.At(TRankHolders::DefenseTable, 3, 1).value, -1);
    EXPECT_TRUE(PageText(window).contains(QStringLiteral("Expelled")));
    // In the league table the teams out of the league end at the bottom.
    const std::set<int> bottom{holders.At(TRankHolders::LeagueTable, 3, 3).team,
                               holders.At(TRankHolders::LeagueTable, 3, 4).team};
    EXPECT_EQ(bottom, (std::set<int>{2, 4}));
}

} // namespace
} // namespace tabletest
