#pragma once

#include <functional>
#include <QListWidget>

// A player list of the matchday editor's pages that items are dragged from
// and dropped on: the page decides whether a drop from a list is accepted
// and what it does. The dragged item is the source list's selected one.
class TDragList : public QListWidget {
    Q_OBJECT
public:
    explicit TDragList(QWidget* parent);

    std::function<bool(QListWidget* source)> accepts;
    std::function<void(QListWidget* source)> dropped;

    // What a drop of the source's selected item does; false when refused.
    Q_INVOKABLE bool DropFrom(QListWidget* source);

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(QListWidget* source) const;
};
