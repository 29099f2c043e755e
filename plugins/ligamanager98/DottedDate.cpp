/*
 * Reads and writes "day.month.year" texts. parse splits a text at its first two dots and reads
 * three integers. ParseDottedDate turns any failed parse into 1 January of the fallback year,
 * IsDottedDate also needs every part above zero, and FormatDottedDate pads day and month.
 */
#include "DottedDate.h"

#include <QStringList>

namespace ligamanager98 {

namespace {

constexpr int twoDigitCentury = 1900;

bool parse(const QString& text, TDottedDate& date) {
    const qsizetype first = text.indexOf(u'.');
    // Without a first dot no second is sought, so first is never used as -1.
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'.', first + 1);
    if (second < 0)
        return false;
    bool dayOk = false, monthOk = false, yearOk = false;
    const QString year = text.mid(second + 1);
    date.day = text.left(first).toInt(&dayOk);
    date.month = text.mid(first + 1, second - first - 1).toInt(&monthOk);
    date.year = year.toInt(&yearOk);
    // Only a year of exactly two characters is moved: "73" gives 1973, while "073" and "1973" stay
    // as read.
    if (year.size() == 2)
        date.year += twoDigitCentury;
    return dayOk && monthOk && yearOk;
}

} // namespace

TDottedDate ParseDottedDate(const QString& text, int fallbackYear) {
    TDottedDate date;
    if (!parse(text, date))
        return {1, 1, fallbackYear};
    return date;
}

bool IsDottedDate(const QString& text) {
    TDottedDate date;
    return parse(text, date) && date.day > 0 && date.month > 0 && date.year > 0;
}

QString FormatDottedDate(int day, int month, int year) {
    return QStringLiteral("%1.%2.%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year);
}

} // namespace ligamanager98
