#pragma once

#include "windows/framework/PrintTablePlayer.h"

#include <array>
#include <memory>

class TFenetreMDI;
class TLeagueDataExpanded;

// The outfield players (page 1) and goalkeepers (page 2) ranked by the marks
// they received, for all, home and away games: the average over their
// marked games when the league asks for a minimum share of games, else the
// sum. Computed once, at construction.
class TPlayerMarksRanking {
public:
    static constexpr int Pages = 2;
    static constexpr int VenueCount = 3;

    TPlayerMarksRanking(TLeagueDataExpanded& league, TFenetreMDI* window);

    // Page 1 outfield players, 2 goalkeepers; venue 1 all games, 2 home, 3
    // away (outside: 1).
    TPrintTablePlayer& Table(int page, int venue);

    // The fewest marked games of a ranked player after the last played
    // matchday, for a share of share / of games: all of them while fewer
    // than "of" are played, else the share rounded up (0 for no share).
    static int MinimumMarkedGames(int share, int of, int lastDay);

private:
    std::array<std::unique_ptr<TPrintTablePlayer>, Pages * VenueCount> tables_;
};
