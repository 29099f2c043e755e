#pragma once

#include "MarkScale.h"
#include "VenueTallies.h"
#include "windows/framework/TeamRankingForm.h"

class TLeagueDataExpanded;

// The average mark of each team's players (starters and substitutes) over
// every mark they received, for all, home and away games.
class TTeamMarksRanking {
public:
    explicit TTeamMarksRanking(TLeagueDataExpanded& league);

    // One page (any page number): every team but an excluded one, with 0 where it has no mark; the
    // averages cut to two decimals.
    TTeamRankingValues Values(int page, int venue) const;

private:
    TVenueTallies marks_;
    std::vector<bool> excluded_;
};
