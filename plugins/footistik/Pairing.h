#pragma once

#include "MatchdayReading.h"

#include <vector>

namespace footistik {

// Who plays whom on a matchday, as its entries prove it.
struct Pairing {
    // The team each team's entry names, 0 for none: its opponent, or for a
    // team without game the team the format writes there.
    std::vector<int> named;
    // Each team's opponent, 0 for a team without game, `contradicted` for a
    // team the entries do not pair one way.
    std::vector<int> partner;
    std::vector<Contradiction> contradictions;
};

constexpr int contradicted = -1;

// The teams of one matchday paired, `day[t - 1]` the entry of team t. The
// teams fall into groups linked by what their entries name. Every way of
// pairing the teams of a group, the others without game, takes as damaged
// each entry it does not explain as the file writes it: one naming another
// team than its pair's (both of a pair neither of which names the other),
// one of a team without game not written as such, and one of two entries
// that name each other but tell their game differently (venue, played or
// score). The ways that take the fewest entries as damaged, and of those
// the ones with the fewest teams without game (a calendar has one only for
// an odd number of teams), explain the group: a team they all pair alike
// is paired so, or without game; the teams they pair differently are
// contradicted, named with what their entries name. So are a team they
// leave without game whose entry, not written as such, names a team of a
// game, and that game's two teams: two entries damaged alike would
// otherwise hold a game against the third's word; but not where that entry
// is a resting team's with one bit flipped and the game's two entries name
// each other with one score, neither written as a resting team's: one flip
// cannot make such a game. A group of more than a
// dozen teams, or one the matchday's ways weighed so far leave no room to
// weigh, is contradicted whole: only garbage links so many.
Pairing PairTeams(const std::vector<Entry>& day);

} // namespace footistik
