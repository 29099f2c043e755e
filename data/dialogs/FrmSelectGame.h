#pragma once

#include "DlgForm.h"
#include "LeagueDataTemplate.h"

#include <cstdint>
#include <QPixmap>
#include <vector>

class QComboBox;
class QPushButton;

// The teams the game picker answers as home and away side.
extern std::int16_t ChosenHomeTeam;
extern std::int16_t ChosenAwayTeam;

// The game picker: two different teams of a league as the home and the away
// side of a game. It only reads the league.
class TFormSelectGame : public TDlgForm {
public:
    explicit TFormSelectGame(QWidget* owner);

    // Off: only the teams still in the league are offered.
    void SetAllTeams(bool allTeams) { allTeams_ = allTeams; }
    void SetLeague(data::TLeagueDataTemplate* league);

    void accept() override;

private:
    void UpdateSelectButton();

    data::TLeagueDataTemplate* league_ = nullptr;
    std::vector<QPixmap> pictures_;
    bool allTeams_ = true;
    QComboBox* comboBoxHome_ = nullptr;
    QComboBox* comboBoxAway_ = nullptr;
    QPushButton* buttonSelect_ = nullptr;
};
