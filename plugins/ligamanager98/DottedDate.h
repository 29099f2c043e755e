#pragma once

#include <cstdint>
#include <QString>

namespace ligamanager98 {

struct TDottedDate {
    int day = 0;
    int month = 0;
    int year = 0;
    bool operator==(const TDottedDate&) const = default;
};

// "day.month.year"; a two-character year is taken in the 1900s. A text
// with fewer than two dots or a part that is not a number gives 1 January
// of the fallback year.
TDottedDate ParseDottedDate(const QString& text, int fallbackYear);
// Only a text of three numbers separated by dots, each above 0, is a date.
bool IsDottedDate(const QString& text);
// 07.01.1973: day and month with two digits, the year in full.
QString FormatDottedDate(int day, int month, int year);

} // namespace ligamanager98
