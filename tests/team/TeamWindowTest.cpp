/*
 * Tests the team statistics window by driving its popup menu and reading back its page, place
 * filter, title, enabled items and animation settings. The window is built by
 * CreateTeamStatisticsWindow on the fixture's services. Each test opens it through Open and lets
 * the unique_ptr close it at scope end. Menu items act through their QActions, as a user's choice
 * would.
 */
#include "WindowFixture.h"

#include "menus/HMIPopupMenu.h"
#include "windows/team/StatistiquesEquipe.h"
#include "windows/team/TeamPageTable.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window over the framework's small league: four teams, matchday 1
// played with a game left without a score, so titles name the matchday and
// the pages that need two matchdays are out of reach.
class TeamWindowTest : public frameworktest::WindowFixture {
protected:
    // Page, rank and team go into the first, fourth and sixth value slots. The factory's result is
    // cast to TStatistiquesEquipe, so it must be one.
    std::unique_ptr<TStatistiquesEquipe> Open(int page, int team, int rank = 1) {
        TParam parameters;
        parameters.count = 6;
        parameters.values = {page, 2, 0, rank, 1, team, 0};
        return std::unique_ptr<TStatistiquesEquipe>(
            static_cast<TStatistiquesEquipe*>(CreateTeamStatisticsWindow(Services(), parameters)));
    }
    // The item must exist in the menu, since FindItem's result is used unchecked.
    static void Click(const TStatistiquesEquipe& window, int item) {
        window.PopupMenu()->FindItem(item)->menuItem->trigger();
    }
    static bool Enabled(const TStatistiquesEquipe& window, int item) {
        return window.PopupMenu()->IsEnabled(item);
    }
};

// Page 2 gives the results title, with the matchday and season after the team's name.
TEST_F(TeamWindowTest, OpensOnItsPageInAllGamesWithTheRunningTitle) {
    const auto window = Open(2, 2);
    EXPECT_EQ(window->Team(), 2);
    EXPECT_EQ(window->Page, 2);
    EXPECT_EQ(window->PlaceFilter, 1) << "the window always opens on all games";
    EXPECT_TRUE(window->PopupMenu()->IsChecked(101));
    const QString title = window->Titre_Fenetre();
    EXPECT_TRUE(
        title.startsWith("Results for " + window->TeamName(2) + " - 1st matchday - 2004/05"))
        << title.toStdString();
    EXPECT_TRUE(window->CanSaveAsText());
    EXPECT_EQ(window->AnimationFrameCount(), 1);

    // One matchday: no streak, progression, ranking progression or point gap.
    for (int item : {102, 106, 110, 200})
        EXPECT_FALSE(Enabled(*window, item)) << item;
    // Item 100 shows page 1 and 101 page 2, as the click below and the checked state on opening
    // bear out.
    for (int item : {100, 101})
        EXPECT_TRUE(Enabled(*window, item)) << item;

    Click(*window, 100);
    EXPECT_EQ(window->Page, 1);
    EXPECT_TRUE(window->PopupMenu()->IsChecked(100));
    EXPECT_FALSE(window->PopupMenu()->IsChecked(101));
    EXPECT_TRUE(window->Titre_Fenetre().startsWith("General information on"));

    // The home item sets the place filter to 2 and adds "at home" to the title. The frame count
    // stays 1.
    Click(*window, TFenetreMDI::PlaceHomeItem);
    EXPECT_EQ(window->PlaceFilter, 2);
    EXPECT_TRUE(window->Titre_Fenetre().contains(window->TeamName(2) + " at home"))
        << window->Titre_Fenetre().toStdString();
    EXPECT_EQ(window->AnimationFrameCount(), 1);
}

// Out-of-range pages, ranks and teams fall back to page 1, rank 1 and a team from 1 to 4. Even
// page 3 falls back to page 1 in this league.
TEST_F(TeamWindowTest, ParametersOutOfRangeOpenASaneWindow) {
    for (const auto& [page, team, rank] : {std::tuple{0, 0, 0}, std::tuple{99, 77, 99},
                                           std::tuple{-5, -1, -3}, std::tuple{3, 5, 5}}) {
        const auto window = Open(page, team, rank);
        EXPECT_GE(window->Team(), 1);
        EXPECT_LE(window->Team(), 4);
        EXPECT_EQ(window->Page, 1) << "page " << page;
        EXPECT_EQ(window->RankShown(), 1);
        EXPECT_FALSE(window->Titre_Fenetre().isEmpty());
    }
    // Values inside the league are kept: team 3 and rank 4 of four.
    const auto window = Open(1, 3, 4);
    EXPECT_EQ(window->Team(), 3);
    EXPECT_EQ(window->RankShown(), 4);
}

// Every page the window opens on names itself before the team.
TEST_F(TeamWindowTest, EveryPagesTitleNamesThePage) {
    // Pages this league cannot show fall back to another page, so only the pages that opened as
    // asked are checked.
    for (int page = 1; page <= TeamPageCount; ++page) {
        const auto window = Open(page, 2);
        if (window->Page != page)
            continue;
        const QString title = window->Titre_Fenetre();
        EXPECT_FALSE(title.startsWith(window->TeamName(2))) << page << ": " << title.toStdString();
    }
    // Page 27 opens and names the referees.
    const auto referees = Open(27, 2);
    ASSERT_EQ(referees->Page, 27);
    EXPECT_TRUE(referees->Titre_Fenetre().startsWith("Referees for " + referees->TeamName(2) +
                                                     " - 1st matchday - 2004/05"))
        << referees->Titre_Fenetre().toStdString();
}

// Turning the caption off lasts only until the next refresh, and showing page 1 turns it back on.
TEST_F(TeamWindowTest, TheViewOptionsComeBackAtEachRefresh) {
    const auto window = Open(2, 1);
    Click(*window, TStatistiquesEquipe::ViewCaptionItem);
    EXPECT_FALSE(window->ViewCaption);
    EXPECT_FALSE(window->PopupMenu()->IsChecked(TStatistiquesEquipe::ViewCaptionItem));
    Click(*window, 100);
    EXPECT_TRUE(window->ViewCaption);
    EXPECT_TRUE(window->PopupMenu()->IsChecked(TStatistiquesEquipe::ViewCaptionItem));
    EXPECT_FALSE(window->PopupMenu()->IsVisible(TStatistiquesEquipe::ViewLocationItem))
        << "the places only on the results page";
}

// Clicking until an item disables finds the bounds: 1 ms when fastest, at least 65535 ms when
// slowest.
TEST_F(TeamWindowTest, TheSpeedItemsStopAtOneAndAt65535Milliseconds) {
    const auto window = Open(1, 1);
    using W = TStatistiquesEquipe;
    while (Enabled(*window, W::SpeedUpItem))
        Click(*window, W::SpeedUpItem);
    EXPECT_EQ(window->AnimationInterval(), 1);
    EXPECT_TRUE(Enabled(*window, W::SlowDownItem));
    while (Enabled(*window, W::SlowDownItem))
        Click(*window, W::SlowDownItem);
    EXPECT_GE(window->AnimationInterval(), 65535);
    EXPECT_TRUE(Enabled(*window, W::SpeedUpItem));
}

} // namespace
