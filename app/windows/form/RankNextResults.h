#pragma once

#include <vector>

class TLeagueDataExpanded;

// How the team ranked N after a matchday did at the next one.
struct TRankNextResult {
    int rank = 0;
    int team = 0;
    int matchday = 0; // the matchday after which the team was ranked N
    int result = 0;   // 0 not played yet, 1 win, 2 draw, 3 defeat
    int opponent = 0;
    int opponentRank = 0; // the number of teams + 1 when not ranked
    int venue = 0;        // 2 the ranked team at home, 3 away
};

// For every rank, the next-matchday games of the team that held it after
// each played matchday, with the wins, draws, defeats and the points per
// played game (-1 without one) at the league's points.
class TRankNextResults {
public:
    explicit TRankNextResults(TLeagueDataExpanded& league);

    int Teams() const { return int(wins_.size()); }
    // The records of a rank in matchday order.
    std::vector<TRankNextResult> Records(int rank) const;
    int Wins(int rank) const { return At(wins_, rank); }
    int Draws(int rank) const { return At(draws_, rank); }
    int Defeats(int rank) const { return At(defeats_, rank); }
    double Average(int rank) const;

private:
    static int At(const std::vector<int>& counts, int rank);

    std::vector<TRankNextResult> results_;
    std::vector<int> wins_, draws_, defeats_, points_, played_; // entry rank - 1
};
