/*
 * Counts the results a league would hide past its last whole matchday and words the question of
 * whether to take it anyway. FindHiddenResults scans each matchday from the first incomplete one
 * up to the last played one. It counts the results of games holding two teams, and notes which
 * games of the first scanned matchday lack them. HiddenResultsQuestion turns that into text, and
 * GameLine looks up in `why` the teams and reason of each game noted.
 */
#include "HiddenResults.h"

#include <algorithm>
#include <FormatText.h>
#include <LangMgr.h>
#include <ListedItems.h>
#include <QStringList>

namespace leaguerules {
namespace {

// Every table keeps the placeholders of these texts in this order.
constexpr int hiddenHeadingText = 63802;
constexpr int moreGamesText = 63795;
constexpr int gameLeftOutText = 63930;
constexpr int againstItselfReasonText = 63931;
constexpr int teamTwiceReasonText = 63932;
constexpr int sideUnreadReasonText = 63933;
constexpr int noGameReadText = 63934;
constexpr int hiddenInMatchdayText = 63935;
constexpr int hiddenInMatchdaysText = 63936;
// A matchday holds at most 127 games; the question names a dozen.
constexpr qsizetype gamesShown = 12;

// The line naming game `game` of the matchday left out, by `why` when it
// tells that game.
QString GameLine(const TLangMgr& texts, int day, int game, const std::vector<LeftOutGame>& why) {
    // Only games of `fromDay` reach here, so a match needs the same day and game number; the first
    // entry found wins.
    const auto told = std::find_if(why.begin(), why.end(), [day, game](const LeftOutGame& g) {
        return g.day == day && g.game == game;
    });
    // A game that `why` does not name is told only by its number, with no teams and no reason.
    if (told == why.end())
        return FormatText(texts.GetString(noGameReadText), {QString::number(game)});
    QString reason;
    // The switch has no default, so a reason of a kind not listed stays empty.
    switch (told->why) {
    case LeftOutGame::Why::AgainstItself:
        reason = texts.GetString(againstItselfReasonText);
        break;
    case LeftOutGame::Why::TeamTwice:
        reason = FormatText(texts.GetString(teamTwiceReasonText), {told->named});
        break;
    case LeftOutGame::Why::SideUnread:
        reason = FormatText(texts.GetString(sideUnreadReasonText), {told->named});
        break;
    }
    return FormatText(texts.GetString(gameLeftOutText),
                      {QString::number(game), told->home, told->away, reason});
}

} // namespace

HiddenResults FindHiddenResults(const LeagueView& league, int soundDays, int lastDay) {
    HiddenResults hidden;
    // Every played matchday is whole, so all fields stay 0 and `gamesLeftOut` stays empty.
    if (soundDays >= lastDay)
        return hidden;
    const auto isTeam = [&league](int team) { return team >= 1 && team <= league.teams; };
    // With soundDays 3 and lastDay 5, matchdays 4 and 5 are scanned.
    for (int day = soundDays + 1; day <= lastDay; ++day)
        for (int game = 1; game <= league.games; ++game) {
            const auto [home, away] = league.calendar(day, game);
            if (!isTeam(home) || !isTeam(away)) {
                // Games without two teams are noted only for the first scanned matchday; on later
                // ones they are skipped silently.
                if (day == soundDays + 1)
                    hidden.gamesLeftOut.push_back(game);
                continue;
            }
            // Only games with two teams add to the count, one for each result present.
            hidden.results += league.result(day, game) ? 1 : 0;
        }
    // The days are set only when some result is hidden, so a league that only lost games keeps
    // fromDay 0 even though `gamesLeftOut` is filled.
    if (hidden.results > 0) {
        hidden.fromDay = soundDays + 1;
        hidden.toDay = lastDay;
    }
    return hidden;
}

QString HiddenResultsQuestion(const TLangMgr& texts, const HiddenResults& hidden,
                              const QString& file, const std::vector<LeftOutGame>& why) {
    QStringList games;
    for (const int game : hidden.gamesLeftOut)
        games << GameLine(texts, hidden.fromDay, game, why);
    const QString day = QString::number(hidden.fromDay);
    const QString results = QString::number(hidden.results);
    // One matchday gets the text with the day and count; a range also passes `toDay`, as in 4, 6
    // and 17 results.
    const QString shown = hidden.toDay == hidden.fromDay
                              ? FormatText(texts.GetString(hiddenInMatchdayText), {day, results})
                              : FormatText(texts.GetString(hiddenInMatchdaysText),
                                           {day, QString::number(hidden.toDay), results});
    // The heading names the matchday and file, the game lines are capped at `gamesShown` with the
    // text for more, and the hidden count follows on its own line.
    return ListedItems(FormatText(texts.GetString(hiddenHeadingText), {day, file}), games,
                       texts.GetString(moreGamesText), gamesShown) +
           u'\n' + shown;
}

} // namespace leaguerules
