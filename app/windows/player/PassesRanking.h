#pragma once

#include "windows/framework/PrintTablePlayer.h"

#include <array>
#include <memory>

class TFenetreMDI;
class TLeagueDataExpanded;

// The players of the open league ranked by the passes that led to goals,
// for all, home and away games. Computed once, at construction.
class TPassesRanking {
public:
    static constexpr int VenueCount = 3;

    TPassesRanking(TLeagueDataExpanded& league, TFenetreMDI* window);

    // Venue 1 all games, 2 home, 3 away (outside: 1).
    TPrintTablePlayer& Table(int venue);

private:
    std::array<std::unique_ptr<TPrintTablePlayer>, VenueCount> tables_;
};
