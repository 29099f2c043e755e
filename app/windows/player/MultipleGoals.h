#pragma once

#include "windows/framework/PrintTablePlayer.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class TFenetreMDI;
class TLeagueDataExpanded;

// The players of the open league who scored several goals in one game
// (own goals left out), in one group per number of goals, each with a
// player ranking for all, home and away games that lists the matchdays on
// which they did it. Computed once, at construction.
class TMultipleGoals {
public:
    static constexpr int VenueCount = 3;

    TMultipleGoals(TLeagueDataExpanded& league, TFenetreMDI* window);

    // The numbers of goals some player scored in one game, ascending.
    std::vector<int> GoalCounts() const;
    // Venue 1 all games, 2 home, 3 away (outside: 1); a number of goals
    // nobody scored gets an empty group.
    TPrintTablePlayer& Table(int goals, int venue);

private:
    using Group = std::array<std::unique_ptr<TPrintTablePlayer>, VenueCount>;
    Group& Lookup(int goals);

    TLeagueDataExpanded& league_;
    TFenetreMDI* window_;
    std::map<int, Group> groups_;
};
