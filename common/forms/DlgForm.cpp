/*
 * Supplies the frame every dialog of the library builds on: captions come through the language
 * manager, and buttons are wired to accept, reject or the help page. Once a form has built its
 * controls, runModal sizes, centres and shows the box.
 */
#include "DlgForm.h"

#include "FileName.h"
#include "HelpPage.h"
#include "LangMgr.h"
#include "TitleFit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int fontPointSize = 8;
// Language text id of the Help button's caption.
constexpr int helpButtonText = 70;

} // namespace

TDlgForm::TDlgForm(QWidget* owner, const TLangMgr& langMgr, const char* name)
    : QDialog(owner), langMgr_(langMgr) {
    setObjectName(QString::fromLatin1(name));
    setFont(QFont(QStringLiteral("Tahoma"), fontPointSize));
}

int TDlgForm::runModal() {
    // Sizing comes first, because the centring below uses the final rectangle.
    refitSize();
    // rect() starts at 0,0, so a 400 by 300 box on an area centred at (959,519) moves to
    // (760,370).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    return exec();
}

void TDlgForm::refitSize() {
    // Activating first makes sizeHint count controls that changed since the last layout pass.
    if (layout())
        layout()->activate();
    QSize size = sizeHint();
    size.setWidth(std::max(size.width(), TitleBarWidth(windowTitle())));
    setFixedSize(size);
}

QString TDlgForm::text(int32_t id) const {
    return langMgr_.GetString(id);
}

QPushButton* TDlgForm::makeButton(const char* name, int32_t textId) {
    auto* button = new QPushButton(text(textId), this);
    button->setObjectName(QString::fromLatin1(name));
    // Off so that a focused button cannot take Enter from the row's default OK button.
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* TDlgForm::makeOkCancelRow(int32_t okText, int32_t cancelText, const char* okName) {
    QPushButton* ok = makeButton(okName, okText);
    QPushButton* cancel = makeButton("ButtonCancel", cancelText);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QPushButton* TDlgForm::makeHelpButton(const std::string& helpFile, int32_t context) {
    QPushButton* button = makeButton("ButtonHelp", helpButtonText);
    button->setVisible(!helpFile.empty());
    // helpFile is captured by copy, so the button still works after the caller's string is gone.
    connect(button, &QPushButton::clicked, this, [this, helpFile, context] {
        OpenHelpPage(langMgr_, platform::fromFileName(helpFile), context);
    });
    return button;
}
