#pragma once

#include "DataInterface.h"

namespace plugin {

// What a foreign format gives a game beyond its teams, date and result, as
// its import takes it: each importing plug-in declares its own.
struct TCarriedParts {
    bool crowd = false;
    bool scorers = false;
};

// What a game of a league holds beyond its teams, date and result, each
// list by its number of entries.
struct TGameParts {
    int scorers = 0;
    int cards = 0;
    int lineUp = 0;
    int substitutions = 0;
    int absent = 0;
    // Passes and missed penalties.
    int otherEvents = 0;
    bool crowd = false;
    bool referee = false;

    // Whether it holds an event: all of it but the crowd.
    bool events() const {
        return scorers + cards + lineUp + substitutions + absent + otherEvents > 0 || referee;
    }
};

TGameParts PartsOf(const TDataInterface& data, LeagueHandle league, std::int16_t day,
                   std::int16_t game);

// The goal entries of a side: ordinary goals and penalties, then own goals.
inline constexpr std::int16_t goalEntries = 40;

} // namespace plugin
