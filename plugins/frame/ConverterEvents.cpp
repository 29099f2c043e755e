// A result an import leaves out takes its game's events with it: no scorer,
// card, line-up or referee of a game without a result stays in the league,
// where the player and referee windows would count it.
#include "Converter.h"
#include "GameParts.h"

namespace plugin {

namespace {

constexpr int eventsLeftOutText = 63815;

} // namespace

bool TConverter::LeaveOutEvents(LeagueHandle league, int day, int game) {
    const auto d = std::int16_t(day), g = std::int16_t(game);
    return PartsOf(data_, league, d, g).events() && data_.ClearGame(league, d, g);
}

void TConverter::NameEventsLeftOut(int games) {
    if (games > 0)
        breachLines_ << u'\n' + Text(eventsLeftOutText, {games});
}

} // namespace plugin
