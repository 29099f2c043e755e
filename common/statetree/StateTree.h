#pragma once

#include <functional>
#include <QObject>
#include <QRect>

class QTreeWidget;
class QTreeWidgetItem;

// Gives a tree the state pictures of a library's "IMGSTATE" strip in place
// of Qt's check boxes: each node's Qt::CheckStateRole of column 0 shows as
// picture 1 (unchecked), 2 (checked) or 4 (partly checked). A left-button
// release on a node's picture, and with `spaceToggles` the Space key on the
// current node, hand the node to `onClick`, which applies the tree's own
// rule of checking. A double click on a picture neither expands nor
// collapses the node. Owned by the tree.
class TStateTree : public QObject {
public:
    using OnClick = std::function<void(QTreeWidgetItem*)>;

    TStateTree(QTreeWidget* tree, const char* library, OnClick onClick, bool spaceToggles);

    // Where a node's state picture lies in the tree's viewport.
    static QRect PictureRect(const QTreeWidget* tree, const QTreeWidgetItem* node);
    // The node whose state picture lies under a point of the viewport; null
    // when the point is on no state picture.
    static QTreeWidgetItem* NodeAt(const QTreeWidget* tree, const QPoint& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* tree_;
    QObject* viewport_;
    OnClick onClick_;
    bool spaceToggles_;
};
