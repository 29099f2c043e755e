// A result an import leaves out takes its game's events with it: no scorer,
// card, line-up or referee of a game without a result stays in the league,
// where the player and referee windows would count it.
#include "Converter.h"

namespace plugin {

namespace {

constexpr int eventsLeftOutText = 63815;

// The entries a game keeps for each side: goals (own goals after the
// ordinary ones), cards, passes, missed penalties, line-up, absent players.
constexpr std::int16_t goalEntries = 40;
constexpr std::int16_t cardEntries = 15;
constexpr std::int16_t passEntries = 20;
constexpr std::int16_t missedPenaltyEntries = 4;
constexpr std::int16_t lineUpEntries = 11;
constexpr std::int16_t substitutionEntries = 3;
constexpr std::int16_t absentEntries = 5;

using EventGetter = std::uint16_t (TDataInterface::*)(LeagueHandle, std::int16_t, std::int16_t,
                                                      std::int16_t, std::int16_t) const;

bool holdsEvents(const TDataInterface& data, LeagueHandle league, std::int16_t day,
                 std::int16_t game) {
    if (data.GetRefereeMatch(league, day, game) != 0)
        return true;
    const std::pair<EventGetter, std::int16_t> lists[] = {
        {&TDataInterface::GetScorerName, goalEntries},
        {&TDataInterface::GetCardName, cardEntries},
        {&TDataInterface::GetPasseName, passEntries},
        {&TDataInterface::GetMissedPenaltyName, missedPenaltyEntries},
        {&TDataInterface::GetFullPlayer, lineUpEntries},
        {&TDataInterface::GetPlayerNoPlay, absentEntries},
    };
    for (std::int16_t side = 1; side <= 2; ++side) {
        for (const auto& [getter, entries] : lists)
            for (std::int16_t index = 1; index <= entries; ++index)
                if ((data.*getter)(league, day, game, side, index) != 0)
                    return true;
        for (std::int16_t index = 1; index <= substitutionEntries; ++index) {
            std::uint16_t on = 0, off = 0, minute = 0, added = 0;
            data.GetSubstitute(league, day, game, side, index, on, off, minute, added);
            if (on != 0 || off != 0)
                return true;
        }
    }
    return false;
}

} // namespace

bool TConverter::LeaveOutEvents(LeagueHandle league, int day, int game) {
    const auto d = std::int16_t(day), g = std::int16_t(game);
    return holdsEvents(data_, league, d, g) && data_.ClearGame(league, d, g);
}

void TConverter::NameEventsLeftOut(int games) {
    if (games > 0)
        breachLines_ << u'\n' + Text(eventsLeftOutText, {games});
}

} // namespace plugin
