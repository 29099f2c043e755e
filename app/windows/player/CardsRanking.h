#pragma once

#include "windows/framework/PrintTablePlayer.h"

#include <array>
#include <memory>

class TFenetreMDI;
class TLeagueDataExpanded;

// The players of the open league ranked by their yellow cards (page 1) and
// red cards (page 2, a second yellow card in a game counting as one), for
// all, home and away games. Computed once, at construction.
class TCardsRanking {
public:
    static constexpr int Pages = 2;
    static constexpr int VenueCount = 3;

    TCardsRanking(TLeagueDataExpanded& league, TFenetreMDI* window);

    // Page 1 yellow, 2 red; venue 1 all games, 2 home, 3 away (outside: 1).
    TPrintTablePlayer& Table(int page, int venue);

private:
    std::array<std::unique_ptr<TPrintTablePlayer>, Pages * VenueCount> tables_;
};
