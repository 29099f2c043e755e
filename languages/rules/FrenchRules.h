#pragma once

#include "LanguageRules.h"

// French: "1er" / "1ère", "2ème", "1er août 2004", "01/08"; "journée" is
// feminine and the points follow the team name.
class TFrenchRules : public TLanguageRules {
public:
    std::string OrdinalNumber(int32_t number, bool feminine) const override;
    LeagueTableOrder GetLeagueTableOrder() const override { return pointsAfterTeamOrder(); }

protected:
    bool matchdayWordIsFeminine() const override { return true; }
    std::string longDate(const TTextTable& texts, uint8_t day, uint8_t month,
                         int32_t year) const override;
};
