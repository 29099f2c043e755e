#include "GameParts.h"

#include <utility>

namespace plugin {

namespace {

// The entries a game keeps for each side.
constexpr std::int16_t cardEntries = 15;
constexpr std::int16_t passEntries = 20;
constexpr std::int16_t missedPenaltyEntries = 4;
constexpr std::int16_t lineUpEntries = 11;
constexpr std::int16_t substitutionEntries = 3;
constexpr std::int16_t absentEntries = 5;

using EventGetter = std::uint16_t (TDataInterface::*)(LeagueHandle, std::int16_t, std::int16_t,
                                                      std::int16_t, std::int16_t) const;

} // namespace

TGameParts PartsOf(const TDataInterface& data, LeagueHandle league, std::int16_t day,
                   std::int16_t game) {
    TGameParts parts;
    parts.crowd = data.GetCrowds(league, day, game) != 0;
    parts.referee = data.GetRefereeMatch(league, day, game) != 0;
    const std::pair<EventGetter, std::int16_t> lists[] = {
        {&TDataInterface::GetScorerName, goalEntries},
        {&TDataInterface::GetCardName, cardEntries},
        {&TDataInterface::GetFullPlayer, lineUpEntries},
        {&TDataInterface::GetPlayerNoPlay, absentEntries},
        {&TDataInterface::GetPasseName, passEntries},
        {&TDataInterface::GetMissedPenaltyName, missedPenaltyEntries},
    };
    int* const counts[] = {&parts.scorers, &parts.cards,       &parts.lineUp,
                           &parts.absent,  &parts.otherEvents, &parts.otherEvents};
    for (std::int16_t side = 1; side <= 2; ++side) {
        for (std::size_t list = 0; list < std::size(lists); ++list) {
            const auto [getter, entries] = lists[list];
            for (std::int16_t index = 1; index <= entries; ++index)
                *counts[list] += (data.*getter)(league, day, game, side, index) != 0;
        }
        for (std::int16_t index = 1; index <= substitutionEntries; ++index) {
            std::uint16_t on = 0, off = 0, minute = 0, added = 0;
            data.GetSubstitute(league, day, game, side, index, on, off, minute, added);
            parts.substitutions += on != 0 || off != 0;
        }
    }
    return parts;
}

} // namespace plugin
