/*
 * Tests the streak window TFormStreak on a four-team round robin. It checks the default kind,
 * which lists winning runs, and switching to the no-defeat kind through the popup. It also checks
 * the option that keeps only runs still going, that the venue filter leaves both of these as they
 * were, and the message shown for a season with no played matchday. The fixture's Window and Click
 * helpers open the window through MakeWindow and fire popup items by their id.
 */
#include "menus/HMIPopupMenu.h"
#include "TableWindowFixture.h"
#include "windows/form/FormStreak.h"

#include <QAction>

namespace tabletest {
namespace {

class StreakWindowTest : public TableWindowTest {
protected:
    TFormStreak& Window(TLeagueDataExpanded& league) {
        // The static_cast holds only because CreateStreakWindow builds a TFormStreak.
        return static_cast<TFormStreak&>(MakeWindow(CreateStreakWindow, league, {}));
    }
    static void Click(TFormStreak& window, std::int32_t item) {
        window.PopupMenu()->FindItem(item)->menuItem->trigger();
    }
};

// Team 1 wins matchdays 1-3 and loses the fourth; team 2 ends unbeaten in
// its last three (calendar of the four-team round robin).
const std::vector<std::pair<int, int>> scores{{1, 0}, {1, 1}, {2, 0}, {0, 0},
                                              {3, 1}, {1, 1}, {1, 0}, {0, 0}};

TEST_F(StreakWindowTest, WinsOfTheSeasonAndTheRunsStillGoing) {
    SmallLeague small;
    small.games = RoundRobin(scores);
    auto league = Open(small);
    TFormStreak& window = Window(*league);
    EXPECT_EQ(window.StreakKind(), 1);
    QStringList lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Consecutive wins - 2019/20")))
        << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("Team 1 (1st - 3rd)")))
        << lines.join('|').toStdString();

    // No defeat: team 1 (ended) and team 2 (still going).
    Click(window, TFormStreak::KindItemBase + 10);
    // The kind items are numbered from KindItemBase, so base + 10 selects kind 10.
    EXPECT_EQ(window.StreakKind(), 10);
    lines = Text(window);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Team 1 (1st - 3rd)")));
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Team 2 (2nd - 4th)")));
    Click(window, TFormStreak::RunningOnlyItem);
    lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("No defeat consecutively (in progress) - ")))
        << lines.at(0).toStdString();
    // Team 1 lost on the fourth matchday, so its run is over and the running-only option drops it.
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Team 1 (")));
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Team 2 (2nd - 4th)")));

    // Home games: the kind and the option stay.
    window.PopupMenu()->FindItem(TFenetreMDI::PlaceHomeItem)->menuItem->trigger();
    EXPECT_EQ(window.PlaceFilter, HomeGames);
    EXPECT_EQ(window.StreakKind(), 10);
    EXPECT_TRUE(window.RunningOnly());
}

TEST_F(StreakWindowTest, NoPlayedMatchdaySaysNoStreak) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {-1, -1}));
    auto league = Open(small);
    TFormStreak& window = Window(*league);
    const QStringList lines = Text(window);
    EXPECT_EQ(lines.at(2), QStringLiteral("No streak"));
}

} // namespace
} // namespace tabletest
