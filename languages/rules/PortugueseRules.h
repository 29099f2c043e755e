#pragma once

#include "LanguageRules.h"

// Portuguese: "1a" for a feminine first, "2°" otherwise, "1 Agosto 2004",
// "01/08"; the points follow the team name.
class TPortugueseRules : public TLanguageRules {
public:
    std::string OrdinalNumber(int32_t number, bool feminine) const override;
    LeagueTableOrder GetLeagueTableOrder() const override { return pointsAfterTeamOrder(); }

protected:
    std::string longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                         int32_t year) const override;
};
