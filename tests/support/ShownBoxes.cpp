#include "ShownBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace testsupport {

QStringList TakeShownBoxes() {
    QStringList texts;
    for (QWidget* box : QApplication::topLevelWidgets()) {
        const bool shown = qobject_cast<QDialog*>(box) || box->windowType() == Qt::ToolTip;
        if (!shown || !box->isVisible())
            continue;
        // A box's own text, not that of a box shown over a dialog.
        for (const auto* message : box->findChildren<QLabel*>(QStringLiteral("Message"))) {
            if (message->window() == box) {
                texts << message->text();
                box->close();
            }
        }
    }
    return texts;
}

} // namespace testsupport
