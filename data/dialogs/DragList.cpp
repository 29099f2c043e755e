/*
 * A list widget that starts drags carrying empty mime data, and leaves to its accepts and dropped
 * callbacks whether a drop from another list widget is taken and what it does. The enter, move and
 * drop events each cast the drag source to a QListWidget and ask Accepts. DropFrom also needs the
 * source to have a current item before it calls dropped.
 */
#include "DragList.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

TDragList::TDragList(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

bool TDragList::Accepts(QListWidget* source) const {
    // An unset accepts refuses everything, and so does a source that is no list widget, for which
    // the cast yields null.
    return source && accepts && accepts(source);
}

bool TDragList::DropFrom(QListWidget* source) {
    if (!Accepts(source) || !source->currentItem())
        return false;
    // A drop counts as accepted even when no dropped callback is set.
    if (dropped)
        dropped(source);
    return true;
}

// The drag carries nothing of its own: the drop reads the source's
// selected item.
void TDragList::startDrag(Qt::DropActions) {
    // Without a selected item there is nothing for a drop to read, so no drag starts.
    if (!currentItem())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::CopyAction);
}

void TDragList::dragEnterEvent(QDragEnterEvent* event) {
    auto* source = qobject_cast<QListWidget*>(event->source());
    if (Accepts(source))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDragList::dragMoveEvent(QDragMoveEvent* event) {
    auto* source = qobject_cast<QListWidget*>(event->source());
    if (Accepts(source))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDragList::dropEvent(QDropEvent* event) {
    auto* source = qobject_cast<QListWidget*>(event->source());
    if (DropFrom(source))
        event->acceptProposedAction();
    else
        event->ignore();
}
