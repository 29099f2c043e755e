#pragma once

#include "DlgTemplate.h"

#include <string>

class QListWidget;
class QPushButton;
class TLeagueDataExpanded;
class TTeamDropList;

// "Expulsions": the teams of the open league in two lists, those taking
// part and those excluded from the competition. The user drags teams from
// one list to the other; Save writes every team's state and saves the
// league file. Save stays enabled while there are unsaved moves.
class TExpulsions : public TDlgTemplate {
public:
    TExpulsions(QWidget* parent, const TLeagueDialogContext& context);

    // What a drop does: the source list's selected row moves into the target
    // list, which sorts it in; with no row selected nothing moves. Either
    // way Save is enabled.
    void ListDragDrop(QListWidget& source, QListWidget& target);

private:
    void FormCreate(const TLeagueDialogContext& context);
    void ButtonSaveClick();
    void ButtonCloseClick();

    const TLanguage& language_;
    TLeagueDataExpanded& league_;
    TTeamDropList* listBoxEquipes_ = nullptr;
    TTeamDropList* listBoxExpulses_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
};
