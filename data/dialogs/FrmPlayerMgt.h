#pragma once

#include "DlgForm.h"
#include "LeagueDataTemplate.h"

#include <array>
#include <cstdint>
#include <QPixmap>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

// Adds a player to a team of the league it is given, or edits the name and
// position of one. OK only when the player was written.
class TFormPlayerMgt : public TDlgForm {
public:
    explicit TFormPlayerMgt(QWidget* owner);

    void SetLeague(data::TLeagueDataTemplate* league, std::int16_t team);
    // Edits the team's player of that entry instead of adding one: a team
    // may hold two players of one name, so the entry, not the name, says
    // which.
    void SetPlayer(std::int16_t player);

    void accept() override;

private:
    void UpdateAddButton();

    data::TLeagueDataTemplate* league_ = nullptr;
    std::int16_t team_ = 0;
    std::int16_t player_ = -1;
    std::vector<std::string> names_;
    std::array<QPixmap, 4> jobPictures_;
    bool adding_ = true;
    std::string formerName_;
    std::uint8_t formerPosition_ = 0;
    QLineEdit* editName_ = nullptr;
    QListWidget* listBoxPlayersJob_ = nullptr;
    QPushButton* buttonAdd_ = nullptr;
};
