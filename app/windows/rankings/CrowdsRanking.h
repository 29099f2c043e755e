#pragma once

#include "VenueTallies.h"
#include "windows/framework/TeamRankingForm.h"

class TLeagueDataExpanded;

// The average crowd of each team's games (in whole spectators) for all,
// home and away games: a game's crowd counts for both of its teams; games
// without a crowd count for none.
class TCrowdsRanking {
public:
    explicit TCrowdsRanking(TLeagueDataExpanded& league);

    // One page (any page number): no value for an excluded team or one without a crowd in the
    // venue.
    TTeamRankingValues Values(int page, int venue) const;

private:
    TVenueTallies crowds_;
    std::vector<bool> excluded_;
};
