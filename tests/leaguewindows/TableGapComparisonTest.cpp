/*
 * Checks the window that compares one table between the open season and the season directly before
 * it, team by team, with each side's value, rank and the gap between them. The fixture adds the
 * earlier season first, opens the current one, then drives the window through its popup menu to
 * switch table and matchday. Gaps are the open season's value minus the previous season's.
 */
#include "menus/HMIPopupMenu.h"
#include "TableWindowFixture.h"
#include "windows/league/ClassementComparaison.h"

#include <QAction>

namespace tabletest {
namespace {

using Score = std::pair<int, int>;

class TableGapComparisonTest : public TableWindowTest {
protected:
    TFicheClassementComparaison& Window(TLeagueDataExpanded& league, int table) {
        return static_cast<TFicheClassementComparaison&>(
            MakeWindow(CreateTableGapWindow, league, {table}));
    }
    // Matchdays 1 and 2 played: 1-2 0:1, 3-4 1:0; 1-3 2:0, 2-4 1:0. After
    // matchday 2: team 2 6 points, team 1 3 (+1), team 3 3 (-1), team 4 0.
    static SmallLeague OpenSeason() {
        // Only the first four games carry scores; resizing to 12 pads the rest with {-1, -1}, and
        // lastPlayed marks matchday 2 as the last played.
        std::vector<Score> scores{{0, 1}, {1, 0}, {2, 0}, {1, 0}};
        scores.resize(12, {-1, -1});
        SmallLeague season;
        season.games = RoundRobin(scores);
        season.lastPlayed = 2;
        return season;
    }
    // The season before: 1-2 1:0, 3-4 1:0; 1-3 3:1, 2-4 2:1. After matchday
    // 2: team 1 6 points, team 2 3, team 3 3 (-1), "Old Four" 0; team 4 of
    // the open season was not in the league.
    static SmallLeague PreviousSeason() {
        SmallLeague season;
        season.games = RoundRobin({{1, 0}, {1, 0}, {3, 1}, {2, 1}});
        season.names = {"Team 1", "Team 2", "Team 3", "Old Four"};
        return season;
    }
};

TEST_F(TableGapComparisonTest, TeamsOfBothSeasonsWithTheirValuesRanksAndGaps) {
    // The earlier season must be added before the current one is opened so the window can find it;
    // 2018 gives the 2018/19 season shown in the title.
    AddSeason(PreviousSeason(), 2018);
    auto league = Open(OpenSeason());
    TFicheClassementComparaison& window = Window(*league, 1);
    EXPECT_EQ(window.Matchday(), 2);
    // Team 4 is absent because the previous season's fourth team has another name, so only teams
    // present in both seasons are listed.
    EXPECT_EQ(window.ListedTeams(), (std::vector<int>{1, 2, 3}));
    const QStringList lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(
        QStringLiteral("League table gap of the 2nd matchday, 2019/20 and 2018/19 - ")))
        << lines.at(0).toStdString();
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("2018/19 2019/20 Point gap"))) << text.toStdString();
    // Team 1 dropped from 6 points to 3: gap 3 - 6 = -3; team 1 and team 3 tie on 3 points and
    // goal difference puts team 1 second.
    EXPECT_TRUE(text.contains(QStringLiteral("Team 1 6 (1\u00b0) 3 (2\u00b0) -3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Team 2 3 (2\u00b0) 6 (1\u00b0) +3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Team 3 3 (3\u00b0) 3 (3\u00b0) 0")));
    EXPECT_FALSE(text.contains(QStringLiteral("Team 4")));

    // Matchday 1 of the attack table: goals scored after one matchday.
    window.PopupMenu()->FindItem(TFicheClassementComparaison::AttackItem)->menuItem->trigger();
    window.PopupMenu()
        ->FindItem(TFicheClassementComparaison::MatchdayMenu + 1)
        ->menuItem->trigger();
    EXPECT_EQ(window.Table(), 2);
    EXPECT_EQ(window.Matchday(), 1);
    const TTableGapComparison& comparison = window.Comparison();
    // Matchday 1 attack: team 2 scored 1 this season (1-2 0:1) against 0 last season (1-2 1:0), so
    // the gap is 1 - 0 = 1.
    EXPECT_EQ(comparison.Gap(2, 2, 1), 1);  // 1 goal against none
    EXPECT_EQ(comparison.Gap(1, 2, 1), -1); // none against 1
    EXPECT_EQ(comparison.Gap(3, 2, 1), 0);
    EXPECT_TRUE(Text(window).join('\n').contains(QStringLiteral("Goal gap")));
    EXPECT_TRUE(PageText(window).contains(QStringLiteral("Team 2")));
}

TEST_F(TableGapComparisonTest, WithoutThePreviousSeasonNothingIsListed) {
    // An older season alone is not the previous one.
    AddSeason(PreviousSeason(), 2017);
    auto league = Open(OpenSeason());
    TFicheClassementComparaison& window = Window(*league, 3);
    EXPECT_EQ(window.Table(), 3);
    EXPECT_TRUE(window.ListedTeams().empty());
    EXPECT_TRUE(PageText(window).contains(QStringLiteral("Previous year not found.")));
    const QStringList lines = Text(window);
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Team 1")));
    // A table outside 1-3 opens the league table.
    EXPECT_EQ(Window(*league, 9).Table(), 1);
}

TEST_F(TableGapComparisonTest, OneMatchdayHasNoMatchdayMenu) {
    std::vector<Score> scores{{0, 1}, {1, 0}};
    scores.resize(12, {-1, -1});
    SmallLeague one;
    one.games = RoundRobin(scores);
    one.lastPlayed = 1;
    auto league = Open(one);
    TFicheClassementComparaison& window = Window(*league, 1);
    // With only one matchday played there is nothing to pick, so the matchday submenu is left out
    // and only three popup items remain.
    EXPECT_EQ(window.PopupMenu()->FindItem(TFicheClassementComparaison::MatchdayMenu), nullptr);
    EXPECT_EQ(window.PopupMenu()->Count(), 3);
}

TEST(TableGapText, SignsOfTheGap) {
    // Positive gaps get an explicit plus sign; zero and negatives print as plain integers.
    EXPECT_EQ(TTableGapComparison::GapText(3), "+3");
    EXPECT_EQ(TTableGapComparison::GapText(0), "0");
    EXPECT_EQ(TTableGapComparison::GapText(-2), "-2");
}

} // namespace
} // namespace tabletest
