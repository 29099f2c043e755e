#pragma once

#include "LanguageRules.h"

// English, also used by both Greek libraries: "1st", "August 1st 2004", "08/01".
class TEnglishRules : public TLanguageRules {
public:
    std::string OrdinalNumber(int32_t number, bool feminine) const override;

protected:
    std::string weekdaySeparator() const override { return ", "; }
    bool monthFirst() const override { return true; }
    std::string longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                         int32_t year) const override;
};
