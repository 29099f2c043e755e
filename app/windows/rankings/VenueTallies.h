#pragma once

#include <vector>

// Sums and counts per team for all games (venue 1), home games (2) and away
// games (3), gathered while a team ranking reads the games.
class TVenueTallies {
public:
    static constexpr int VenueCount = 3;

    explicit TVenueTallies(int teams);

    // Adds to the team's all-games tally and to its home (side 1) or away
    // (side 2) one.
    void Add(int team, int side, double value = 1.0);
    double Sum(int venue, int team) const { return sums_[Index(venue, team)]; }
    int Count(int venue, int team) const { return counts_[Index(venue, team)]; }
    // The sum over the count; 0 without any count.
    double Average(int venue, int team) const;
    int Teams() const { return teams_; }

private:
    std::size_t Index(int venue, int team) const {
        return std::size_t((venue - 1) * teams_ + team - 1);
    }

    int teams_;
    std::vector<double> sums_;
    std::vector<int> counts_;
};

// A value cut to two decimals, without rounding (6.789 is 6.78).
double TruncateToHundredths(double value);
