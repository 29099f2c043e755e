/*
 * Maps the rows of a minute list to stored event minutes and back. Fill writes the rows in order
 * of play. MinuteOfSelectedItem and SelectMinuteItem compute rows from half() and added() alone,
 * so they match only a list filled with the same times and the same withNone.
 */
#include "MinuteList.h"

#include <QListWidget>

namespace {

void addItem(QListWidget* list, const QString& text, const QPixmap& icon) {
    auto* item = new QListWidgetItem(text, list);
    if (!icon.isNull())
        item->setData(Qt::DecorationRole, icon);
}

QString addedMinute(int minute, int added) {
    return QStringLiteral("%1 (+%2)").arg(minute).arg(added);
}

} // namespace

void TMinuteList::Fill(QListWidget* list, bool withNone, const QString& none,
                       const QPixmap& plainIcon, const QPixmap& addedIcon) const {
    list->clear();
    if (withNone)
        addItem(list, none, QPixmap());
    for (int minute = 1; minute <= half(); ++minute)
        addItem(list, QString::number(minute), plainIcon);
    for (int extra = 1; extra <= added(); ++extra)
        addItem(list, addedMinute(half(), extra), addedIcon);
    for (int minute = half() + 1; minute <= regular_; ++minute)
        addItem(list, QString::number(minute), plainIcon);
    for (int extra = 1; extra <= added(); ++extra)
        addItem(list, addedMinute(regular_, extra), addedIcon);
}

std::int16_t TMinuteList::MinuteOfSelectedItem(const QListWidget* list, bool withNone) const {
    int item = list->currentRow();
    if (item < 0 || (withNone && item == 0))
        return 0;
    if (withNone)
        --item;
    // With regular 90 and last 100: rows 0..44 give 1..45, rows 45..54 give 101..110, rows 55..99
    // give 46..90 and rows 100..109 give 91..100.
    if (item < half())
        return static_cast<std::int16_t>(item + 1);
    if (item < half() + added())
        return static_cast<std::int16_t>(item - half() + last_ + 1);
    return static_cast<std::int16_t>(item - added() + 1);
}

bool TMinuteList::SelectMinuteItem(QListWidget* list, int minute, bool withNone) const {
    if (minute == 0) {
        if (withNone)
            list->setCurrentRow(0);
        else
            list->setCurrentRow(-1);
        return withNone;
    }
    // The inverse mapping: minute 46 goes to row 55, 91 to row 100 and 101 to row 45; withNone
    // then shifts each by one.
    int item = 0;
    if (minute <= half())
        item = minute - 1;
    else if (minute <= last_)
        item = minute - 1 + added();
    else
        item = minute - last_ - 1 + half();
    if (withNone)
        ++item;
    // A minute past the filled rows falls back to row 0.
    if (item >= list->count()) {
        list->setCurrentRow(0);
        return false;
    }
    list->setCurrentRow(item);
    return true;
}
