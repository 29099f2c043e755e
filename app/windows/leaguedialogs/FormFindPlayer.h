#pragma once

#include "DlgTemplate.h"

#include <QString>

#include <string>

class QComboBox;
class QListWidget;
class QObject;
class QPushButton;
class TLeagueDataExpanded;

// The find-a-player dialog: one sorted list of the distinct player names of
// the open league; Find lists the teams in which a player of the chosen name
// is registered, View (OK) hands back the name and the selected team, Close
// (Cancel) hands back empty texts.
class TFormFindPlayer : public TDlgTemplate {
public:
    // The choice, in the league's Windows-1252 texts of at most 255 bytes.
    struct TResult {
        std::string player;
        std::string team;
    };

    // Keeps the context's league, not the context itself.
    TFormFindPlayer(QWidget* parent, const TLeagueDialogContext& context);

    // Fills the player list, telling the window its progress by message 1030
    // (wParam done, lParam total; 0, 0 at the end); a null window hears
    // nothing. Called once before the dialog is shown.
    void FillPlayerNames(QObject* window);
    // Where View and Close put the choice; none by default.
    void SetResult(TResult* result);

    // The teams of the selected name, the first one selected; enables View
    // when there is one.
    void ButtonFindClick();
    // Another name: View waits for the next search.
    void ComboBoxPlayerNameChange();
    void ButtonViewClick();
    void ButtonCloseClick();

private:
    const TLeagueDataExpanded& league_;
    TResult* result_ = nullptr;
    QComboBox* comboBoxPlayerName_ = nullptr;
    QPushButton* buttonFind_ = nullptr;
    QListWidget* listBoxTeams_ = nullptr;
    QPushButton* buttonView_ = nullptr;
};
