// What breaks the rules every league keeps is never taken from a foreign
// file: the league an import filled is held to them before it is saved.
#include "Converter.h"

#include "CodePage.h"
#include "LangMgr.h"
#include "LeagueBreaches.h"

namespace plugin {

namespace {

constexpr int leftOutText = 63793;
constexpr std::uint16_t highestScoreLimit = 1;

leaguerules::LeagueView viewOf(TDataInterface& data, LeagueHandle league) {
    leaguerules::LeagueView view;
    view.teams = data.GetNumberTeams(league);
    view.days = data.GetNumberDays(league);
    view.games = data.GetNumberGames(league);
    view.highestScore = data.GetUpperLimit(highestScoreLimit);
    view.calendar = [&data, league](int day, int game) {
        std::uint8_t home = 0, away = 0;
        data.GetCalendarMatch(league, std::int16_t(day), std::int16_t(game), home, away);
        return std::pair<int, int>(home, away);
    };
    // The library keeps goals as bytes, 255 standing for none.
    view.result = [&data, league](int day, int game) -> std::optional<std::pair<int, int>> {
        std::int8_t home = -1, away = -1;
        data.GetFixtures(league, std::int16_t(day), std::int16_t(game), home, away);
        if (home == -1 || away == -1)
            return std::nullopt;
        return std::pair<int, int>(std::uint8_t(home), std::uint8_t(away));
    };
    view.teamName = [&data, league](int team) {
        return platform::fromAnsi(data.GetTeamName(league, std::uint8_t(team)));
    };
    return view;
}

// The last matchday up to `lastDay` where a game has a result; 0 for none.
int lastDayWithResult(const leaguerules::LeagueView& view, int lastDay) {
    for (int day = lastDay; day >= 1; --day)
        for (int game = 1; game <= view.games; ++game)
            if (view.result(day, game))
                return day;
    return 0;
}

} // namespace

void TConverter::LeaveOutBreaches(LeagueHandle league) {
    const leaguerules::LeagueView view = viewOf(data_, league);
    const std::vector<leaguerules::Breach> breaches = leaguerules::FindBreaches(view);
    if (breaches.empty())
        return;
    breachLines_ << u'\n' + leaguerules::BreachText(langMgr_, Text(leftOutText), breaches, view,
                                                     importedFile_);
    const int lastDay = data_.GetLastDay(league);
    const int lastResult = lastDayWithResult(view, lastDay);
    int withEvents = 0;
    for (const leaguerules::Breach& breach : breaches) {
        const auto day = std::int16_t(breach.day);
        const auto game = std::int16_t(breach.game);
        if (breach.kind != leaguerules::BreachKind::ScoreBeyondLimit) {
            data_.SetCalendarMatch(league, day, game, 0, 0);
            data_.SetMatchDay(league, day, game, 0, 0, 0);
        }
        // Past the last played matchday a game holds no result to clear,
        // and setting one would make its matchday played.
        if (breach.day <= lastDay) {
            data_.SetFixtures(league, day, game, -1, -1);
            withEvents += LeaveOutEvents(league, breach.day, breach.game) ? 1 : 0;
        }
    }
    NameEventsLeftOut(withEvents);
    // A result left out that alone made its matchday the last one played
    // takes the matchdays it made played with it.
    if (lastResult == lastDay) {
        const int played = lastDayWithResult(view, lastDay);
        if (played < lastDay)
            data_.SetLastDay(league, std::uint8_t(played));
    }
}

} // namespace plugin
