/*
 * Lays out the base of the hint dialogs: a white panel with a picture and a text column that
 * subclasses fill, then a row with the check box, a stretch and the buttons that subclasses add
 * through addButton. makeHintLabel gives a fixed-width, word-wrapping label, and showChecked reads
 * the check box back.
 */
#include "HintForm.h"

#include "ResourcePicture.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int hintPicture = 271;
constexpr int hintTextWidth = 320;

} // namespace

THintForm::THintForm(QWidget* owner, const TLangMgr& langMgr, const char* name, bool checked)
    : TDlgForm(owner, langMgr, name), textColumn_(new QVBoxLayout), buttonRow_(new QHBoxLayout),
      checkBoxShow_(new QCheckBox(this)) {
    // Shows a title bar without the usual window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("PictureHint"));
    picture->setPixmap(loadTransparentResourceBitmap(hintPicture));
    picture->setAlignment(Qt::AlignTop);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(picture);
    panelLayout->addLayout(textColumn_, 1);

    checkBoxShow_->setObjectName(QStringLiteral("CheckBoxShow"));
    checkBoxShow_->setChecked(checked);
    // The check box sits at 0 and the stretch at 1, so buttons added later line up on the right.
    buttonRow_->insertWidget(0, checkBoxShow_);
    buttonRow_->insertStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttonRow_);
}

QLabel* THintForm::makeHintLabel() {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("LabelHint"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // A fixed width also fixes maximumWidth, which FormHintDay measures tip heights against.
    label->setFixedWidth(hintTextWidth);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    textColumn_->addWidget(label, 1);
    return label;
}

void THintForm::addButton(QPushButton* button) {
    // Widens each button by two average characters: a 75-pixel hint with 6-pixel characters gives
    // 87.
    button->setMinimumWidth(button->sizeHint().width() +
                            2 * button->fontMetrics().averageCharWidth());
    buttonRow_->addWidget(button);
}

bool THintForm::showChecked() const {
    return checkBoxShow_->isChecked();
}
