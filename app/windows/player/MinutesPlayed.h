#pragma once

#include <cstdint>
#include <vector>

class TLeagueDataExpanded;

// The minutes each player of one side played in one game, from its line-up
// and substitutions read once: a starter from minute 1, a substitute from
// the minute he came on, to the game's end or the minute he went off
// (added time not counted), both minutes included.
class TMinutesPlayed {
public:
    struct Player {
        int player = 0;
        int minutes = 0;
    };
    // Reads the data model's limits once.
    TMinutesPlayed();
    std::vector<Player> OfSide(const TLeagueDataExpanded& league, int matchday, int game,
                               int side) const;

private:
    int lineUp_;
    int substitutions_;
    int gameLength_;
};
