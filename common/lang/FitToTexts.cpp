#include "FitToTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A control placed by the form rather than by a layout. The parts of a
// drop-down list or a spin box (its edit field) are placed by the control
// itself, within its own frame.
bool isPlaced(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return !widget.isWindow() && parent && !parent->layout() &&
           !qobject_cast<const QComboBox*>(parent) &&
           !qobject_cast<const QAbstractSpinBox*>(parent);
}

QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width a control needs to show its text on one line; 0 for a control
// without text or whose text wraps.
int widthNeeded(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return 0;
        if (!label->wordWrap())
            return label->sizeHint().width();
        // A wrapped label breaks between words only: its longest word fits.
        int longest = 0;
        for (const QString& word : label->text().split(QLatin1Char(' ')))
            longest = std::max(longest, label->fontMetrics().horizontalAdvance(word));
        return longest + label->width() - label->contentsRect().width() + 2 * label->margin() +
               std::max(0, label->indent());
    }
    if (const auto* list = qobject_cast<const QListView*>(&widget)) {
        // A list of one column shows its widest item whole.
        if (!list->model() || list->model()->rowCount() == 0)
            return 0;
        const int scrollBar = list->verticalScrollBar()->isVisibleTo(list)
                                  ? list->verticalScrollBar()->sizeHint().width()
                                  : 0;
        return static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(0) +
               2 * list->frameWidth() + scrollBar;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        if (button->text().isEmpty())
            return 0;
        const QStyle& style = *button->style();
        int width = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) +
                    2 * style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                    2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        return width;
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        return static_cast<const QAbstractButton&>(widget).text().isEmpty()
                   ? 0
                   : widget.sizeHint().width();
    return 0;
}

// The height a control needs at a given width: a wrapped label's lines, or
// one line of its font.
int heightNeeded(const QWidget& widget, int width) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return 0;
        return label->wordWrap() ? label->heightForWidth(width) : label->fontMetrics().height();
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        return widget.fontMetrics().height();
    return 0;
}

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// The width a column needs: its widest cell and its header's text.
int columnNeeded(const QAbstractItemView& view, const QHeaderView& header, int column) {
    const QString title = view.model()->headerData(column, Qt::Horizontal).toString();
    const int titleWidth =
        header.fontMetrics().horizontalAdvance(title) +
        2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return std::max(titleWidth, view.sizeHintForColumn(column));
}

void widenColumns(const QAbstractItemView& view, QHeaderView* header) {
    if (!view.model() || !header || header->isHidden())
        return;
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        const int needed = columnNeeded(view, *header, column);
        if (!header->isSectionHidden(column) && needed > header->sectionSize(column))
            header->resizeSection(column, needed);
    }
}

void widenColumns(QWidget& dialog) {
    for (QTreeView* tree : dialog.findChildren<QTreeView*>())
        widenColumns(*tree, tree->header());
    for (QTableView* table : dialog.findChildren<QTableView*>())
        widenColumns(*table, table->horizontalHeader());
}

} // namespace

void FitToTexts(QWidget& dialog) {
    widenColumns(dialog);
    if (dialog.layout())
        return;
    std::vector<QWidget*> placed;
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (isPlaced(*widget) && widget->isVisibleTo(&dialog))
            placed.push_back(widget);
    double across = 1.0;
    for (const QWidget* widget : placed)
        if (widget->width() > 0)
            across = std::max(across, double(widthNeeded(*widget)) / widget->width());
    double down = 1.0;
    for (const QWidget* widget : placed)
        if (widget->height() > 0)
            down = std::max(down, double(heightNeeded(*widget, scaled(widget->width(), across))) /
                                      widget->height());
    if (across <= 1.0 && down <= 1.0)
        return;
    // One pixel more than the factor gives, so that rounding cuts nothing.
    across = across > 1.0 ? across + 1.0 / 64 : 1.0;
    down = down > 1.0 ? down + 1.0 / 64 : 1.0;
    for (QWidget* widget : placed) {
        const QRect place = widget->geometry();
        widget->setGeometry(scaled(place.x(), across), scaled(place.y(), down),
                            scaled(place.width(), across), scaled(place.height(), down));
    }
    const QSize size(scaled(dialog.width(), across), scaled(dialog.height(), down));
    if (dialog.minimumSize() == dialog.maximumSize())
        dialog.setFixedSize(size);
    else
        dialog.resize(size);
    widenColumns(dialog);
}
