#pragma once

#include <cstdint>
#include <vector>

// The scorer scorers of one side of a game are bound to goals by position: the
// side's own goals first, then the goals its players scored against their
// own team, counted in the other side's score. When a score changes the
// scorers are laid out again so that each entry stays with its goal.
namespace goalslots {

struct TScorer {
    std::int16_t player = 0;
    std::int16_t minute = 0;
    std::int16_t kind = 0;
    bool empty() const { return player == 0 && minute == 0 && kind == 0; }
    bool operator==(const TScorer&) const = default;
};

// The entries of a side whose goals the scores no longer hold, in goal order
// from the first goal past the room: kept so that a score raised again gets
// them back.
struct THeld {
    std::vector<TScorer> goals;
    std::vector<TScorer> ownGoals;
    bool empty() const { return goals.empty() && ownGoals.empty(); }
};

// Lays out the side's scorers, held as the scores (goals, other) placed them,
// for the scores (newGoals, newOther); what finds no room goes to `held`,
// what `held` kept comes back where there is room again.
void Relayout(std::vector<TScorer>& scorers, THeld& held, int goals, int other, int newGoals,
              int newOther);

} // namespace goalslots
