#pragma once

#include "LeagueFile.h"

#include <vector>

namespace leaguemanager205 {

// Places, by the league's own rules, the sides of the games of `days` (a
// league of `teams` teams) that their records do not prove, noting in each
// game how (SidesTaken):
// - a game whose damaged record reads several ways that give neither side
//   alike (a side that the readings alone leave unread is the frame's to
//   prove) keeps the teams of the readings whose teams have no other game
//   on its matchday, a side a reading leaves unread being the only team
//   left without one, where they all give the same two teams; where they
//   give the same two teams both ways round, in a league where each pair
//   meets once at each home (a double round: as many matchdays as twice the
//   teams less one), home and away are the other way round from the
//   season's other meeting of the two;
// - in such a league, a matchday where one team has two games and one team
//   none, every other side read, has one of those sides stand for the team
//   without a game: the one side that, so taken, leaves no pair of teams
//   meeting twice at one home in the season; the result of its game is left
//   out, as the line read there may have been another of its record's.
// Anything else is left as read.
void SettleSides(std::vector<std::vector<Game>>& days, int teams);

} // namespace leaguemanager205
