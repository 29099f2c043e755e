#pragma once

#include <vector>

class TLeagueDataExpanded;

// For every played matchday and every rank of the league, attack and
// defence tables: the team holding the rank after that matchday, its value
// (points, goals scored, goals conceded) and the values of the teams ranked
// just above and just below; and which teams were out of the league by then.
class TRankHolders {
public:
    enum Table : int { LeagueTable = 1, AttackTable = 2, DefenseTable = 3 };
    struct Cell {
        int team = 0;
        int value = 0;
        int above = 0; // the value at rank - 1 (rank 1: 0)
        int below = 0; // the value at rank + 1 (last rank: 0)
    };

    explicit TRankHolders(TLeagueDataExpanded& league);

    int LastPlayed() const { return lastPlayed_; }
    int TeamCount() const { return teams_; }
    // Table 1-3, matchday 1..last played, rank 1..teams; a blank cell outside.
    const Cell& At(int table, int matchday, int rank) const;
    // Excluded from the league or withdrawn without a score.
    bool IsOut(int team) const;
    // Withdrawn (any state) from this matchday on.
    bool IsWithdrawnAt(int team, int matchday) const;

private:
    void Fill(int table, int matchday, const std::vector<int>& order,
              const std::vector<int>& values);

    int teams_ = 0;
    int lastPlayed_ = 0;
    std::vector<Cell> cells_;
    std::vector<bool> out_;       // [t - 1]
    std::vector<bool> withdrawn_; // [(t - 1) * last played + d - 1]
};
