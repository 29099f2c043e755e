/*
 * Drives Qt widgets in tests as a user would, through synthetic mouse events and a timer that
 * watches the active modal widget. FormDriver holds a queue of step and action pairs; every 10 ms
 * its timer calls Act, which hands the front action to the first ready form of that step. If the
 * limit passes without one, a failure is recorded and every later tick calls GiveUp, which rejects
 * the active modal dialog. waiting_ restarts at construction and after each action, so the limit
 * counts per action.
 */
#include "FormDriving.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTreeWidget>

void clickCheck(QTreeWidget* tree, QTreeWidgetItem* node) {
    // Scrolling and processing events first let visualItemRect return the row's current place.
    tree->scrollToItem(node);
    QApplication::processEvents();
    const QRect rect = tree->visualItemRect(node);
    const Qt::CheckState before = node->checkState(0);
    // Only releases are sent, moving right across the first 40 pixels of the row, and the sweep
    // stops at the first one that toggles, so the node is not toggled back.
    for (int x = rect.left(); x < rect.left() + 40 && node->checkState(0) == before; ++x) {
        const QPointF at(x, rect.center().y());
        QMouseEvent release(QEvent::MouseButtonRelease, at, tree->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &release);
    }
    ASSERT_NE(node->checkState(0), before);
}

FormDriver::FormDriver(std::chrono::milliseconds limit) : limit_(limit) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { givenUp_ ? GiveUp() : Act(); });
    waiting_.start();
    timer_.start(10);
}

void FormDriver::Act() {
    if (actions_.empty())
        return;
    if (waiting_.hasExpired(limit_.count())) {
        ADD_FAILURE() << "no form for the action at step " << actions_.front().first << " within "
                      << limit_.count() << " ms";
        givenUp_ = true;
        return;
    }
    QWidget* form = QApplication::activeModalWidget();
    if (!form || !form->isVisible())
        return;
    const int wanted = actions_.front().first;
    // A modal widget without a "ready" property counts as a message box.
    const bool isBox = !form->property("ready").isValid();
    // Step -1 takes only a box; any other step needs a ready form, and step 0 accepts any step.
    // For example, waiting for 2 while a ready form shows step 1 returns and waits.
    if (wanted == -1 ? !isBox
                     : isBox || !form->property("ready").toBool() ||
                           (wanted != 0 && form->property("step").toInt() != wanted))
        return;
    const Action action = actions_.front().second;
    actions_.pop_front();
    waiting_.start();
    // Run outside this timer's slot, so that a box the action opens is
    // answered by the same timer.
    QTimer::singleShot(0, form, [action, form] { action(form); });
}

void FormDriver::GiveUp() {
    if (auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        form->reject();
}

// Returns the driver so calls can be chained.
FormDriver& FormDriver::at(int step, Action action) {
    actions_.emplace_back(step, std::move(action));
    return *this;
}
