#pragma once

#include "StatFormTypes.h"

#include <vector>

// The forecast of a game from the two teams' form at that venue and the
// pair's earlier meetings: home win, draw and away win percentages, whole
// numbers that add up to 100.

// Wins, draws and losses of one side over the most recent games of a list
// (ascending by date); n is how many games were counted.
struct TLastResults {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int n = 0;
};
TLastResults CountLastResults(const std::vector<TStatFormGame>& games, bool awaySide,
                              int lastGames);

// Sets the forecast of the pair in its home entry, from both entries' venue
// rows and venue games and the home entry's earlier meetings; lastGames is
// how many recent games weigh in. No forecast when a team has no game at
// its venue and the pair never met.
void ComputeForecast(TStatFormTeam& home, const TStatFormTeam& away, int lastGames);

// Whether the outcome (1 home win, 2 draw, 3 away win) is one of those the
// forecast gives the highest percentage.
bool IsPredictionRight(const TStatFormTeam& home, int outcome);
