/*
 * Checks a league just read from XML before anything is written. LeagueViewOf wraps the league's
 * accessors as lambdas in a leaguerules::LeagueView, and FindBreaches reads that view. Any breach
 * is shown through the sink and refuses the import. Only a league with no breach goes on to the
 * hidden-results step. That step reads the calendar's sound days and, when some results would not
 * show, asks the user, with No as the default answer.
 */
#include "LeagueRulesCheck.h"

#include "LeagueData.h"

#include <FormatText.h>
#include <HiddenResults.h>
#include <LangMgr.h>
#include <LeagueBreaches.h>
#include <MessageForm.h>

namespace data {
namespace {

// Language text id of the refusal heading; its string is formatted with the file name and passed
// to BreachText.
constexpr int refusedText = 63794;
// The byte the model keeps for goals not scored yet.
constexpr std::int16_t NoGoals = 255;

// True when the league shows every result it holds; otherwise the user's
// answer to the question naming what it would not show.
bool HiddenResultsAccepted(TLeagueData& league, const leaguerules::LeagueView& view,
                           const TLangMgr& texts, const QString& fileName,
                           const std::vector<leaguerules::LeftOutGame>& leftOut) {
    std::int16_t faulty = 0;
    std::int16_t soundDays = 0;
    // Only soundDays is used below, passed on with the last day to FindHiddenResults; faulty is
    // not read here.
    league.CheckCalendar(faulty, soundDays);
    const leaguerules::HiddenResults hidden =
        leaguerules::FindHiddenResults(view, soundDays, league.GetLastDay());
    if (hidden.results == 0)
        return true;
    // Yes hides results: Enter answers No, which writes nothing.
    return ShowMessageForm(texts,
                           leaguerules::HiddenResultsQuestion(texts, hidden, fileName, leftOut),
                           mtConfirmation, MessageButton::Yes | MessageButton::No, 0,
                           MessageButton::No) == ModalResult::Yes;
}

} // namespace

leaguerules::LeagueView LeagueViewOf(TLeagueData& league, const TLangMgr& texts) {
    leaguerules::LeagueView view;
    view.teams = league.GetNumberTeams();
    view.days = league.GetNumberDays();
    view.games = league.GetNumberGames();
    // The per-game goal limit is the ceiling the rules compare each score against.
    view.highestScore = static_cast<int>(league.GetLimit(TLeagueDataTemplate::GoalsPerGame));
    view.calendar = [&league](int day, int game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        league.GetCalendarMatch(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                                home, away);
        return std::pair<int, int>(home, away);
    };
    view.result = [&league](int day, int game) -> std::optional<std::pair<int, int>> {
        // Both start at -1 so a slot the accessor leaves unwritten also reads as no result. A
        // negative score or NoGoals on either side makes the whole game unplayed; home 2 and away
        // 255, for example, gives nullopt.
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
    return view;
}

bool KeepsLeagueRules(TLeagueData& league, const TLangMgr& texts, const QString& fileName,
                      const ImportMessageSink& show,
                      const std::vector<leaguerules::LeftOutGame>& leftOut) {
    const leaguerules::LeagueView view = LeagueViewOf(league, texts);
    const std::vector<leaguerules::Breach> breaches = leaguerules::FindBreaches(view);
    if (!breaches.empty()) {
        show(leaguerules::BreachText(texts, FormatText(texts.GetString(refusedText), {fileName}),
                                     breaches, view, fileName));
        return false;
    }
    return HiddenResultsAccepted(league, view, texts, fileName, leftOut);
}

} // namespace data
