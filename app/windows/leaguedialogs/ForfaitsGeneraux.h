#pragma once

#include "DlgTemplate.h"
#include "TeamWithdrawals.h"

#include <cstdint>
#include <string>

class QListWidget;
class QPushButton;
class TLanguage;
class TLeagueDataExpanded;

// "General withdrawal": a team's withdrawal from the competition, with the
// score its remaining games are given (or none), the matchday it withdrew
// and the first matchday the withdrawal applies to. It edits a working copy
// of every team's four withdrawal values, one team at a time; Save writes
// all teams back and saves the league file. Excluded teams are not offered.
class TForfaitsGeneraux : public TDlgTemplate {
public:
    TForfaitsGeneraux(QWidget* parent, const TLeagueDialogContext& context);

private:
    void FormCreate(const TLeagueDialogContext& context);
    void ShowTeamWithdrawal();
    void StoreTeamWithdrawal();
    // Clicked is the score list the user picked a row in, other its neighbour.
    void ScoreListClick(QListWidget& clicked, QListWidget& other, std::uint8_t TTeamState::*value);
    void MatchdayListClick();
    void ListBoxEquipesClick();
    void ButtonSaveClick();
    void ButtonCloseClick();
    void SetMatchdayListsEnabled(bool enabled);
    void SetModified();
    TTeamState* CurrentValues();

    const TLanguage& language_;
    TLeagueDataExpanded& league_;
    TTeamWithdrawals withdrawals_;
    int currentTeam_ = 0; // 0 when every team is excluded
    bool loading_ = false;
    bool modified_ = false;
    QListWidget* listBoxEquipes_ = nullptr;
    QListWidget* scoreEquipeAdverse_ = nullptr;
    QListWidget* scoreEquipeForfaitaire_ = nullptr;
    QListWidget* journeeForfait_ = nullptr;
    QListWidget* journeeApplication_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
};
