#pragma once

#include "VenueTallies.h"
#include "windows/framework/TeamRankingForm.h"

class TLeagueDataExpanded;

// The yellow cards (page 1), red cards (page 2) and fair-play points
// (page 3: yellow + 3 x red) each team received in all, home and away games.
class TCardsPerTeamRanking {
public:
    static constexpr int Yellow = 1;
    static constexpr int Red = 2;
    static constexpr int FairPlay = 3;

    explicit TCardsPerTeamRanking(TLeagueDataExpanded& league);

    // Every team, 0 included, but one excluded or withdrawn without a score.
    TTeamRankingValues Values(int page, int venue) const;

private:
    TVenueTallies yellow_;
    TVenueTallies red_;
    std::vector<bool> absent_;
};
