#pragma once

#include <functional>

class TLeagueDataExpanded;

// One game of the open league as the rankings read it.
struct TLeagueGame {
    int matchday = 0;
    int game = 0;
    int home = 0;
    int away = 0;
    int homeGoals = -1; // -1 not played
    int awayGoals = -1;
    // The team of side 1 (home) or 2 (away).
    int Team(int side) const { return side == 1 ? home : away; }
};

// One goal entry of a side: the scorer's number in the side's team, the
// plain minute (without added time) and the kind (1 penalty, 2 against his
// own team, other values an ordinary goal).
struct TGoalEntry {
    int side = 0;
    int team = 0;
    int player = 0;
    int minute = 0;
    int kind = 0;
};

// The games the rankings count: matchdays 1 to the last played one, every
// game whose result stands (not overturned) and whose teams are not
// excluded; unplayed games only with KeepUnplayed, forfeited ones not with
// SkipForfeited, games of excluded teams too with KeepExcluded.
enum TGameFilter : unsigned { KeepUnplayed = 1, SkipForfeited = 2, KeepExcluded = 4 };
void ForEachCountedGame(TLeagueDataExpanded& league, unsigned filter,
                        const std::function<void(const TLeagueGame&)>& visit);

// The goal entries of a game that count (a player and a minute given), in
// entry order, the home side's before the away side's of each rank.
void ForEachGoalEntry(const TLeagueDataExpanded& league, const TLeagueGame& game,
                      const std::function<void(const TGoalEntry&)>& visit);
