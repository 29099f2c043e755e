#pragma once

#include "GameRecord.h"

namespace plugin {

// What a game of a league holds beyond its teams, date and result, each
// list by its number of entries.
struct TGameParts {
    int scorers = 0;
    int ownGoals = 0;
    int cards = 0;
    int lineUp = 0;
    int substitutions = 0;
    int absent = 0;
    // Passes and missed penalties.
    int otherEvents = 0;
    // The players' marks and the game's.
    int marks = 0;
    bool crowd = false;
    bool referee = false;
    bool addedTime = false;
    bool forfeit = false;
    bool overturned = false;

    // Whether it holds an event: all of it but the crowd.
    bool events() const {
        return scorers + ownGoals + cards + lineUp + substitutions + absent + otherEvents + marks >
                   0 ||
               referee || addedTime || forfeit || overturned;
    }
};

TGameParts PartsOf(const TGameRecord& record);
TGameParts PartsOf(const TDataInterface& data, LeagueHandle league, std::int16_t day,
                   std::int16_t game);

} // namespace plugin
