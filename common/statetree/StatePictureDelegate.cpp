/*
 * Paints a node's check state as a picture cut from a library strip when the delegate is made, and
 * lets the base delegate paint the rest of the item to its right. PictureIndex turns the
 * check-state role into a picture number; paint and sizeHint both use it, so an item without a
 * state is painted and sized just as by the base delegate. initStyleOption keeps the base class
 * from drawing its own check box, and editorEvent leaves clicks to the tree's event filter, which
 * finds the picture through the same PictureRect.
 */
#include "StatePictureDelegate.h"

#include "StatePictures.h"

#include <QApplication>
#include <QPainter>

namespace {

// Space left of the picture and between it and the node's own picture.
constexpr int pictureMargin = 2;

} // namespace

TStatePictureDelegate::TStatePictureDelegate(const char* library, QObject* parent)
    : QStyledItemDelegate(parent), pictures_(statepicture::Pictures(library)) {}

// The picture sits 2 pixels in from the left and is centred in height: an item 20 high at top 100
// puts it at 100 + (20 - 16) / 2 = 102.
QRect TStatePictureDelegate::PictureRect(const QRect& itemRect) {
    return {itemRect.left() + pictureMargin,
            itemRect.top() + (itemRect.height() - statepicture::size) / 2, statepicture::size,
            statepicture::size};
}

int TStatePictureDelegate::PictureIndex(const QVariant& checkState) {
    if (!checkState.isValid())
        return statepicture::none;
    // Unchecked and any other state fall to the default; partly checked shows the grey-checked
    // picture.
    switch (checkState.value<Qt::CheckState>()) {
    case Qt::Checked:
        return statepicture::checked;
    case Qt::PartiallyChecked:
        return statepicture::greyChecked;
    default:
        return statepicture::unchecked;
    }
}

void TStatePictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const int picture = PictureIndex(index.data(Qt::CheckStateRole));
    if (picture == statepicture::none) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The whole row's background, selection included, lies under the picture too.
    QStyleOptionViewItem row = option;
    // Fills the copy from the index through the override below, so the panel carries the item's
    // data and no check indicator.
    initStyleOption(&row, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);
    const QRect place = PictureRect(option.rect);
    painter->drawImage(place.topLeft(), pictures_[picture]);
    QStyleOptionViewItem rest = option;
    // PictureRect's right edge is left + 2 + 16 - 1 = left + 17, so after the second margin the
    // node's picture and text begin at left + 20.
    rest.rect.setLeft(place.right() + 1 + pictureMargin);
    QStyledItemDelegate::paint(painter, rest, index);
}

QSize TStatePictureDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Widens by 16 + 2 x 2 = 20 pixels and keeps the row at least 18 high, one pixel over and
    // under the picture.
    if (PictureIndex(index.data(Qt::CheckStateRole)) != statepicture::none)
        size = {size.width() + statepicture::size + 2 * pictureMargin,
                std::max(size.height(), statepicture::size + 2)};
    return size;
}

void TStatePictureDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Without this flag the base class neither draws a check box nor reserves room for one.
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
}

// Clicks and keys on the state are the tree's own (TStateTree).
bool TStatePictureDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                                        const QModelIndex&) {
    // Not calling the base keeps Qt's own toggling of the check state on a click or key from
    // happening here.
    return false;
}
