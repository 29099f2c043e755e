#pragma once

#include "LeagueFile.h"

#include <vector>

namespace leaguemanager205 {

// Places, by the league's own rules, the sides of the games of `days` (a
// league of `teams` teams) that their records do not prove, noting in each
// game how (SidesTaken, or turnedAs):
// - in a league where each pair meets once at each home (a double round:
//   as many matchdays as twice the teams less one), a game of a damaged
//   record whose teams meet the way it reads them in a record read soundly,
//   and nowhere the other way, is turned round: its team lines may have
//   been swapped unseen;
// - a game whose damaged record reads several ways that give neither side
//   alike (a side that the readings alone leave unread is the frame's to
//   prove) keeps the teams of the readings whose teams have no other game
//   on its matchday, a side a reading leaves unread being the only team
//   left without one, where they all give the same two teams; where they
//   give the same two teams both ways round, in a double round, home and
//   away are the other way round from the season's other meeting of the
//   two; where nothing places them so, the game keeps the two teams as the
//   first of those readings gives them, its sides unproven (sidesUnproven):
//   the damage may have moved its team lines;
// - a matchday where one team has two games, or one game against itself,
//   and one team none, every other side read, has one of those sides stand
//   for the team without a game: in such a league, the one side that, so
//   taken, leaves no pair of teams meeting twice at one home in the season,
//   the result of its game left out, as the line read there may have been
//   another of its record's; where nothing places it so and one of the
//   games is played, the later of the two sides, nothing proving it, each
//   of the games then keeping no result (teamUnprovenWith);
// Anything else is left as read: a damaged record whose readings all give
// its two team lines alike proves its sides as much as its score.
void SettleSides(std::vector<std::vector<Game>>& days, int teams);

} // namespace leaguemanager205
