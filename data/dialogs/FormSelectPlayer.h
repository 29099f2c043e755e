#pragma once

#include "DlgForm.h"
#include "WorkLeague.h"

#include <array>
#include <cstdint>
#include <QPixmap>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// What the player picker answers: the shown names of the chosen team and
// player as 8-bit texts, and 1 in PlayerChosen after Select.
extern std::string ChosenTeamName;
extern std::string ChosenPlayerName;
extern std::uint16_t PlayerChosen;

// The player picker: a team, then one of its players. It shows the league as
// last saved, from a league object of its own.
class TFrmSelectPlayer : public TDlgForm {
public:
    explicit TFrmSelectPlayer(QWidget* owner);

    // Nothing more happens for a handle that is not an open league.
    void SetLeague(std::uint32_t handle);

    void accept() override;

private:
    void FillTeams();
    void FillPlayers();

    TWorkLeague league_;
    std::vector<QPixmap> pictures_;
    std::array<QPixmap, 4> jobPictures_;
    QListWidget* listBoxTeams_ = nullptr;
    QListWidget* listBoxPlayers_ = nullptr;
    QPushButton* buttonSelect_ = nullptr;
};
