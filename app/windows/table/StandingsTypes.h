#pragma once

#include <vector>

// One team's standings over the games a table counts. Losses are not kept:
// they are what is left of the games played.
struct TStandingsRow {
    int points = 0;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int forfeitLosses = 0; // losses in games marked as forfeited
    int goalsFor = 0;
    int goalsAgainst = 0;

    int Lost() const { return played - won - drawn; }
};

using TStandings = std::vector<TStandingsRow>; // row t - 1 belongs to team t
using TTeamOrder = std::vector<int>;           // team numbers, top of the table first
using TTeamValues = std::vector<int>;          // one value per team, index t - 1

// The games of a team that a table counts.
enum TVenue : int { AllGames = 1, HomeGames = 2, AwayGames = 3 };

// The value of a goals table: goals scored or conceded, in all, home or away
// games (the attack table uses the first three, the defence table the others).
enum TGoalsKind : int {
    ScoredAll = 4,
    ScoredHome = 5,
    ScoredAway = 6,
    ConcededAll = 7,
    ConcededHome = 8,
    ConcededAway = 9,
};
