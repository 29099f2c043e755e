/*
 * Builds English ordinals and the long date from the month name, the ordinal day and, when the
 * year is not 0, the year.
 */
#include "EnglishRules.h"

#include <cstdlib>

std::string TEnglishRules::OrdinalNumber(int32_t number, bool) const {
    const std::string digits = std::to_string(number);
    // Only 11, 12 and 13 themselves take "th" against their last digit, so
    // 111 gives "111st".
    if (number == 11 || number == 12 || number == 13)
        return digits + "th";
    // std::abs handles negative numbers, since -1 % 10 is -1; so -1 gives "-1st".
    switch (std::abs(number % 10)) {
    case 1:
        return digits + "st";
    case 2:
        return digits + "nd";
    case 3:
        return digits + "rd";
    default:
        return digits + "th";
    }
}

std::string TEnglishRules::longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                                    int32_t year) const {
    std::string result = monthName(texts, month) + " " + OrdinalNumber(day, false);
    if (year != 0)
        result += " " + std::to_string(year);
    return result;
}
