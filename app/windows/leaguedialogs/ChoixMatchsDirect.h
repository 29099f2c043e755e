#pragma once

#include "DlgTemplate.h"

#include <vector>

class QListWidget;
class TLeagueDataExpanded;

// The choice of the games of the coming matchday whose scores the user
// follows live. Only games between two teams without a withdrawal are
// offered; a game not offered is never chosen.
class TChoixMatchsDirect : public TDlgTemplate {
public:
    TChoixMatchsDirect(QWidget* parent, const TLeagueDialogContext& context);

    // Lists the offered games of the matchday after the last played one, all
    // checked.
    void FillGames();
    // Game position 1..games per matchday; false after Cancel or outside.
    bool IsGameChosen(int game) const;

    void ButtonOKClick();

private:
    TLeagueDataExpanded& league_;
    QListWidget* checkListBoxGames_ = nullptr;
    // The game position of every list item, in order.
    std::vector<int> listedGames_;
    std::vector<bool> chosen_; // index game - 1
};
