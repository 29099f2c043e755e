#pragma once

#include "DlgTemplate.h"

#include <cstdint>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class TLanguage;
class TLeagueDataExpanded;

// "Penalty/bonus points": the points each team of the open league starts
// with, negative for a penalty, positive for a bonus. The dialog edits a
// working copy, one team at a time, and writes every team's value to the
// league and saves its file when Save is pressed.
class TPointsPenaliteBonus : public TDlgTemplate {
public:
    TPointsPenaliteBonus(QWidget* parent, const TLeagueDialogContext& context);

    // The selected team becomes the edited one once the field's number is
    // kept; a refused number keeps the edited team selected.
    void ListBoxEquipesClick();
    void EditPointsChange();
    void ButtonSaveClick();
    // With unsaved changes, closes only when the user confirms.
    void ButtonCloseClick();

private:
    void LoadTexts();
    void ShowTeamPoints();
    // Keeps the field's number as the edited team's value; a text that is not
    // a number of the stored range is refused with an error box.
    bool ReadPoints();
    // False, told to the user, when the number is refused or the file is not
    // saved.
    bool SavePoints();
    // The points of every team as the league holds them now.
    std::vector<std::int8_t> LeaguePoints() const;
    void WritePoints(const std::vector<std::int8_t>& points);

    const TLanguage& language_;
    TLeagueDataExpanded& league_;
    std::vector<std::int8_t> points_; // team n at position n - 1
    int currentTeam_ = 1;
    bool loading_ = false;
    bool modified_ = false;
    QListWidget* listBoxEquipes_ = nullptr;
    QLineEdit* editPoints_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
};
