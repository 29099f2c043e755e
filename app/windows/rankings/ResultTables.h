#pragma once

#include "windows/framework/TeamRankingForm.h"
#include "windows/table/StandingsTypes.h"

#include <vector>

class TLeagueDataExpanded;

// The wins (page 1), draws (2), losses (3) and goal difference (4) of every
// team in the standings after each played matchday, for all, home and away
// games. A team withdrawn from the league is absent from the matchday its
// withdrawal applies from.
class TResultTables {
public:
    static constexpr int Wins = 1;
    static constexpr int Draws = 2;
    static constexpr int Losses = 3;
    static constexpr int GoalDifference = 4;
    static constexpr int Pages = 4;

    explicit TResultTables(TLeagueDataExpanded& league);

    int Matchdays() const { return lastDay_; }
    // Matchday 1 to Matchdays(); no value for a team absent by then.
    TTeamRankingValues Values(int page, int venue, int matchday) const;

private:
    int teams_;
    int lastDay_;
    // Standings by venue, then matchday.
    std::vector<std::vector<TStandings>> standings_;
    // The first matchday each team is absent from (beyond the last: never).
    std::vector<int> absentFrom_;
};
