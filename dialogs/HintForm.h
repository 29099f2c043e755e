#pragma once

#include "DlgForm.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;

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
    // Adds a button to the row, a character wider on each side than its
    // style makes it: some fonts draw their last letter past the width the
    // style counts, and the button's frame then cuts it.
    void addButton(QPushButton* button);
    QBoxLayout* textColumn() const { return textColumn_; }
    QCheckBox* checkBoxShow() const { return checkBoxShow_; }

private:
    QBoxLayout* textColumn_;
    QBoxLayout* buttonRow_;
    QCheckBox* checkBoxShow_;
};
