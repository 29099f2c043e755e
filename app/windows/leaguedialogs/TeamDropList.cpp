/*
 * A sortable, single-selection list that accepts drags only from TTeamDropList lists sharing its
 * parent widget. It passes each accepted drop's source list to the handler the dialog installed.
 */
#include "TeamDropList.h"

#include <QDropEvent>

TTeamDropList::TTeamDropList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSortingEnabled(true);
}

TTeamDropList* TTeamDropList::SourceOf(const QDropEvent& event) const {
    auto* source = dynamic_cast<TTeamDropList*>(event.source());
    // A list counts only when it has the same parent, so drags from anywhere else, other dialogs
    // included, are ignored.
    return source && source->parent() == parent() ? source : nullptr;
}

void TTeamDropList::dragEnterEvent(QDragEnterEvent* event) {
    if (SourceOf(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TTeamDropList::dragMoveEvent(QDragMoveEvent* event) {
    if (SourceOf(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TTeamDropList::dropEvent(QDropEvent* event) {
    TTeamDropList* source = SourceOf(*event);
    if (!source) {
        event->ignore();
        return;
    }
    // Answered as a copy, so that the source list does not remove the row
    // itself: the handler moves it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Without a handler the drop is still accepted, but nothing moves.
    if (dropHandler_)
        dropHandler_(*source);
}
