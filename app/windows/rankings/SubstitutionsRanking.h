#pragma once

#include "VenueTallies.h"
#include "windows/framework/TeamRankingForm.h"

class TLeagueDataExpanded;

// The players each team used (page 1: starters and the substitutes who came
// on, each once) and the substitutions it made per game (page 2), for all,
// home and away games.
class TSubstitutionsRanking {
public:
    static constexpr int PlayersUsed = 1;
    static constexpr int Substitutions = 2;

    explicit TSubstitutionsRanking(TLeagueDataExpanded& league);

    // Every team but an excluded one; substitutions per game cut to two
    // decimals, 0 without a game.
    TTeamRankingValues Values(int page, int venue) const;

private:
    void Appear(int venue, int team, int player);

    int players_;
    TVenueTallies games_;
    TVenueTallies substitutions_;
    // Appearances by venue, team and player number.
    std::vector<int> appearances_;
    std::vector<bool> excluded_;
};
