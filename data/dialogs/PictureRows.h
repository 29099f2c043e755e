#pragma once

#include <QListWidgetItem>
#include <QPixmap>
#include <QStyledItemDelegate>

class QComboBox;
class QListWidget;

// The owner-drawn rows of the data library's lists and drop-down lists: a
// fixed row height, the row's picture at its own size at the left, the text
// after it, vertically centred.
class TPictureRowDelegate : public QStyledItemDelegate {
public:
    static constexpr int RowHeight = 17;
    // The side of the team pictures in such rows.
    static constexpr int PictureSize = RowHeight - 2;

    explicit TPictureRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Fills an owner-drawn row's background (highlighted while selected) and
// answers the colour of its text: black, the highlight's text colour while
// selected, grey while the list is disabled.
QColor PaintRowBackground(QPainter* painter, const QStyleOptionViewItem& option);

// Rows drawn by the delegate; the picture may be null.
void UsePictureRows(QListWidget* list);
void UsePictureRows(QComboBox* box);
QListWidgetItem* AddPictureRow(QListWidget* list, const QString& text, const QPixmap& picture);
void AddPictureRow(QComboBox* box, const QString& text, const QPixmap& picture);

// The order of the dialogs' sorted lists: names as the user's locale sorts
// them, letter case ignored.
bool NameBefore(const QString& first, const QString& second);
// A row of a list that keeps itself sorted: it sorts in that order.
class TNameRow : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override;
};
void SortRows(QListWidget* list);
void SortRows(QComboBox* box);
