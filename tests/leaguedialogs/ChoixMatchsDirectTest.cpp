/*
 * Checks the dialog that picks which games of the live matchday to follow. FillGames lists the
 * games with their check marks, ButtonOKClick or reject ends the dialog, and IsGameChosen then
 * answers by game position. The fixture opens a four-team league from the shared team-pair setup
 * and can clear the withdrawal of team 4.
 */
#include "windows/leaguedialogs/ChoixMatchsDirect.h"
#include "TeamPairLeague.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using leaguedialogstest::TeamPairLeague;

// Matchday 1 is played; matchday 2 is 1: Ajax - Olympique Lyon,
// 2: Málaga - Bayern. Ajax withdraws from matchday 5 on.
class ChoiceOfLiveGames : public TeamPairLeague {
protected:
    static QListWidget& Games(const QDialog& dialog) {
        return *dialog.findChild<QListWidget*>(QStringLiteral("CheckListBoxGames"));
    }
    // Team 4's withdrawal is what hides game 1; ReloadTeamStates follows SetWithdrawal, as it does
    // in every test here, before the dialog reads the states.
    void RemoveAjaxWithdrawal() {
        league_->SetWithdrawal(4, TTeamState::None, 0, 0, 0);
        league_->ReloadTeamStates();
    }
};

TEST_F(ChoiceOfLiveGames, ListsOnlyGamesWithoutWithdrawnTeamAllChecked) {
    OpenLeague();
    TChoixMatchsDirect dialog(nullptr, *context_);
    dialog.FillGames();
    QListWidget& games = Games(dialog);
    ASSERT_EQ(games.count(), 1);
    EXPECT_EQ(games.item(0)->text(), QStringLiteral("Málaga - Bayern"));
    EXPECT_EQ(games.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.windowTitle(),
              QStringLiteral("Matches for which results will be entered as they come in"));

    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), 1);
    // The withdrawal starts at a later matchday, yet game 1 is left out of the list and is not
    // chosen.
    EXPECT_FALSE(dialog.IsGameChosen(1)); // Ajax's withdrawal lies ahead, yet it counts
    EXPECT_TRUE(dialog.IsGameChosen(2));
    // Positions 0 and 3 lie outside the two games and are never chosen.
    EXPECT_FALSE(dialog.IsGameChosen(0));
    EXPECT_FALSE(dialog.IsGameChosen(3));
}

TEST_F(ChoiceOfLiveGames, MapsTheCheckMarksBackToTheGamePositions) {
    struct Case {
        std::vector<Qt::CheckState> marks;
        bool game1;
        bool game2;
    };
    const Case cases[] = {
        {{Qt::Unchecked, Qt::Checked}, false, true},
        {{Qt::Checked, Qt::Unchecked}, true, false},
        {{Qt::Unchecked, Qt::Unchecked}, false, false},
    };
    OpenLeague();
    RemoveAjaxWithdrawal();
    for (const Case& c : cases) {
        TChoixMatchsDirect dialog(nullptr, *context_);
        dialog.FillGames();
        QListWidget& games = Games(dialog);
        ASSERT_EQ(games.count(), 2);
        EXPECT_EQ(games.item(0)->text(), QStringLiteral("Ajax - Olympique Lyon"));
        // Once both games are listed, row 0 holds game 1 and row 1 holds game 2, so each mark maps
        // to the game of the same order.
        for (int row = 0; row < 2; ++row)
            games.item(row)->setCheckState(c.marks[std::size_t(row)]);
        dialog.ButtonOKClick();
        EXPECT_EQ(dialog.IsGameChosen(1), c.game1);
        EXPECT_EQ(dialog.IsGameChosen(2), c.game2);
    }
}

TEST_F(ChoiceOfLiveGames, CancelChoosesNothing) {
    OpenLeague();
    TChoixMatchsDirect dialog(nullptr, *context_);
    dialog.FillGames();
    // reject ends with result 2 and chooses nothing, although the listed game was checked.
    dialog.reject();
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_FALSE(dialog.IsGameChosen(2));
}

} // namespace
