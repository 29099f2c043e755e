#include "FormDriving.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

void clickCheck(QTreeWidget* tree, QTreeWidgetItem* node) {
    tree->scrollToItem(node);
    QApplication::processEvents();
    const QRect rect = tree->visualItemRect(node);
    const Qt::CheckState before = node->checkState(0);
    for (int x = rect.left(); x < rect.left() + 40 && node->checkState(0) == before; ++x) {
        const QPointF at(x, rect.center().y());
        QMouseEvent release(QEvent::MouseButtonRelease, at, tree->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &release);
    }
    ASSERT_NE(node->checkState(0), before);
}

FormDriver::FormDriver() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* form = QApplication::activeModalWidget();
        if (!form || !form->isVisible() || actions_.empty())
            return;
        const int wanted = actions_.front().first;
        const bool isBox = !form->property("ready").isValid();
        if (wanted == -1 ? !isBox
                         : isBox || !form->property("ready").toBool() ||
                               (wanted != 0 && form->property("step").toInt() != wanted))
            return;
        const Action action = actions_.front().second;
        actions_.pop_front();
        // Run outside this timer's slot, so that a box the action opens is
        // answered by the same timer.
        QTimer::singleShot(0, form, [action, form] { action(form); });
    });
    timer_.start(10);
}

FormDriver& FormDriver::at(int step, Action action) {
    actions_.emplace_back(step, std::move(action));
    return *this;
}
