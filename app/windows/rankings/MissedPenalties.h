#pragma once

#include "TeamPlayerLists.h"

#include <memory>

// The players of each team who missed a penalty, with how many and on which
// matchdays, in all, home and away games, by name from Z to A. Forfeited
// games and games against an excluded team count; overturned and unplayed
// ones do not.
std::unique_ptr<TTeamPlayerLists> MissedPenalties(TLeagueDataExpanded& league);
