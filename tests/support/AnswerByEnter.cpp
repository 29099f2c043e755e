/*
 * Sends Enter to the dialog, then closes it with result 0 if no default button took the key.
 */
#include "AnswerByEnter.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

namespace testsupport {

void AnswerByEnter(QDialog& box) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    if (box.isVisible())
        box.done(0);
}

} // namespace testsupport
