/*
 * Clicks and reads the state picture of a tree node. Both functions scroll the node into view and
 * flush pending events first, so that TStateTree::PictureRect gives the picture's current place in
 * viewport coordinates.
 */
#include "StateTreeDriving.h"

#include "StatePictures.h"
#include "StateTree.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

namespace testsupport {

void ClickStatePicture(QTreeWidget* tree, QTreeWidgetItem* node) {
    tree->scrollToItem(node);
    QApplication::processEvents();
    const QPointF at = TStateTree::PictureRect(tree, node).center();
    const QPointF global = tree->viewport()->mapToGlobal(at);
    // The press carries the left button in its buttons and the release carries none, as in a real
    // click.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &event);
    }
}

int ShownStatePicture(QTreeWidget* tree, const QTreeWidgetItem* node, const char* library) {
    tree->scrollToItem(node);
    QApplication::processEvents();
    const QRect place = TStateTree::PictureRect(tree, node);
    const QImage shown =
        tree->viewport()->grab(place).toImage().convertToFormat(QImage::Format_ARGB32);
    const std::vector<QImage> pictures = statepicture::Pictures(library);
    // Tries each picture index from statepicture::unchecked up to statepicture::count, and the
    // first that matches wins; pictures that are null or of another size are skipped.
    for (int index = statepicture::unchecked; index < statepicture::count; ++index) {
        const QImage& picture = pictures[index];
        if (picture.isNull() || shown.size() != picture.size())
            continue;
        bool same = true;
        for (int y = 0; y < picture.height() && same; ++y)
            for (int x = 0; x < picture.width() && same; ++x)
                same = qAlpha(picture.pixel(x, y)) == 0 || shown.pixel(x, y) == picture.pixel(x, y);
        if (same)
            return index;
    }
    return -1;
}

} // namespace testsupport
