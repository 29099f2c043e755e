#pragma once

#include "TeamPlayerLists.h"

#include <memory>

// The best scorers of each team: the players with the team's most goals in
// all, home and away games, by name. Own goals never count, penalties do;
// goals of forfeited games and against an excluded team do not.
std::unique_ptr<TTeamPlayerLists> BestScorers(TLeagueDataExpanded& league);
