#pragma once

#include <cstdint>
#include <QString>
#include <string>

namespace leaguereplacement {

// What makes one league of one season: texts 8-bit, as league files hold them.
struct TLeagueIdentity {
    std::string country;
    std::string league;
    std::uint16_t firstYear = 0;
    std::uint16_t secondYear = 0;
};

// Whether both are the same league of the same season, whatever their
// authors, dates or contents.
bool SameLeague(const TLeagueIdentity& a, const TLeagueIdentity& b);

// "2005/2006 - Country - League", or "2005 - Country - League" for a league
// of one calendar year.
QString DescribeLeague(std::uint16_t firstYear, std::uint16_t secondYear, const QString& country,
                       const QString& league);

} // namespace leaguereplacement
