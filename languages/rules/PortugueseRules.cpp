/*
 * Portuguese ordinals add a degree sign, except the feminine first, "1a"; the long date is the
 * plain day, the month name and any non-zero year.
 */
#include "PortugueseRules.h"

std::string TPortugueseRules::OrdinalNumber(int32_t number, bool feminine) const {
    if (feminine && number == 1)
        return "1a";
    return std::to_string(number) + "\xB0"; // degree sign in Windows-1252
}

std::string TPortugueseRules::longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                                       int32_t year) const {
    return dayMonthYear(std::to_string(day), texts, month, year);
}
