/*
 * French ordinals have separate masculine and feminine forms only for 1, and the long date writes
 * the first day as "1er".
 */
#include "FrenchRules.h"

// Windows-1252 texts: 0xE8 is "è".
std::string TFrenchRules::OrdinalNumber(int32_t number, bool feminine) const {
    if (number == 1)
        return feminine ? "1\xE8re" : "1er";
    return std::to_string(number) + "\xE8me";
}

std::string TFrenchRules::longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                                   int32_t year) const {
    return dayMonthYear(day == 1 ? std::string("1er") : std::to_string(day), texts, month, year);
}
