/*
 * Adds each counted, non-forfeited game's crowd to the home team on side 1 and to the away team on
 * side 2. It also records which teams are excluded. Values then gives floored averages for the
 * requested venue.
 */
#include "CrowdsRanking.h"

#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

#include <cmath>

TCrowdsRanking::TCrowdsRanking(TLeagueDataExpanded& league) : crowds_(league.GetNumberTeams()) {
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        const std::int32_t crowd =
            league.GetCrowds(std::int16_t(game.matchday), std::int16_t(game.game));
        // A crowd of zero or less means none was entered, so the game counts for neither team.
        if (crowd <= 0)
            return;
        crowds_.Add(game.home, 1, crowd);
        crowds_.Add(game.away, 2, crowd);
    });
    for (int team = 1; team <= crowds_.Teams(); ++team)
        excluded_.push_back(league.IsTeamExcluded(team));
}

TTeamRankingValues TCrowdsRanking::Values(int /*page*/, int venue) const {
    TTeamRankingValues values(std::size_t(crowds_.Teams()));
    for (int team = 1; team <= crowds_.Teams(); ++team)
        if (!excluded_[std::size_t(team - 1)] && crowds_.Count(venue, team) > 0)
            values[std::size_t(team - 1)] = std::floor(crowds_.Average(venue, team));
    return values;
}
