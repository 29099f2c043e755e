/*
 * click presses an enabled button of the given name; when the button is missing or disabled, it
 * records a failure and rejects the dialog so that the waiting modal loop still ends.
 */
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>

void click(QWidget* dialog, const char* buttonName) {
    auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(buttonName));
    if (button && button->isEnabled()) {
        button->click();
        return;
    }
    ADD_FAILURE() << buttonName << (button ? " is disabled" : " is missing");
    // Closed all the same, so that the test goes on.
    closeDialog(dialog, false);
}

void closeDialog(QWidget* dialog, bool accept) {
    auto* box = qobject_cast<QDialog*>(dialog);
    ASSERT_NE(box, nullptr);
    accept ? box->accept() : box->reject();
}
