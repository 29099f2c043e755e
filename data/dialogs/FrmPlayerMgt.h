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
    // Edits that player (position 1 to 4) instead of adding one.
    void SetPlayer(const std::string& name, std::uint8_t position);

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
