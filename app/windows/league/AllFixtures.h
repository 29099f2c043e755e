#pragma once

#include <QDate>

#include <vector>

class TLeagueDataExpanded;

// Every played matchday of a league: its games in date order and a small
// table of the standings after it (the top three, the favourite team when it
// stands between, the last three teams still in the league).
class TAllFixtures {
public:
    struct Game {
        QDate date;
        int home = 0;
        int away = 0;
        int homeGoals = -1; // -1 no score
        int awayGoals = -1;
        // False when a team withdrawn without a score is out by then.
        bool counted = true;

        bool HasScore() const { return homeGoals >= 0 && awayGoals >= 0; }
        bool Listed() const { return counted && home > 0 && away > 0; }
    };
    struct Line {
        int rank = 0;
        int team = 0;
        int points = 0;
        int goalDifference = 0;
    };
    struct Matchday {
        int number = 0;
        std::vector<Game> games; // earlier dates first, calendar order within a date
        std::vector<Line> lines; // at most seven
    };

    // Matchdays 1..lastDay with gameCount games each; favourite 0 for none.
    void Compute(TLeagueDataExpanded& league, int lastDay, int gameCount, int favourite);
    const std::vector<Matchday>& Matchdays() const { return matchdays_; }

    // The ranks a matchday's small table shows, in order, for n teams of
    // which `out` are out of the league, the favourite team standing at
    // favouriteRank (0 for none).
    static std::vector<int> ShownRanks(int n, int out, int favouriteRank);

private:
    std::vector<Matchday> matchdays_;
};
