#pragma once

#include "DlgForm.h"
#include "LeagueDataTemplate.h"

#include <cstdint>
#include <QPixmap>
#include <vector>

class QListWidget;
class QPushButton;

// The team the team picker answers: the caller sets it before showing the
// picker, Select overwrites it.
extern std::int16_t ChosenTeam;

// The team picker: the selectable teams of a league by name, with their
// blazons. It only reads the league.
class TFormTeamList : public TDlgForm {
public:
    explicit TFormTeamList(QWidget* owner);

    void SetLeague(data::TLeagueDataTemplate* league);
    // A team whose flag is cleared is not listed.
    void SetTeamSelectable(int team, bool selectable);
    void FillTeams();

    void accept() override;

private:
    data::TLeagueDataTemplate* league_ = nullptr;
    std::vector<QPixmap> pictures_;
    std::vector<bool> selectable_;
    QListWidget* listBoxTeams_ = nullptr;
    QPushButton* buttonSelect_ = nullptr;
};
