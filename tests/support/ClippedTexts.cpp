#include "ClippedTexts.h"

#include "MessageForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

namespace testsupport {
namespace {

QString describe(const QWidget& widget, const QString& text, int has, int needs) {
    return QStringLiteral("%1 %2 \"%3\": %4 < %5")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text)
        .arg(has)
        .arg(needs);
}

QString plain(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A label that cut its text itself shows the start of it and an ellipsis,
// the whole text in its tip.
bool elided(const QLabel& label) {
    for (const QString& ellipsis : {QStringLiteral("..."), QStringLiteral("\u2026")})
        if (label.text().endsWith(ellipsis) && label.toolTip() != label.text() &&
            label.toolTip().startsWith(label.text().chopped(ellipsis.size())))
            return true;
    return false;
}

void checkLabel(const QLabel& label, QStringList& clipped) {
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    if (elided(label))
        clipped << describe(label, label.toolTip(), label.width(),
                            label.fontMetrics().horizontalAdvance(label.toolTip()));
    if (label.wordWrap()) {
        const int needs = label.heightForWidth(label.width());
        if (needs > label.height())
            clipped << describe(label, label.text(), label.height(), needs);
        // Lines break between words: a word wider than the label is cut.
        // The text of a message box breaks such a word too.
        if (dynamic_cast<const TMessageText*>(&label))
            return;
        for (const QString& word : label.text().split(QLatin1Char(' ')))
            if (label.fontMetrics().horizontalAdvance(word) > label.contentsRect().width())
                clipped << describe(label, word, label.contentsRect().width(),
                                    label.fontMetrics().horizontalAdvance(word));
        return;
    }
    const int needs = label.sizeHint().width();
    if (needs > label.width())
        clipped << describe(label, label.text(), label.width(), needs);
}

// A push button shows its text in the contents rectangle of its style.
int pushButtonHas(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    int has =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    if (!button.icon().isNull())
        has -= button.iconSize().width() + 4;
    return has;
}

void checkButton(const QAbstractButton& button, QStringList& clipped) {
    if (button.text().isEmpty())
        return;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        const int needs = push->fontMetrics().horizontalAdvance(plain(push->text()));
        if (needs > pushButtonHas(*push))
            clipped << describe(button, button.text(), pushButtonHas(*push), needs);
        return;
    }
    if ((qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) &&
        button.sizeHint().width() > button.width())
        clipped << describe(button, button.text(), button.width(), button.sizeHint().width());
}

// Each column as wide as its header and its widest cell; without a header,
// a list of one column shows its cells within the view.
void checkColumns(const QAbstractItemView& view, const QHeaderView* header, QStringList& clipped) {
    if (!view.model() || !header)
        return;
    const int columns = view.model()->columnCount();
    if (header->isHidden() && columns != 1)
        return;
    for (int column = 0; column < columns; ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int has = header->isHidden() ? view.viewport()->width() : header->sectionSize(column);
        const QString title = header->isHidden()
                                  ? QString()
                                  : view.model()->headerData(column, Qt::Horizontal).toString();
        const int needs = std::max(header->fontMetrics().horizontalAdvance(title),
                                   view.sizeHintForColumn(column));
        if (needs > has)
            clipped << describe(view, view.model()->headerData(column, Qt::Horizontal).toString(),
                                has, needs);
    }
}

// A list of one column: each item's text within the list's viewport.
void checkList(const QListView& list, QStringList& clipped) {
    if (!list.model())
        return;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        const int needs =
            static_cast<const QAbstractItemView&>(list).sizeHintForIndex(index).width();
        if (needs > list.viewport()->width())
            clipped << describe(list, index.data().toString(), list.viewport()->width(), needs);
    }
}

// An editable drop-down list shows its text in its edit field, beside its
// arrow and inside its frame.
void checkComboBox(const QComboBox& list, QStringList& clipped) {
    if (!list.lineEdit())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = true;
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    if (!field.contains(list.lineEdit()->geometry()))
        clipped << describe(list, list.currentText(), field.right() + 1,
                            list.lineEdit()->geometry().right() + 1);
}

} // namespace

// A window manager shows the title in the title bar beside the window's icon
// and its buttons, in a font about the application's, bold.
constexpr int titleBarReserve = 120;

void checkTitle(const QWidget& window, QStringList& clipped) {
    if (!window.isWindow() || window.windowTitle().isEmpty())
        return;
    QFont font = QApplication::font();
    font.setBold(true);
    const int needs = QFontMetrics(font).horizontalAdvance(window.windowTitle()) + titleBarReserve;
    if (needs > window.width())
        clipped << describe(window, window.windowTitle(), window.width(), needs);
}

QStringList ClippedTexts(const QWidget& window) {
    QStringList clipped;
    checkTitle(window, clipped);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(*label, clipped);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                 button && !qobject_cast<const QToolButton*>(widget))
            checkButton(*button, clipped);
        else if (const auto* list = qobject_cast<const QListView*>(widget))
            checkList(*list, clipped);
        else if (const auto* dropDown = qobject_cast<const QComboBox*>(widget))
            checkComboBox(*dropDown, clipped);
        else if (const auto* tree = qobject_cast<const QTreeView*>(widget))
            checkColumns(*tree, tree->header(), clipped);
        else if (const auto* table = qobject_cast<const QTableView*>(widget))
            checkColumns(*table, table->horizontalHeader(), clipped);
    }
    return clipped;
}

} // namespace testsupport
