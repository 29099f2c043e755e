/*
 * Counts the catalogue's earlier seasons of a league. It passes the league's first year, country
 * and name to the catalogue's search, bounded by the settings' number of previous leagues.
 */
#include "PreviousSeasons.h"

#include "binding/GestLeague.h"
#include "binding/LeagueData.h"
#include "binding/PrmSoftwareBase.h"
#include "CodePage.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int previousLeaguesNumber = 17;

} // namespace

int countPreviousSeasons(const TGestLeague& catalogue, const TLeagueData& league,
                         const TPrmSoftwareBase& settings, bool& found) {
    std::int16_t firstYear = 0;
    std::int16_t lastYear = 0;
    league.GetYear(firstYear, lastYear);
    std::string country;
    std::string name;
    league.GetCountryName(country);
    league.GetLeagueName(name);
    // A negative setting counts as 0. The search fills indices, which holds one slot more than the
    // bound and is discarded. count is returned as it stands after the search. Only the country
    // goes through the ANSI conversion; the name is passed as read.
    int count = std::max(0, settings.GetNumber(previousLeaguesNumber));
    std::vector<int> indices(static_cast<std::size_t>(count) + 1);
    catalogue.FindPreviousSeasons(static_cast<std::uint16_t>(firstYear),
                                  platform::fromAnsi(country), name, found, count, indices.data());
    return count;
}
