#pragma once

#include "DlgForm.h"

#include <QStringList>

class QListWidget;

// The matchday picker: a list of matchdays, OK or a double click takes the
// selected line.
class TFormNumDay : public TDlgForm {
public:
    // `selected` is the 1-based line selected at first, 0 for none.
    TFormNumDay(QWidget* owner, const TLangMgr& langMgr, int32_t titleTextId,
                const QStringList& lines, int selected);

    // The 1-based position of the selected line, 0 when none is selected.
    int selectedPosition() const;

private:
    QListWidget* listBoxDays_;
};
