/*
 * Sorts an incoming league against the local one of its name: none without one, other for a
 * different league, older when the local copy is later, else same.
 */
#include "LeagueReplacement.h"

#include "LeagueInfo.h"

namespace leaguereplacement {

Kind Classify(const TRecordLeagueInfo* local, const TRecordLeagueInfo& incoming) {
    if (!local)
        return Kind::none;
    if (!SameLeague(*local, incoming.YearBegin, incoming.YearEnd, incoming.Country,
                    incoming.League))
        return Kind::other;
    return local->Date > incoming.Date ? Kind::older : Kind::same;
}

} // namespace leaguereplacement
