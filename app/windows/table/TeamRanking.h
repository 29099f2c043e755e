#pragma once

#include "StandingsTypes.h"

#include <vector>

// Orders the teams of a table by a league's ordered list of ranking rules.
// The first rule sorts the whole table; each further rule sorts only the
// groups of teams that all earlier rules leave equal. Sorts are stable, so
// teams that no rule separates keep team-number order.
class TTeamRanking {
public:
    // Rule codes as the league stores them.
    enum Rule : int {
        Alphabetical = 1,
        Points = 2,
        Matchday = 3,
        AwayWins = 4,
        Draws = 5,
        Losses = 6,
        GoalsScored = 7,
        GoalsConceded = 8,
        GoalDifference = 9,
        HeadToHead = 10,
    };

    TTeamRanking(int teamCount, std::vector<int> rules);

    // A played game between two teams, for the head-to-head rule.
    void AddGame(int homeTeam, int awayTeam, int homeGoals, int awayGoals);
    // Rule 4 reads the away rows, every other rule the rows.
    TTeamOrder Rank(const TStandings& rows, const TStandings& awayRows);

private:
    // -1 when team a ranks below team b by rule i, 1 above, 0 equal.
    int CompareTeams(std::size_t rule, int a, int b) const;
    int CompareHeadToHead(int a, int b) const;
    bool EqualOnRulesBefore(std::size_t rule, int a, int b) const;
    void BubbleSort(std::size_t rule, std::size_t first, std::size_t end);
    std::size_t Index(int a, int b) const { return std::size_t(a - 1) * teamCount_ + (b - 1); }

    int teamCount_;
    std::vector<int> rules_;
    std::vector<int> values_; // rule i, team t at i * teams + t - 1
    // Goal difference of a against b over their games, and the goals b
    // scored in the last game at a's ground.
    std::vector<int> difference_;
    std::vector<int> awayGoals_;
    TTeamOrder order_;
};
