/*
 * Builds the league edit-mode dialog: a title, four radio buttons for modes 1 to 4, the
 * expert-mode check box and a Next/Cancel/Help row. The constructor enables each mode from a bit
 * mask. It then checks the requested mode, or the first enabled one, and turns Next off when no
 * mode is enabled. The expert check box drives setExpertLayout, which hides modes 2 and 4 and
 * moves a hidden choice to mode 3. choice() and expertMode() read the result back.
 */
#include "FormEditLeague.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t captionText = 17053;
constexpr int32_t titleText = 17054;
constexpr int32_t expertModeText = 17068;
constexpr int32_t nextText = 17058;
constexpr int32_t cancelText = 63;
constexpr int32_t helpContext = 1020;

// The radio buttons top to bottom, with their mode: the empty league (mode 3)
// is listed last, after the XML file (mode 4).
struct ModeRow {
    const char* name;
    int32_t textId;
    int mode;
};
constexpr ModeRow rows[] = {
    {"RadioButtonSelect1", 17055, 1},
    {"RadioButtonSelect2", 17056, 2},
    {"RadioButtonSelect3", 17065, 4},
    {"RadioButtonSelect4", 17057, 3},
};

constexpr int modeCount = 4;
// Modes 2 and 4 are for experts; without expert mode they become mode 3.
constexpr int plainMode = 3;
bool expertOnly(int mode) {
    return mode == 2 || mode == 4;
}

} // namespace

TFormEditLeague::TFormEditLeague(QWidget* owner, const TLangMgr& langMgr,
                                 const std::string& helpFile, uint16_t enabledModes,
                                 bool expertMode, uint16_t choice)
    : TDlgForm(owner, langMgr, "TFormEditLeague"), checkBoxExpertMode_(new QCheckBox(this)) {
    setWindowTitle(text(captionText));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(text(titleText), this);
    title->setObjectName(QStringLiteral("LabelTitle"));
    layout->addWidget(title);
    for (const ModeRow& row : rows) {
        auto* button = new QRadioButton(text(row.textId), this);
        button->setObjectName(QString::fromLatin1(row.name));
        // Mode m reads bit m - 1 of the mask: with enabledModes 0b0101, modes 1 and 3 are enabled
        // and modes 2 and 4 are greyed.
        button->setEnabled((enabledModes >> (row.mode - 1)) & 1);
        // Buttons are stored by mode, not by row, so modeButton(3) is the fourth row on screen.
        modeButtons_[std::size_t(row.mode - 1)] = button;
        layout->addWidget(button);
    }
    checkBoxExpertMode_->setObjectName(QStringLiteral("TntCheckBoxExpertMode"));
    checkBoxExpertMode_->setText(text(expertModeText));
    checkBoxExpertMode_->setChecked(expertMode);
    layout->addWidget(checkBoxExpertMode_);

    QHBoxLayout* buttons = makeOkCancelRow(nextText, cancelText);
    buttons->addWidget(makeHelpButton(helpFile, helpContext));
    layout->addLayout(buttons);

    // A choice of 0 or above 4 falls back to mode 1. If that mode is disabled, the first enabled
    // mode is taken: choice 2 with mask 0b1100 scans 1 and 2, both off, and settles on 3.
    int start = choice == 0 || choice > modeCount ? 1 : choice;
    if (!modeButton(start)->isEnabled()) {
        start = 0;
        for (int mode = 1; mode <= modeCount && start == 0; ++mode)
            if (modeButton(mode)->isEnabled())
                start = mode;
    }
    // The OK button is found by object name, so this relies on makeOkCancelRow naming it
    // "ButtonOK". With no enabled mode, Next is off while mode 1 is still checked.
    findChild<QPushButton*>(QStringLiteral("ButtonOK"))->setEnabled(start != 0);
    modeButton(start == 0 ? 1 : start)->setChecked(true);

    // Applied once for the starting state, then on each toggle. refitSize follows the toggle
    // because two buttons appear or vanish.
    setExpertLayout(expertMode);
    connect(checkBoxExpertMode_, &QCheckBox::toggled, this, [this](bool expert) {
        setExpertLayout(expert);
        refitSize();
    });
}

void TFormEditLeague::setExpertLayout(bool expert) {
    // Moving off mode 2 or 4 before hiding them keeps a hidden button from staying checked, which
    // choice() would otherwise still report.
    if (!expert && expertOnly(choice()))
        modeButton(plainMode)->setChecked(true);
    for (int mode = 1; mode <= modeCount; ++mode)
        if (expertOnly(mode))
            modeButton(mode)->setVisible(expert);
}

// Returns the first checked mode in 1 to 4, or 0 when no button is checked.
uint16_t TFormEditLeague::choice() const {
    for (int mode = 1; mode <= modeCount; ++mode)
        if (modeButton(mode)->isChecked())
            return uint16_t(mode);
    return 0;
}

bool TFormEditLeague::expertMode() const {
    return checkBoxExpertMode_->isChecked();
}
