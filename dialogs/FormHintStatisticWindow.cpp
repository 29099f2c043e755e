/*
 * Builds the statistics-window hint on THintForm: a fixed hint text, the check box set from
 * dontShowAgain and read back through showChecked, and a Close button that accepts the dialog.
 */
#include "FormHintStatisticWindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int32_t captionText = 56000;
constexpr int32_t dontShowText = 56001;
constexpr int32_t closeText = 56002;
constexpr int32_t hintText = 56003;

} // namespace

TFormHintStatisticWindow::TFormHintStatisticWindow(QWidget* owner, const TLangMgr& langMgr,
                                                   bool dontShowAgain)
    : THintForm(owner, langMgr, "TFormHintStatisticWindow", dontShowAgain) {
    setWindowTitle(text(captionText));
    makeHintLabel()->setText(text(hintText));
    checkBoxShow()->setText(text(dontShowText));
    QPushButton* ok = makeButton("ButtonOK", closeText);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    addButton(ok);
}
