#pragma once

#include "ConsData.h"

#include <functional>
#include <utility>
#include <vector>

// The rules by which the consultation window turns a matchday's games and
// events into its tables, apart from the league so that each one is tested
// on its own.
namespace consrules {

// The last matchday of the first leg: half the calendar, one less for an
// odd calendar (38 matchdays give 19, 39 give 18).
int FirstLegHalf(int calendarDays);

// The goal statistics bin of a goal: 1..6 the six periods of a game without
// added time, 7 the added time of the first half, 8 any other added time;
// 0 for a goal whose minute lies in no period.
int GoalBin(int minute, int added, int gameLength);

// The lowest team number that plays none of the games (home, away pairs);
// 0 when every team plays.
int ExemptTeam(int teamCount, const std::vector<std::pair<int, int>>& games);

// Orders the games shown (order[k] the game at position k, from 1): games
// without a score last (in the reverse of their order), then by day, then
// the games of withdrawn teams last in the order met.
void OrderGames(std::vector<int>& order, const std::function<bool(int)>& scored,
                const std::function<long long(int)>& day,
                const std::function<bool(int)>& withdrawn);

// The goals of one side by minute, then grouped by scorer in the order of
// each one's first goal.
void OrderGoals(std::vector<TConsGoal>& goals);

// Adds one card of a side: a second yellow card of a player (same name)
// also gives a red card; counts first yellow and red cards.
void AddCard(std::vector<TConsCard>& yellow, std::vector<TConsCard>& red, const TConsCard& card,
             int kind, int& yellowCount, int& redCount);

// A card list in time order (minute, then added minutes); equal times keep
// their order.
void OrderCards(std::vector<TConsCard>& cards);

} // namespace consrules
