/*
 * Right-clicks a list row as a user would: it scrolls the row into view, clicks the viewport at
 * the item's centre, then sends the context menu event at that point.
 */
#include "RightClick.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QtTest/QTest>

namespace datadialogstest {

void RightClick(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QWidget* view = list->viewport();
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(view, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &menu);
}

} // namespace datadialogstest
