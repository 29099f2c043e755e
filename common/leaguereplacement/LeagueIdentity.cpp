#include "LeagueIdentity.h"

namespace leaguereplacement {

bool SameLeague(const TLeagueIdentity& a, const TLeagueIdentity& b) {
    return a.firstYear == b.firstYear && a.secondYear == b.secondYear && a.country == b.country &&
           a.league == b.league;
}

QString DescribeLeague(std::uint16_t firstYear, std::uint16_t secondYear, const QString& country,
                       const QString& league) {
    const QString season = firstYear == secondYear
                               ? QString::number(firstYear)
                               : QStringLiteral("%1/%2").arg(firstYear).arg(secondYear);
    return season + QStringLiteral(" - ") + country + QStringLiteral(" - ") + league;
}

} // namespace leaguereplacement
