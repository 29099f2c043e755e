#pragma once

#include "DlgTemplate.h"
#include "LeagueDialogContext.h"
#include "PairGames.h"

#include <cstdint>

class QComboBox;
class QLabel;

// The common part of the dialogs about the two games between two teams of
// the open league: a combo box of the teams for each side beside the home
// and away pictures, and one row per game (outward: team 1 at home, return:
// team 2 at home) with its matchday and its date. Each dialog adds its own
// buttons below or beside the rows.
class TTeamPairDialog : public TDlgTemplate {
public:
    // The texts of one dialog, by number.
    struct Texts {
        std::int32_t caption;
        std::int32_t team1;
        std::int32_t team2;
        std::int32_t outward;
        std::int32_t comeback;
        std::int32_t matchday; // "%s matchday"
        std::int32_t sameTeam;
    };

    // The row height of the team lists, which the blazons fit.
    static constexpr int TeamRowHeight = 17;

protected:
    TTeamPairDialog(QWidget* parent, const TLeagueDialogContext& context, const QSize& clientSize,
                    const Texts& texts);

    // Run whenever either team changes; the derived dialog also runs it once
    // its own controls exist.
    virtual void UpdateGames() = 0;
    // Searches the games of the chosen pair and shows them; a game the
    // calendar lacks shows nothing. With the same team in both boxes the
    // error box is shown and false answered; games and rows stay as they
    // were.
    bool SearchGames();
    // The teams chosen in the boxes (0 when a box has no row).
    int ChosenTeam1() const;
    int ChosenTeam2() const;
    bool SameTeamChosen() const;
    // Selects these rows without running UpdateGames.
    void ChooseRows(int row1, int row2);

    QComboBox* ComboBoxEquipe1() const { return comboTeam1_; }
    QComboBox* ComboBoxEquipe2() const { return comboTeam2_; }
    QImage ResourceBitmap(int number) const;

    // A copy: the caller's context may be a temporary.
    const TLeagueDialogContext context_;
    // The pair of the last search and its games.
    int team1_ = 0;
    int team2_ = 0;
    TPairGames games_;

private:
    QComboBox* AddTeamList(const char* name, const QRect& place);
    QLabel* AddLabel(const char* name, const QRect& place, std::int32_t text = 0);
    void ShowGame(const TCalendarPlace& place, QLabel* matchday, QLabel* date) const;

    Texts texts_;
    QComboBox* comboTeam1_ = nullptr;
    QComboBox* comboTeam2_ = nullptr;
    QLabel* labelOutwardDay_ = nullptr;
    QLabel* labelOutwardDate_ = nullptr;
    QLabel* labelComebackDay_ = nullptr;
    QLabel* labelComebackDate_ = nullptr;
};
