/*
 * Counts distinct scorer names per team. For every goal entry of the games ForEachCountedGame
 * passes, the scorer's name goes into a set for all games (index 0) and into the set of the goal's
 * side. Each set's size is then stored in counts_, indexed by team, and Count maps venues 1 to 3
 * onto indexes 0 to 2.
 */
#include "ScorersPerTeam.h"

#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

#include <set>
#include <string>

namespace {
constexpr int ownGoalKind = 2;
} // namespace

TScorersPerTeam::TScorersPerTeam(TLeagueDataExpanded& league) {
    const int teams = league.GetNumberTeams();
    std::array<std::vector<std::set<std::string>>, VenueCount> names;
    for (auto& venue : names)
        venue.resize(teams + 1u);
    ForEachCountedGame(league, KeepUnplayed, [&](const TLeagueGame& game) {
        ForEachGoalEntry(league, game, [&](const TGoalEntry& entry) {
            // Own goals, and team numbers outside 1 to the number of teams, add no name.
            if (entry.kind == ownGoalKind || entry.team < 1 || entry.team > teams)
                return;
            std::uint8_t position = 0;
            std::string name;
            league.GetPlayerName(std::uint8_t(entry.team), std::uint8_t(entry.player), position,
                                 name);
            names[0][entry.team].insert(name);
            names[entry.side][entry.team].insert(name);
        });
    });
    for (int venue = 0; venue < VenueCount; ++venue) {
        counts_[venue].assign(teams + 1u, 0);
        for (int team = 1; team <= teams; ++team)
            counts_[venue][team] = int(names[venue][team].size());
    }
}

int TScorersPerTeam::Count(int venue, int team) const {
    if (venue < 1 || venue > VenueCount)
        return 0;
    const std::vector<int>& counts = counts_[venue - 1];
    return team >= 1 && team < int(counts.size()) ? counts[team] : 0;
}

TTeamRankingValues TScorersPerTeam::Values(int, int venue) const {
    TTeamRankingValues values;
    // The page is ignored; values run in team order from team 1.
    for (std::size_t team = 1; team < counts_[0].size(); ++team)
        values.emplace_back(Count(venue, int(team)));
    return values;
}
