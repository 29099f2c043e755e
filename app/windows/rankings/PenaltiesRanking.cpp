/*
 * Counts penalty goals per team and venue. Each penalty entry of a counted, non-forfeited game
 * adds one scored penalty to the scorer's team on its side and one conceded penalty to the
 * opponent on the other side.
 */
#include "PenaltiesRanking.h"

#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
constexpr int penaltyKind = 1;
} // namespace

TPenaltiesRanking::TPenaltiesRanking(TLeagueDataExpanded& league)
    : scored_(league.GetNumberTeams()), conceded_(league.GetNumberTeams()) {
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        ForEachGoalEntry(league, game, [&](const TGoalEntry& goal) {
            if (goal.kind != penaltyKind)
                return;
            // Sides are 1 and 2, so 3 - side gives the other side: 1 becomes 2 and 2 becomes 1.
            const int otherSide = 3 - goal.side;
            scored_.Add(goal.team, goal.side);
            conceded_.Add(game.Team(otherSide), otherSide);
        });
    });
    for (int team = 1; team <= scored_.Teams(); ++team)
        absent_.push_back(league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team));
}

TTeamRankingValues TPenaltiesRanking::Values(int page, int venue) const {
    const TVenueTallies& tallies = page == Conceded ? conceded_ : scored_;
    TTeamRankingValues values(std::size_t(tallies.Teams()));
    for (int team = 1; team <= tallies.Teams(); ++team)
        if (!absent_[std::size_t(team - 1)])
            values[std::size_t(team - 1)] = tallies.Count(venue, team);
    return values;
}
