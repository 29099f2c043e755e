/*
 * Shared date, feminine-word and league-table logic, calling the subclass hooks for the
 * separators, the day-month order, the long date and whether the matchday word is feminine. Month
 * and weekday names come from the caller's text table, so an unknown number gives an empty name.
 */
#include "LanguageRules.h"

#include <chrono>

namespace {

// Weekday names are texts 1 (Sunday) to 7 (Saturday), month names 20 to 31.
constexpr int32_t firstWeekdayText = 1;
constexpr int32_t monthTextBase = 19;
constexpr int32_t matchdayWordText = 4000;

std::string weekdayName(const TTextTable& texts, uint8_t day, uint8_t month, int32_t year) {
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // An impossible date such as day 31 of month 2 gives no weekday name; StringDate still adds
    // the separator after it.
    if (!date.ok())
        return {};
    const std::chrono::weekday weekday{std::chrono::sys_days(date)};
    // c_encoding numbers Sunday 0 to Saturday 6, which firstWeekdayText shifts onto texts 1 to 7.
    return std::string(texts.text(firstWeekdayText + static_cast<int32_t>(weekday.c_encoding())));
}

// Two digits, zero-padded: "08".
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string TLanguageRules::ShortStringDate(uint8_t day, uint8_t month) const {
    const char separator = dateSeparator();
    // For day 1 of month 8 this gives "08/01" when the month comes first and "01/08" otherwise.
    return monthFirst() ? twoDigits(month) + separator + twoDigits(day)
                        : twoDigits(day) + separator + twoDigits(month);
}

std::string TLanguageRules::StringDate(const TTextTable& texts, uint8_t day, uint8_t month,
                                       int32_t year, bool withWeekday, bool numeric) const {
    std::string result;
    if (withWeekday)
        result = weekdayName(texts, day, month, year) + weekdaySeparator();
    // The long form leaves the whole date, year included, to the subclass; the numeric form adds
    // the separator and year itself unless the year is 0, as in "01/08/2004".
    if (!numeric)
        return result + longDate(texts, day, month, year);
    result += ShortStringDate(day, month);
    if (year != 0)
        result += dateSeparator() + std::to_string(year);
    return result;
}

bool TLanguageRules::IsFeminine(const TTextTable& texts, std::string_view word) const {
    // The comparison is byte for byte with the table's text, so any difference in case or spacing
    // answers false.
    return matchdayWordIsFeminine() && word == texts.text(matchdayWordText);
}

TLanguageRules::LeagueTableOrder TLanguageRules::GetLeagueTableOrder() const {
    // Columns 1 to 12 in their natural order, used by every language that does not override it.
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

TLanguageRules::LeagueTableOrder TLanguageRules::pointsAfterTeamOrder() {
    return {1, 2, 3, 12, 4, 5, 6, 7, 8, 9, 10, 11};
}

std::string TLanguageRules::monthName(const TTextTable& texts, uint8_t month) {
    return std::string(texts.text(monthTextBase + month));
}

std::string TLanguageRules::dayMonthYear(const std::string& day, const TTextTable& texts,
                                         uint8_t month, int32_t year) {
    std::string result = day + " " + monthName(texts, month);
    if (year != 0)
        result += " " + std::to_string(year);
    return result;
}
