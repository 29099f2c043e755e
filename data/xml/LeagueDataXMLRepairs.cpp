/*
 * Completes, once every game has been read, the games of which only one side named a team, and
 * builds the notes that tell what was changed. takeProvenSides asks the league rules which missing
 * sides they prove, writes those into the calendar and reads the games' details, and empties the
 * slots of games whose side stays unproven. repairNotes then names the proven sides, the games
 * still left out and the played games whose score did not read. takeProvenSides has to run first,
 * since it sets provenSides_ and gamesLeftOut_ and removes the completed games from unreadGames_.
 */
#include "LeagueDataXML.h"

#include "LeagueRulesCheck.h"

#include <algorithm>
#include <FormatText.h>
#include <LangMgr.h>
#include <ListedItems.h>

namespace data {
namespace {

constexpr int unreadScoresText = 63804;
constexpr int unreadScoreText = 63805;
constexpr int unreadGamesText = 63560;
constexpr int unreadGameText = 63942;
constexpr int moreGamesText = 63795;
// The games of a list named before the others are counted.
constexpr qsizetype GamesShown = 12;

} // namespace

void TLeagueDataXML::takeProvenSides(TLeagueData& league) {
    const leaguerules::LeagueView view = LeagueViewOf(league, langMgr_);
    // The proof and the games left out both come from one view of the league, taken before the
    // loop below changes the calendar.
    provenSides_ = leaguerules::ProveSides(view, unreadSides_);
    gamesLeftOut_ = leaguerules::GamesLeftOut(view, unreadSides_, provenSides_);
    for (const leaguerules::UnreadSide& side : unreadSides_) {
        const auto day = static_cast<std::int16_t>(side.day);
        const auto game = static_cast<std::int16_t>(side.game);
        const leaguerules::ProvenSide* proven = leaguerules::ProvenFor(provenSides_, side);
        std::int16_t home = 0;
        std::int16_t away = 0;
        league.GetCalendarMatch(day, game, home, away);
        if (!proven) {
            // A game with a side nothing proves is left out whole.
            league.SetCalendarMatch(day, game, 0, 0);
            continue;
        }
        (side.home ? home : away) = static_cast<std::int16_t>(proven->team);
        league.SetCalendarMatch(day, game, home, away);
        readGameDetails(league, day, game, gameElement(day, game));
        // Read whole now, the game is no longer named among the games left out.
        std::erase_if(unreadGames_, [&side](const UnreadGame& unread) {
            return unread.day == side.day && unread.game == side.game;
        });
    }
}

QString TLeagueDataXML::repairNotes(TLeagueData& league) const {
    const leaguerules::LeagueView view = LeagueViewOf(league, langMgr_);
    QStringList notes;
    if (!provenSides_.empty())
        notes << leaguerules::ProvenSidesText(langMgr_, provenSides_, view, fileName_);
    QStringList games;
    for (const UnreadGame& game : unreadGames_)
        games << FormatText(langMgr_.GetString(unreadGameText),
                            {QString::number(game.day), QString::number(game.game), fileName_,
                             game.home, game.away});
    if (!games.isEmpty())
        notes << ListedItems(FormatText(langMgr_.GetString(unreadGamesText),
                                        {fileName_, QString::number(games.size())}),
                             games, langMgr_.GetString(moreGamesText), GamesShown);
    // A sorted copy by day, then game, since the method is const.
    std::vector<UnreadScore> scores = unreadScores_;
    std::sort(scores.begin(), scores.end(), [](const UnreadScore& a, const UnreadScore& b) {
        return std::pair(a.day, a.game) < std::pair(b.day, b.game);
    });
    QStringList lines;
    for (const UnreadScore& score : scores) {
        // The teams are named from the calendar as it stands after takeProvenSides.
        const auto [home, away] = view.calendar(score.day, score.game);
        lines << FormatText(langMgr_.GetString(unreadScoreText),
                            {QString::number(score.day), QString::number(score.game), fileName_,
                             view.teamName(home), view.teamName(away), score.home, score.away});
    }
    if (!lines.isEmpty())
        notes << ListedItems(
            FormatText(langMgr_.GetString(unreadScoresText), {QString::number(lines.size())}),
            lines, langMgr_.GetString(moreGamesText), GamesShown);
    // Groups are separated by a blank line; with nothing to tell the result is empty.
    return notes.join(QStringLiteral("\n\n"));
}

} // namespace data
