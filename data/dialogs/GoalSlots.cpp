/*
 * Keeps a side's scorer entries with their goals when its two scores change. Relayout gathers the
 * own-goal block and the against block, each followed by what THeld kept from an earlier, lower
 * score. It then clears the old blocks, writes both back at the new sizes, and keeps in THeld what
 * no longer fits, ready for a later rise.
 */
#include "GoalSlots.h"

#include <algorithm>

namespace goalslots {

namespace {

// The entries of scorers [from, from + count), empty past the last slot.
std::vector<TScorer> Entries(const std::vector<TScorer>& scorers, int from, int count) {
    std::vector<TScorer> entries;
    // Slots past the end of the vector come back as blank entries, so each block keeps its full
    // width.
    for (int slot = from; slot < from + count; ++slot)
        entries.push_back(slot < static_cast<int>(scorers.size())
                              ? scorers[static_cast<std::size_t>(slot)]
                              : TScorer{});
    return entries;
}

// The entries from `room` on, without the empty ones that close the list.
std::vector<TScorer> PastRoom(const std::vector<TScorer>& entries, int room) {
    std::vector<TScorer> past;
    if (room < static_cast<int>(entries.size()))
        past.assign(entries.begin() + room, entries.end());
    // Trailing blanks are dropped, so a block with nothing real past its room leaves that part of
    // THeld empty.
    while (!past.empty() && past.back().empty())
        past.pop_back();
    return past;
}

} // namespace

void Relayout(std::vector<TScorer>& scorers, THeld& held, int goals, int other, int newGoals,
              int newOther) {
    // Example: scorers [A,B,C], goals 2 and other 1, lowered to 1 and 1. Then own is [A,B] and
    // against is [C]; A goes to slot 0, C to slot 1, slot 2 is cleared and B is held.
    std::vector<TScorer> own = Entries(scorers, 0, goals);
    own.insert(own.end(), held.goals.begin(), held.goals.end());
    std::vector<TScorer> against = Entries(scorers, goals, other);
    against.insert(against.end(), held.ownGoals.begin(), held.ownGoals.end());
    const int count = static_cast<int>(scorers.size());
    std::fill(scorers.begin(), scorers.begin() + std::min(count, goals + other), TScorer{});
    const auto place = [&](const std::vector<TScorer>& entries, int first, int room) {
        for (int n = 0; n < room && first + n < count; ++n)
            scorers[static_cast<std::size_t>(first + n)] =
                n < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(n)]
                                                     : TScorer{};
    };
    place(own, 0, newGoals);
    place(against, newGoals, newOther);
    held.goals = PastRoom(own, newGoals);
    held.ownGoals = PastRoom(against, newOther);
}

} // namespace goalslots
