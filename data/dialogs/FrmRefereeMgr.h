#pragma once

#include "DlgForm.h"
#include "LeagueDataTemplate.h"

#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

// Adds a referee to the league it is given, whose name the league does not
// hold yet. OK only when the referee was written.
class TFormRefereeMgr : public TDlgForm {
public:
    explicit TFormRefereeMgr(QWidget* owner);

    void SetLeague(data::TLeagueDataTemplate* league);

    void accept() override;

private:
    void EditNameChange();

    data::TLeagueDataTemplate* league_ = nullptr;
    std::vector<std::string> names_;
    QLineEdit* editName_ = nullptr;
    QPushButton* buttonAdd_ = nullptr;
};
