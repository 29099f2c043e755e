#pragma once

#include "TeamPairDialog.h"

class QPushButton;

// "Reverse a match": shows the two games between two teams of the open
// league and exchanges their home and away sides in one step, saving the
// league file at once. A second press swaps them back. Only a pair whose
// two games are both in the calendar and both still to be played can be
// swapped.
class TInverserRencontre : public TTeamPairDialog {
public:
    TInverserRencontre(QWidget* parent, const TLeagueDialogContext& context);

    void ButtonSwapClick();

protected:
    void UpdateGames() override;

private:
    bool CanSwap();

    QPushButton* buttonSwap_ = nullptr;
};
