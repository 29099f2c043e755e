#pragma once

#include "DlgForm.h"
#include "LeagueDataTemplate.h"

#include <array>
#include <cstdint>
#include <QPixmap>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

// "Transfer a player": copies a player of another team into the target team
// of the league it is given; the source team keeps him. OK only when the
// player was written.
class TFormPlayerMove : public TDlgForm {
public:
    explicit TFormPlayerMove(QWidget* owner);

    void SetLeague(data::TLeagueDataTemplate* league, std::int16_t targetTeam);

    void accept() override;

private:
    void FillTeams();
    void FillPlayers();
    std::int16_t TeamOfRow(int row) const;

    data::TLeagueDataTemplate* league_ = nullptr;
    std::int16_t target_ = 0;
    std::vector<std::string> targetNames_;
    std::vector<QPixmap> pictures_;
    std::array<QPixmap, 4> jobPictures_;
    QComboBox* comboBoxTeams_ = nullptr;
    QListWidget* listBoxPlayers_ = nullptr;
    QPushButton* buttonMove_ = nullptr;
};
