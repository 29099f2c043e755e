#pragma once

#include "DataInterface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plugin {

// The goal entries of a side: ordinary goals and penalties, then own goals.
inline constexpr std::int16_t goalEntries = 40;
inline constexpr std::int16_t penaltyKind = 1;
inline constexpr std::int16_t ownGoalKind = 2;
// A mark given: a step of the league's scale (1 to 127); a record holds 0
// where none was given since it was made, 255 where one was taken away.
inline bool IsMark(std::int16_t stored) {
    const int step = stored & 0xFF;
    return step >= 1 && step <= 127;
}

// The event lists of a game, each with entries for both sides.
enum class TEventList : std::size_t {
    Scorer,
    GoalKind,
    GoalMinute,
    CardPlayer,
    CardKind,
    CardMinute,
    Pass,
    MissedPenaltyPlayer,
    MissedPenaltyMinute,
    LineUp,
    PlayerOn,
    PlayerOff,
    SubstitutionMinute,
    PlayerMark,
    Absent,
};
inline constexpr std::size_t eventListCount = std::size_t(TEventList::Absent) + 1;

// The values a game holds once.
enum class TGameValue : std::size_t {
    Overturned,
    Forfeit,
    Mark,
    Referee,
    AddedTimeFirstHalf,
    AddedTimeSecondHalf,
};
inline constexpr std::size_t gameValueCount = std::size_t(TGameValue::AddedTimeSecondHalf) + 1;

// All a game of a league holds beyond its teams, date and result, as the
// data library stores it (minutes in their stored form).
struct TGameRecord {
    std::array<std::array<std::vector<std::int16_t>, 2>, eventListCount> lists;
    std::array<std::int16_t, gameValueCount> values{};
    std::int32_t crowd = 0;

    // Entry `index` (from 1) of `list` of side `side` (1 home, 2 away).
    std::int16_t entry(TEventList list, int side, int index) const {
        return lists[std::size_t(list)][std::size_t(side - 1)][std::size_t(index - 1)];
    }
    std::int16_t value(TGameValue which) const { return values[std::size_t(which)]; }
    // The goal entries naming a player.
    int goals() const;
};

TGameRecord ReadGameRecord(const TDataInterface& data, LeagueHandle league, std::int16_t day,
                           std::int16_t game);
// Writes the record whole over the game's.
void WriteGameRecord(TDataInterface& data, LeagueHandle league, std::int16_t day, std::int16_t game,
                     const TGameRecord& record);
// Writes its goal entries alone.
void WriteGoals(TDataInterface& data, LeagueHandle league, std::int16_t day, std::int16_t game,
                const TGameRecord& record);

} // namespace plugin
