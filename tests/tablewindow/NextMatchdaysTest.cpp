/*
 * Tests the coming-matchdays window, TProchainesJournees, and its TNextMatchdays model on a
 * converted real season and on small round robins. Windows come from the fixture's MakeWindow with
 * the values page, current matchday and count. Page 101 opens the previous results, and any other
 * page opens the matches. The tests check how many matchdays are shown, the titles and headings,
 * first-leg scores, the exempt line, and results collected from earlier season files. GameOf and
 * TeamNamed find a pairing within a matchday and a team number by its stored name.
 */
#include "menus/HMIPopupMenu.h"
#include "TableWindowFixture.h"
#include "windows/table/ProchainesJournees.h"

#include <CodePage.h>

namespace tabletest {
namespace {

class NextMatchdaysTest : public TableWindowTest {
protected:
    TProchainesJournees& Window(TLeagueDataExpanded& league, std::initializer_list<int> values) {
        return static_cast<TProchainesJournees&>(
            MakeWindow(CreateNextMatchdaysWindow, league, values));
    }
    // Searches linearly; returns nullptr when the matchday has no such pairing, so callers either
    // assert on the result or rely on the pairing being there.
    static const TNextMatchdays::Game* GameOf(const TNextMatchdays::Matchday& matchday, int home,
                                              int away) {
        for (const auto& game : matchday.games)
            if (game.home == home && game.away == away)
                return &game;
        return nullptr;
    }
    // Stored names are in the ANSI code page, so they are converted before being compared with the
    // UTF-8 literal. Returns 0 when no team has the name, since team numbers start at 1.
    static int TeamNamed(TLeagueDataExpanded& league, const char* name) {
        for (int team = 1; team <= league.GetNumberTeams(); ++team) {
            std::string stored;
            league.GetTeamName(std::uint8_t(team), stored);
            if (platform::fromAnsi(stored) == QString::fromUtf8(name))
                return team;
        }
        return 0;
    }
};

TEST_F(NextMatchdaysTest, RealSeasonListsTheComingMatchdaysWithPlacesAndFirstLegs) {
    auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(league);
    // Page 100, current matchday 33 and a count of 2 give matchdays 34 and 35 of the 38.
    TProchainesJournees& window = Window(*league, {100, 33, 2});
    const TNextMatchdays& next = window.Next();
    ASSERT_EQ(next.Matchdays().size(), 2u);
    EXPECT_EQ(next.Matchdays()[0].number, 34);
    EXPECT_TRUE(next.IsHomeAndAway());
    EXPECT_TRUE(
        window.Titre_Fenetre().startsWith(QStringLiteral("2 next matchdays - 33rd matchday")));
    EXPECT_EQ(window.Heading(next.Matchdays()[0], false),
              QStringLiteral("34th matchday - Return match"));
    // Matchday 35: Rayo Vallecano at home to Real Madrid, who won the first leg 10-2.
    const int rayo = TeamNamed(*league, "Rayo Vallecano");
    const int madrid = TeamNamed(*league, "Real Madrid");
    const auto& matchday = next.Matchdays()[1];
    const TNextMatchdays::Game* game = GameOf(matchday, rayo, madrid);
    ASSERT_NE(game, nullptr);
    int home = 0;
    int away = 0;
    // The goals come with the coming home team first: Rayo, at home now, scored 2 in the first
    // leg, and Madrid scored 10.
    ASSERT_TRUE(next.FirstLegOf(matchday, *game, home, away));
    EXPECT_EQ(home, 2);
    EXPECT_EQ(away, 10);
    // Places after matchday 33: every team has one.
    for (int team = 1; team <= 20; ++team)
        EXPECT_GE(next.PlaceOf(team), 1);
    // No earlier season in the catalogue: page 101 stays disabled.
    EXPECT_FALSE(window.PopupMenu()->IsEnabled(TProchainesJournees::PreviousResultsPage));
}

TEST_F(NextMatchdaysTest, ShownMatchdaysStopAtTheCalendar) {
    SmallLeague small;
    // Twelve 1-0 scores make every game of the six matchdays played.
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
    auto league = Open(small);
    struct Case {
        int current, count;
        std::size_t shown;
    } cases[] = {{2, 2, 2}, {5, 4, 1}, {6, 2, 0}, {3, 0, 2}}; // 0: settings number 2
    for (const Case& c : cases) {
        TProchainesJournees& window = Window(*league, {100, c.current, c.count});
        EXPECT_EQ(window.Next().Matchdays().size(), c.shown)
            << c.current << "/" << c.count << " of " << window.Next().CalendarDays();
    }
    // At the last matchday the title counts no matchday.
    TProchainesJournees& last = Window(*league, {100, 6, 2});
    EXPECT_TRUE(last.Titre_Fenetre().startsWith(QStringLiteral("0 next matchdays - 6th matchday")))
        << last.Titre_Fenetre().toStdString();
}

// Page 101 is asked for by its number; any other page, such as the menu's
// first integer, opens the matches so that the window is never empty.
TEST_F(NextMatchdaysTest, EveryPageOtherThanThePreviousResultsOpensTheMatches) {
    SmallLeague small;
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
    auto league = Open(small);
    // Numbers below, between and above the two real pages all fall back to the matches page.
    for (int page : {1, 0, 7, 99, 102, -1}) {
        TProchainesJournees& window = Window(*league, {page, 2, 1});
        EXPECT_EQ(window.CurrentPage(), TProchainesJournees::MatchesPage) << page;
        EXPECT_TRUE(window.PopupMenu()->IsChecked(TProchainesJournees::MatchesPage)) << page;
        EXPECT_FALSE(window.PopupMenu()->IsChecked(TProchainesJournees::PreviousResultsPage));
        EXPECT_TRUE(window.Titre_Fenetre().startsWith(
            QStringLiteral("Next matchday: 3rd matchday - 2019/20")))
            << page << ": " << window.Titre_Fenetre().toStdString();
        EXPECT_TRUE(PageText(window).contains(QStringLiteral("3rd matchday - Outward match")))
            << page;
    }
    // Only 101 selects the previous results.
    TProchainesJournees& previous = Window(*league, {101, 2, 1});
    EXPECT_EQ(previous.CurrentPage(), TProchainesJournees::PreviousResultsPage);
    EXPECT_TRUE(previous.PopupMenu()->IsChecked(TProchainesJournees::PreviousResultsPage));
}

// Matchday 4 is a return matchday: 2-1 after 1-2, won 1-2 by team 2, which
// now plays at home; 4-3 after 3-4, which was never played.
TEST_F(NextMatchdaysTest, FirstLegsShowTheComingHomeTeamsGoalsFirstOrNotPlayed) {
    SmallLeague small;
    // Only score 0 (1-2 on matchday 1) and scores 2 to 5 (matchdays 2 and 3) are set. Score 1, the
    // 3-4 game on matchday 1, stays unplayed, as do matchdays 4 to 6.
    std::vector<std::pair<int, int>> scores(12, {-1, -1});
    scores[0] = {1, 2};
    for (int game = 2; game < 6; ++game)
        scores[std::size_t(game)] = {1, 0};
    small.games = RoundRobin(scores);
    auto league = Open(small);
    // Current matchday 3 makes matchday 4, with 2-1 and 4-3, the first one listed.
    TProchainesJournees& window = Window(*league, {100, 3, 1});
    const auto& matchday = window.Next().Matchdays().at(0);
    ASSERT_EQ(matchday.number, 4);
    const TNextMatchdays::Game* played = GameOf(matchday, 2, 1);
    const TNextMatchdays::Game* unplayed = GameOf(matchday, 4, 3);
    ASSERT_TRUE(played && unplayed);
    // Team 2, at home now, won the first leg 2-1 seen from its side, so its 2 fills the left
    // column.
    EXPECT_EQ(window.FirstLegColumns(matchday, *played),
              std::make_pair(QStringLiteral(" (2 "), QStringLiteral("- 1)")));
    EXPECT_EQ(window.FirstLegColumns(matchday, *unplayed),
              std::make_pair(QStringLiteral("not played"), QString()));
}

TEST_F(NextMatchdaysTest, TeamsOutOfTheLeagueAndTheOddTeamGoOnTheExemptLine) {
    SmallLeague small;
    std::vector<std::pair<int, int>> scores(12, {-1, -1});
    // Only matchday 1 is played; current matchday 1 then lists matchday 2 with 1-3 and 2-4.
    scores[0] = scores[1] = {1, 0};
    small.games = RoundRobin(scores);
    small.withdrawals = {{2, 254, 0, 0, 0}};
    auto league = Open(small);
    TProchainesJournees& window = Window(*league, {100, 1, 1});
    const auto& matchday = window.Next().Matchdays().at(0);
    // Matchday 2: 1-3 is listed, 2-4 is not; the excluded team, out from the
    // start, is named with the withdrawal text.
    EXPECT_TRUE(window.Next().IsListed(*GameOf(matchday, 1, 3)));
    EXPECT_FALSE(window.Next().IsListed(*GameOf(matchday, 2, 4)));
    // With team 2 out, team 4 has no opponent on matchday 2 and is the one named exempt.
    EXPECT_EQ(window.ExemptEntries(matchday), QStringLiteral("Team 4 (Whithdrawal of Team 2)"));
}

TEST_F(NextMatchdaysTest, EarlierSeasonsGiveTheirResultsBetweenTheSameHomeAndAwayTeams) {
    // Two earlier seasons: 1-2 played 2-0, then 1-1; an unplayed game tells nothing.
    SmallLeague first;
    first.games = RoundRobin({{2, 0}, {1, 1}});
    SmallLeague second;
    second.games = RoundRobin({{1, 1}, {-1, -1}});
    SmallLeague coming;
    coming.games = RoundRobin(std::vector<std::pair<int, int>>(12, {-1, -1}));
    std::vector<std::string> files;
    // Each earlier league is saved and its data file name kept for CollectPreviousResults to read.
    for (SmallLeague* earlier : {&first, &second}) {
        auto league = Open(*earlier);
        std::string file;
        league->GetDataFileName(file);
        files.push_back(file);
    }
    auto league = Open(coming);
    TNextMatchdays next;
    next.Compute(*league, 0, 1);
    next.CollectPreviousResults(files);
    ASSERT_TRUE(next.HasPreviousResults());
    const auto& games = next.Matchdays().at(0).games;
    const TNextMatchdays::Game* onetwo = GameOf(next.Matchdays()[0], 1, 2);
    ASSERT_NE(onetwo, nullptr);
    // 1-2 was played in both earlier seasons (2-0, then 1-1), so it has two results in season
    // order.
    ASSERT_EQ(onetwo->previous.size(), 2u);
    EXPECT_EQ(onetwo->previous[0].homeGoals, 2);
    EXPECT_EQ(onetwo->previous[1].homeGoals, 1);
    EXPECT_EQ(onetwo->previous[1].matchday, 1);
    // 3-4: 1-1 once, unplayed the second time.
    const TNextMatchdays::Game* threefour = GameOf(next.Matchdays()[0], 3, 4);
    ASSERT_NE(threefour, nullptr);
    // 3-4 was 1-1 in the first season and unplayed in the second, which adds nothing.
    EXPECT_EQ(threefour->previous.size(), 1u);
    // Matchday 1 of four teams holds two games.
    EXPECT_EQ(games.size(), 2u);
}

} // namespace
} // namespace tabletest
