/*
 * Draws list and drop-down rows at a fixed height, with the row's picture unscaled at the left and
 * its text beside it. Rows are sorted in a caseless locale order. UsePictureRows installs the
 * delegate, and AddPictureRow stores the picture under Qt::DecorationRole, where paint reads it.
 * NameBefore is the single comparison used both by TNameRow, for a list that sorts itself, and by
 * SortRows, which sorts a filled list or box once.
 */
#include "PictureRows.h"

#include <algorithm>

#include <QCollator>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>

namespace {

constexpr int textMargin = 2;
constexpr int pictureGap = 6;

} // namespace

QColor PaintRowBackground(QPainter* painter, const QStyleOptionViewItem& option) {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    // The background is filled in every case; a disabled row's text is grey whether or not it is
    // selected.
    if (!(option.state & QStyle::State_Enabled))
        return Qt::gray;
    return selected ? palette.highlightedText().color() : QColor(Qt::black);
}

void TPictureRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect rect = option.rect;
    painter->setPen(PaintRowBackground(painter, option));
    const auto picture = index.data(Qt::DecorationRole).value<QPixmap>();
    int textLeft = rect.left() + textMargin;
    if (!picture.isNull()) {
        painter->drawPixmap(rect.left() + textMargin, rect.top(), picture);
        // With rect.left() 0 and a 15-pixel picture, the picture covers x 2 to 16 and the text
        // starts at 21.
        textLeft = rect.left() + picture.width() + pictureGap;
    }
    painter->setFont(option.font);
    const QRect textRect(textLeft, rect.top(), rect.right() - textLeft, rect.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
}

QSize TPictureRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Only the height is fixed; the width stays what the base delegate measures.
    return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
}

void UsePictureRows(QListWidget* list) {
    // The delegate is parented to the widget, so it is destroyed with it; uniform item sizes fit
    // because every row has RowHeight.
    list->setItemDelegate(new TPictureRowDelegate(list));
    list->setUniformItemSizes(true);
}

void UsePictureRows(QComboBox* box) {
    box->setItemDelegate(new TPictureRowDelegate(box));
}

QListWidgetItem* AddPictureRow(QListWidget* list, const QString& text, const QPixmap& picture) {
    auto* item = new TNameRow(text, list);
    if (!picture.isNull())
        item->setData(Qt::DecorationRole, picture);
    return item;
}

void AddPictureRow(QComboBox* box, const QString& text, const QPixmap& picture) {
    box->addItem(text);
    if (!picture.isNull())
        box->setItemData(box->count() - 1, picture, Qt::DecorationRole);
}

bool NameBefore(const QString& first, const QString& second) {
    // The collator is built once, on first use, with the default locale of that moment, and is
    // shared by every comparison.
    static const QCollator collator = [] {
        QCollator caseless;
        caseless.setCaseSensitivity(Qt::CaseInsensitive);
        return caseless;
    }();
    return collator(first, second);
}

bool TNameRow::operator<(const QListWidgetItem& other) const {
    return NameBefore(text(), other.text());
}

void SortRows(QListWidget* list) {
    // Signals are blocked so that taking and re-adding items reports no row changes, and the
    // stable sort keeps rows with equal names in their former order.
    const QSignalBlocker quiet(list);
    std::vector<QListWidgetItem*> items;
    while (list->count() > 0)
        items.push_back(list->takeItem(0));
    std::stable_sort(items.begin(), items.end(),
                     [](const QListWidgetItem* a, const QListWidgetItem* b) {
                         return NameBefore(a->text(), b->text());
                     });
    for (QListWidgetItem* item : items)
        list->addItem(item);
}

void SortRows(QComboBox* box) {
    const QSignalBlocker quiet(box);
    std::vector<std::pair<QString, QPixmap>> rows;
    for (int row = 0; row < box->count(); ++row)
        rows.emplace_back(box->itemText(row),
                          box->itemData(row, Qt::DecorationRole).value<QPixmap>());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return NameBefore(a.first, b.first); });
    box->clear();
    for (const auto& [text, picture] : rows)
        AddPictureRow(box, text, picture);
}
