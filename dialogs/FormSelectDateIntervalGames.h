#pragma once

#include "DlgForm.h"

#include <QDate>

class QDateEdit;
class QRadioButton;

// The date interval picker: two dates and the current league or all leagues.
// The two dates are not compared.
class TFormSelectDateIntervalGames : public TDlgForm {
public:
    TFormSelectDateIntervalGames(QWidget* owner, const TLangMgr& langMgr,
                                 const std::string& helpFile, QDate begin, QDate end,
                                 bool allLeagues);

    QDate begin() const;
    QDate end() const;
    bool allLeagues() const;

private:
    QDateEdit* makeDatePicker(const char* name, QDate date);

    QDateEdit* dateTimePickerBegin_;
    QDateEdit* dateTimePickerEnd_;
    QRadioButton* radioButtonLeagueAll_;
};
