#pragma once

#include "DlgForm.h"

class QBoxLayout;
class QCheckBox;
class QLabel;

// Base of the two hint boxes: a white panel with the hint picture and a
// column of texts, the check box `CheckBoxShow` and a row of buttons; no
// close box in the title bar, so the box closes through its buttons.
class THintForm : public TDlgForm {
public:
    bool showChecked() const;

protected:
    THintForm(QWidget* owner, const TLangMgr& langMgr, const char* name, bool checked);

    // The word-wrapped hint label `LabelHint`, placed in the text column.
    QLabel* makeHintLabel();
    QBoxLayout* textColumn() const { return textColumn_; }
    QBoxLayout* buttonRow() const { return buttonRow_; }
    QCheckBox* checkBoxShow() const { return checkBoxShow_; }

private:
    QBoxLayout* textColumn_;
    QBoxLayout* buttonRow_;
    QCheckBox* checkBoxShow_;
};
