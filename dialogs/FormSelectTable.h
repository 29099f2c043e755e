#pragma once

#include "DlgForm.h"
#include "TableSelection.h"

#include <functional>

class QComboBox;
class QRadioButton;

// The league table selection: table kind, venue and the span of matchdays.
// Every choice sets the six values at once (TTableSelection).
class TFormSelectTable : public TDlgForm {
public:
    // `givenCount` only preselects the N of the last-N choice.
    TFormSelectTable(QWidget* owner, const TLangMgr& langMgr, const std::string& helpFile,
                     int numberOfMatchdays, int lastPlayedMatchday, int givenCount);

    const TTableValues& values() const { return selection_.values(); }

private:
    QWidget* makeTablesGroup();
    QWidget* makeVenueGroup();
    QWidget* makeMatchdaysGroup();
    QRadioButton* makeChoice(const char* name, const QString& caption,
                             std::function<void()> choose);
    void fillOrdinals(QComboBox* list, int count);
    void enableLists(bool lastN, bool period);
    void choosePeriod();
    void endChanged();

    TTableSelection selection_;
    QComboBox* comboBoxXDernieresJournees_ = nullptr;
    QComboBox* comboBoxPeriodeDebut_ = nullptr;
    QComboBox* comboBoxPeriodeFin_ = nullptr;
};
