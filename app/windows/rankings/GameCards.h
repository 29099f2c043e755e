#pragma once

#include <functional>

class TLeagueDataExpanded;
struct TLeagueGame;

// One card of a game as the rankings count it: a player's second yellow
// card in a game counts as a red card, not as a yellow one.
struct TGameCard {
    int side = 0;
    int team = 0;
    int player = 0;
    bool red = false;
};

// The cards of a game with a player and the colour yellow or red, in entry
// order, the home side's before the away side's of each rank.
void ForEachGameCard(const TLeagueDataExpanded& league, const TLeagueGame& game,
                     const std::function<void(const TGameCard&)>& visit);
