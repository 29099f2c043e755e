/*
 * Keeps a sum and a count for each venue and team in two flat arrays laid out venue by venue; each
 * Add feeds the all-games slot and the slot of the game's side.
 */
#include "VenueTallies.h"

#include <cmath>

TVenueTallies::TVenueTallies(int teams)
    : teams_(teams), sums_(std::size_t(VenueCount * teams)), counts_(sums_.size()) {}

void TVenueTallies::Add(int team, int side, double value) {
    if (team < 1 || team > teams_)
        return;
    for (int venue : {1, side + 1}) {
        sums_[Index(venue, team)] += value;
        ++counts_[Index(venue, team)];
    }
}

double TVenueTallies::Average(int venue, int team) const {
    const int count = Count(venue, team);
    // A sum of 9 over 4 games gives 2.25; a team without games gives 0 rather than a division by
    // zero.
    return count == 0 ? 0.0 : Sum(venue, team) / count;
}

double TruncateToHundredths(double value) {
    // The small allowance keeps 7.5 (749.99999... hundredths) at 7.50.
    return std::trunc(value * 100.0 + 1e-9) / 100.0;
}
