#pragma once

#include "TeamStatistics.h"

#include <vector>

class TLeagueDataExpanded;

// The players' part of the walk over the team's games: line-ups,
// substitutions, missed penalties, assists, cards, scorers, marks and
// referees of each counted game, then the players' totals and rankings.
// Each count goes to all games and to the game's venue (2 home, 3 away).
class TTeamPlayersWalk {
public:
    TTeamPlayersWalk(TTeamStatistics& statistics, const TLeagueDataExpanded& league);

    void RecordReferee(int matchday, int game, bool home);
    // The steps before the goals: line-up, substitutions, missed penalties,
    // assists and cards of the team's side.
    void CountGame(int matchday, int game, int side, int venue);
    // One goal entry of a side as the league lists it; minute 0 when empty.
    struct GoalEntry {
        int player = 0;
        int minute = 0;
        int kind = 0;
    };
    // The goal entries of one rank on the team's and the opponent's side.
    void CountScorers(int matchday, const GoalEntry& team, const GoalEntry& opponent, int venue);
    void CountMarks(int matchday, int game, int side, int venue);
    void Finish(const TTeamStatistics::ByVenue<int>& gameCounts);

private:
    struct RefereeDays {
        int referee = 0;
        std::vector<int> venues; // [d - 1]: 0 none, 2 home, 3 away
    };
    void CountCard(int matchday, int player, int minute, int kind, int venue);
    void AverageMarks(const TTeamStatistics::ByVenue<int>& gameCounts);
    void Rank(std::vector<int>& order, const std::vector<double>& values) const;

    TTeamStatistics& s_;
    const TLeagueDataExpanded& league_;
    int lineUp_ = 0;
    int substitutions_ = 0;
    int missedPenalties_ = 0;
    int cards_ = 0;
    int gameLength_ = 0;
    int averageGames_ = 0; // a player needs marks in this many games ...
    int averagePer_ = 0;   // ... of this many played
    std::vector<int> yellowCarded_;
    // [V - 1][p - 1]: the player's marks, one per marked game.
    TTeamStatistics::ByVenue<std::vector<std::vector<double>>> marks_;
    std::vector<RefereeDays> referees_;
};
