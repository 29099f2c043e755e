#pragma once

#include "windows/framework/TeamRankingForm.h"

#include <array>
#include <vector>

class TLeagueDataExpanded;

// The number of different players who scored for each team, over all games,
// home games and away games of the counted games; own goals make no scorer
// and players are told apart by name, a deleted player's empty name being
// one more scorer of his team.
class TScorersPerTeam {
public:
    static constexpr int VenueCount = 3;

    explicit TScorersPerTeam(TLeagueDataExpanded& league);

    // Venue 1 all games, 2 home, 3 away; team 1 to the number of teams.
    int Count(int venue, int team) const;
    // Every team's count for the venue; one page only.
    TTeamRankingValues Values(int page, int venue) const;

private:
    // Entry team of each venue; entry 0 unused.
    std::array<std::vector<int>, VenueCount> counts_;
};
