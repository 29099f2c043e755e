/*
 * Overrides the date separator with a full stop, so ShortStringDate gives "01.08" and a numeric
 * date "01.08.2004".
 */
#pragma once

#include "LanguageRules.h"

// German: "1.", "1. August 2004", "01.08".
class TGermanRules : public TLanguageRules {
public:
    std::string OrdinalNumber(int32_t number, bool feminine) const override;

protected:
    char dateSeparator() const override { return '.'; }
    std::string longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                         int32_t year) const override;
};
