/*
 * Hooks a tree so its check states show as pictures and clicks on them go to a callback: the
 * delegate paints them, and this object filters Space on the tree and left clicks on its viewport.
 * NodeAt hit-tests with the delegate's own PictureRect, so a click counts just where the picture
 * is drawn.
 */
#include "StateTree.h"

#include "StatePictureDelegate.h"
#include "StatePictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

TStateTree::TStateTree(QTreeWidget* tree, const char* library, OnClick onClick, bool spaceToggles)
    : QObject(tree), tree_(tree), viewport_(tree->viewport()), onClick_(std::move(onClick)),
      spaceToggles_(spaceToggles) {
    tree->setItemDelegate(new TStatePictureDelegate(library, tree));
    tree->installEventFilter(this);
    // Mouse events reach the viewport, not the tree, so both are watched.
    viewport_->installEventFilter(this);
}

QRect TStateTree::PictureRect(const QTreeWidget* tree, const QTreeWidgetItem* node) {
    return TStatePictureDelegate::PictureRect(tree->visualItemRect(node));
}

QTreeWidgetItem* TStateTree::NodeAt(const QTreeWidget* tree, const QPoint& point) {
    QTreeWidgetItem* node = tree->itemAt(point);
    // A node without a check state, or a point beside its picture, answers null, leaving the click
    // to the tree.
    if (!node ||
        TStatePictureDelegate::PictureIndex(node->data(0, Qt::CheckStateRole)) ==
            statepicture::none ||
        !PictureRect(tree, node).contains(point))
        return nullptr;
    return node;
}

bool TStateTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QTreeWidgetItem* node = tree_->currentItem();
        if (!spaceToggles_ || key->key() != Qt::Key_Space || !node ||
            !node->data(0, Qt::CheckStateRole).isValid())
            return false;
        onClick_(node);
        // Consumed, so the tree does not also act on Space.
        return true;
    }
    // Compared, not asked for: the viewport still sends events while the tree
    // is being destroyed, when the tree can no longer answer.
    if (watched != viewport_ || (event->type() != QEvent::MouseButtonRelease &&
                                 event->type() != QEvent::MouseButtonDblClick))
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QTreeWidgetItem* node = NodeAt(tree_, mouse->position().toPoint());
    if (!node || mouse->button() != Qt::LeftButton)
        return false;
    // Swallowed so the tree does not expand or collapse; the release of each click still reaches
    // the callback.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true;
    onClick_(node);
    // The release still goes on to the tree.
    return false;
}
