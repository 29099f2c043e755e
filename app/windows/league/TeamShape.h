#pragma once

#include <vector>

class TLeagueDataExpanded;

// The shape of every team: for each played matchday, whether the team won,
// drew or lost its game and whether it played at home. Teams excluded or
// withdrawn without a score have no row; rows follow the league's team
// order. Each matchday's cell comes from that matchday's own game.
class TTeamShape {
public:
    enum Kind { NotPlayed = 1, Win = 2, Draw = 3, Loss = 4 };
    struct Cell {
        bool home = true;
        int kind = NotPlayed;
    };

    // Matchdays 1..lastDay.
    void Compute(const TLeagueDataExpanded& league, int lastDay);

    int LastDay() const { return lastDay_; }
    // The teams shown, row by row.
    const std::vector<int>& Rows() const { return rows_; }
    // Row 1..Rows().size() and matchday 1..LastDay().
    const Cell& At(int row, int matchday) const {
        return cells_[std::size_t(row - 1)][std::size_t(matchday - 1)];
    }
    bool AnyNotPlayed() const;

private:
    int lastDay_ = 0;
    std::vector<int> rows_;
    std::vector<std::vector<Cell>> cells_;
};
