#pragma once

#include "MarkScale.h"
#include "VenueTallies.h"
#include "windows/framework/TeamRankingForm.h"

class TLeagueDataExpanded;

// The average mark of the games each team played (a game's mark counts for
// both of its teams), on the league's scale of game marks, for all, home
// and away games.
class TGameMarksRanking {
public:
    explicit TGameMarksRanking(TLeagueDataExpanded& league);

    // One page (any page number): no value for an excluded team or one without a marked game.
    TTeamRankingValues Values(int page, int venue) const;

private:
    TMarkScale scale_;
    TVenueTallies marks_;
    std::vector<bool> excluded_;
};
