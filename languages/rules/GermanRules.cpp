/*
 * Both the German ordinal and the long date's day end in a full stop, so day 1 gives "1. " before
 * the month name.
 */
#include "GermanRules.h"

std::string TGermanRules::OrdinalNumber(int32_t number, bool) const {
    return std::to_string(number) + ".";
}

std::string TGermanRules::longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                                   int32_t year) const {
    return dayMonthYear(std::to_string(day) + ".", texts, month, year);
}
