#pragma once

#include <QImage>
#include <QStyledItemDelegate>
#include <vector>

// Draws a tree node's check state (Qt::CheckStateRole) as a picture of a
// library's "IMGSTATE" strip, left of the node's picture and text, in place
// of Qt's check box; Qt's own check handling is switched off. The strip is
// cut once, when the delegate is made.
class TStatePictureDelegate : public QStyledItemDelegate {
public:
    TStatePictureDelegate(const char* library, QObject* parent);

    // Where the state picture of an item laid out in `itemRect` lies.
    static QRect PictureRect(const QRect& itemRect);
    // The picture a check state shows: none without a state.
    static int PictureIndex(const QVariant& checkState);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    std::vector<QImage> pictures_;
};
