#include "LeagueRulesCheck.h"

#include "LeagueData.h"

#include <FormatText.h>
#include <LangMgr.h>
#include <LeagueBreaches.h>

namespace data {
namespace {

constexpr int refusedText = 63794;
// The byte the model keeps for goals not scored yet.
constexpr std::int16_t NoGoals = 255;

} // namespace

bool KeepsLeagueRules(TLeagueData& league, const TLangMgr& texts, const QString& fileName,
                      const ImportMessageSink& show) {
    leaguerules::LeagueView view;
    view.teams = league.GetNumberTeams();
    view.days = league.GetNumberDays();
    view.games = league.GetNumberGames();
    view.highestScore = static_cast<int>(league.GetLimit(TLeagueDataTemplate::GoalsPerGame));
    view.calendar = [&league](int day, int game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        league.GetCalendarMatch(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                                home, away);
        return std::pair<int, int>(home, away);
    };
    view.result = [&league](int day, int game) -> std::optional<std::pair<int, int>> {
        std::int16_t home = -1;
        std::int16_t away = -1;
        league.GetFixtures(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game), home,
                           away);
        if (home < 0 || away < 0 || home == NoGoals || away == NoGoals)
            return std::nullopt;
        return std::pair<int, int>(home, away);
    };
    view.teamName = [&league, &texts](int team) {
        return texts.AnsiToWide(league.GetTeamName(static_cast<std::int16_t>(team)));
    };
    const std::vector<leaguerules::Breach> breaches = leaguerules::FindBreaches(view);
    if (breaches.empty())
        return true;
    show(leaguerules::BreachText(texts, FormatText(texts.GetString(refusedText), {fileName}),
                                 breaches, view, fileName));
    return false;
}

} // namespace data
