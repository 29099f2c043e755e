#pragma once

#include "VenueTallies.h"
#include "windows/framework/TeamRankingForm.h"

class TLeagueDataExpanded;

// The penalties each team scored (page 1) and conceded (page 2) in all,
// home and away games.
class TPenaltiesRanking {
public:
    static constexpr int Scored = 1;
    static constexpr int Conceded = 2;

    explicit TPenaltiesRanking(TLeagueDataExpanded& league);

    // Every team has a value, 0 included, but one excluded or withdrawn
    // without a score.
    TTeamRankingValues Values(int page, int venue) const;

private:
    TVenueTallies scored_;
    TVenueTallies conceded_;
    std::vector<bool> absent_;
};
