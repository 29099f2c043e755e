/*
 * Tests the player statistics window's popup menu: team items when a name is found in two teams,
 * switching to the season-wide slot, page items enabled only when their page has data, and falling
 * back to the summary page. Each case first writes players and events into the fixture's open
 * league through the library's exported setters, then opens the window with a page, team and
 * player number. The window keeps the season it gathered when it opened, and toggling a view only
 * repaints that data. Menu items are found by id and triggered directly, so the window's handlers
 * run as they would for a user's click.
 */
#include "WindowFixture.h"

#include "menus/HMIPopupMenu.h"
#include "windows/player/StatistiquesJoueur.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Window = TStatistiquesJoueur;

// The player statistics window over the framework's small league (Olympique
// Lyon beat Málaga 2-1 on matchday 1, Juninho of Lyon scoring at 90+5), with
// the players and events each case writes into the open league.
class PlayerStatisticsPopupTest : public frameworktest::WindowFixture {
protected:
    using Event = void (*)(LeagueHandle, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                           std::int16_t);
    // Calls the SetPlayerName export with team, number in the team, name and position.
    void Player(int team, int player, const char* name, int position) {
        exportOf<void (*)(LeagueHandle, std::int16_t, std::int16_t, const char*, std::uint8_t)>(
            "SetPlayerName")(league_->GetLeagueHandle(), std::int16_t(team), std::int16_t(player),
                             name, std::uint8_t(position));
    }
    // An event of game 1 of matchday 1 (side 1 Lyon, 2 Málaga).
    void Set(const char* setter, int side, int index, int value) {
        // Every setter used here shares this signature; matchday and game are fixed at 1.
        exportOf<Event>(setter)(league_->GetLeagueHandle(), 1, 1, std::int16_t(side),
                                std::int16_t(index), std::int16_t(value));
    }
    // The three parameters are page, team and player number; the returned window is owned by the
    // unique_ptr.
    std::unique_ptr<Window> Open(int page, int team, int player) {
        TParam parameters;
        parameters.count = 3;
        parameters.values = {page, team, player};
        return std::unique_ptr<Window>(
            static_cast<Window*>(CreatePlayerStatisticsWindow(Services(), parameters)));
    }
    // FindItem gives null for an item the menu does not hold.
    static bool Has(const Window& window, int item) {
        return window.PopupMenu()->FindItem(item) != nullptr;
    }
    static void Click(const Window& window, int item) {
        // Triggers the item's QAction, so the window's handler runs without showing the menu.
        window.PopupMenu()->FindItem(item)->menuItem->trigger();
    }
};

TEST_F(PlayerStatisticsPopupTest, ANamesakeInTwoTeamsGivesTeamItemsAndTheSeason) {
    // The name is team 1's player 3 and team 3's player 1, giving two slots.
    Player(1, 3, "Same Name", 4);
    Player(3, 1, "Same Name", 2);
    // Puts player 3 into side 1's first line-up entry, so only the team-1 namesake plays.
    Set("SetFullPlayer", 1, 1, 3);
    auto window = Open(1, 3, 1);
    ASSERT_EQ(window->Season().SlotsFound(), 2);
    // With two slots the menu gains the season item and one item per team, the requested team's
    // being checked.
    for (int item : {100, 101, 102})
        EXPECT_TRUE(Has(*window, item)) << item;
    EXPECT_EQ(window->CurrentSlot(), 2) << "the slot of the requested team";
    EXPECT_TRUE(window->PopupMenu()->IsChecked(102));
    EXPECT_TRUE(window->Titre_Fenetre().startsWith("About Same Name (Bayern) - 2004/05"))
        << window->Titre_Fenetre().toStdString();
    // The slot-2 team has no game on matchday 1, so the matches page is disabled.
    EXPECT_FALSE(window->PopupMenu()->IsEnabled(Window::MatchesItem)) << "no game for Bayern";

    // The season item moves to slot 4, which sums both teams and so has a game.
    Click(*window, Window::SeasonItem);
    EXPECT_EQ(window->CurrentSlot(), 4);
    EXPECT_TRUE(window->PopupMenu()->IsChecked(100));
    EXPECT_FALSE(window->PopupMenu()->IsChecked(102));
    EXPECT_TRUE(window->windowTitle().startsWith("About Same Name (Olympique Lyon, Bayern)"))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(window->PopupMenu()->IsEnabled(Window::MatchesItem)) << "Lyon's game counts";
    Click(*window, Window::MatchesItem);
    EXPECT_EQ(window->Page, 2);
    EXPECT_TRUE(window->windowTitle().startsWith("Matches played by Same Name"));
    EXPECT_TRUE(window->PopupMenu()->IsEnabled(Window::CardsItem));

    // Toggling a view repaints what was gathered: a later edit of the league
    // is not read.
    Set("SetScorerName", 1, 2, 3);
    Set("SetScorerMinute", 1, 2, 30);
    // Clicking the cards item turns ShowCards off and unchecks it.
    Click(*window, Window::CardsItem);
    EXPECT_FALSE(window->ShowCards);
    EXPECT_FALSE(window->PopupMenu()->IsChecked(Window::CardsItem));
    EXPECT_EQ(window->Shown().goalCount, 0);

    // A player of one team has no team items.
    auto single = Open(1, 1, 1);
    EXPECT_FALSE(Has(*single, Window::SeasonItem));
    EXPECT_TRUE(single->Titre_Fenetre().startsWith("About Juninho (Olympique Lyon)"));
    EXPECT_TRUE(single->PopupMenu()->IsEnabled(Window::GoalsItem)) << "his goal at 90+5";
}

TEST_F(PlayerStatisticsPopupTest, PagesWithoutDataFallBackToTheSummary) {
    // Málaga's goalkeeper plays the whole game: no goal of his, two
    // conceded; one mark only.
    Player(2, 1, "Keeper", 1);
    Set("SetFullPlayer", 2, 1, 1);
    // A second scorer entry on side 1 at minute 30 gives the keeper two goals conceded.
    Set("SetScorerName", 1, 2, 3);
    Set("SetScorerMinute", 1, 2, 30);
    // Gives the league a top mark of 10 and a mark count of 11 before the keeper's single mark of
    // 6.
    exportOf<void (*)(LeagueHandle, std::int16_t, std::int16_t)>("SetMarkPlayer")(
        league_->GetLeagueHandle(), 1, 10);
    exportOf<void (*)(LeagueHandle, std::int16_t, std::int16_t)>("SetMarkPlayer")(
        league_->GetLeagueHandle(), 2, 11);
    Set("SetMarkPlayerMatch", 2, 1, 6);

    // Page 5 has no data for this player, so the window opens on page 1 instead.
    auto passes = Open(5, 2, 1);
    EXPECT_EQ(passes->Page, 1) << "no pass: the summary";
    EXPECT_TRUE(passes->PopupMenu()->IsChecked(Window::SummaryItem));
    EXPECT_FALSE(passes->PopupMenu()->IsEnabled(Window::PassesItem));
    // The marks page needs more than one mark; the one mark still shows in the summary's count.
    EXPECT_FALSE(passes->PopupMenu()->IsEnabled(Window::MarksItem)) << "a single mark";
    EXPECT_EQ(passes->Shown().markCount, 1);

    // For a goalkeeper the goals page lists goals conceded, so it is enabled although he scored
    // none.
    ASSERT_TRUE(passes->PopupMenu()->IsEnabled(Window::GoalsItem)) << "goals conceded";
    Click(*passes, Window::GoalsItem);
    EXPECT_EQ(passes->Page, 3);
    EXPECT_TRUE(passes->windowTitle().startsWith("Goals conceded by Keeper (M"))
        << passes->windowTitle().toStdString();
    EXPECT_TRUE(passes->PopupMenu()->IsEnabled(Window::CaptionItem));
    EXPECT_FALSE(passes->PopupMenu()->IsEnabled(Window::CardsItem));
    // Only the summary page can be saved as text.
    EXPECT_FALSE(passes->CanSaveAsText());
    Click(*passes, Window::SummaryItem);
    EXPECT_TRUE(passes->CanSaveAsText());
    EXPECT_EQ(passes->HelpTopic, 2063u);
}

} // namespace
