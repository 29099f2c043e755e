/*
 * Builds LeftOutGame records telling each game taken out of its matchday, with its teams as read
 * and why. One overload takes the calendar breaches from FindBreaches, the other takes the unread
 * sides not covered by ProveSides. Both read the calendar while it still holds the game.
 */
#include "LeftOutGames.h"

#include <algorithm>

namespace leaguerules {

std::vector<LeftOutGame> GamesLeftOut(const LeagueView& league,
                                      const std::vector<Breach>& breaches) {
    std::vector<LeftOutGame> games;
    for (const Breach& breach : breaches) {
        // A score past the limit does not take the game out.
        if (breach.kind == BreachKind::ScoreBeyondLimit)
            continue;
        const auto [home, away] = league.calendar(breach.day, breach.game);
        // `named` is the breach's team: the one playing twice or against itself.
        games.push_back({breach.day, breach.game,
                         breach.kind == BreachKind::AgainstItself ? LeftOutGame::Why::AgainstItself
                                                                  : LeftOutGame::Why::TeamTwice,
                         league.teamName(home), league.teamName(away),
                         league.teamName(breach.team)});
    }
    return games;
}

std::vector<LeftOutGame> GamesLeftOut(const LeagueView& league,
                                      const std::vector<UnreadSide>& sides,
                                      const std::vector<ProvenSide>& proven) {
    const auto quoted = [](const UnreadSide& side) { return u'"' + side.asRead + u'"'; };
    std::vector<LeftOutGame> games;
    for (const UnreadSide& side : sides) {
        // A game both of whose sides did not read is named once.
        const bool named = std::any_of(games.begin(), games.end(), [&side](const auto& game) {
            return game.day == side.day && game.game == side.game;
        });
        // A side that ProveSides settled gets its team and is not left out.
        if (named || ProvenFor(proven, side))
            continue;
        const auto [home, away] = league.calendar(side.day, side.game);
        // A side as read: its text where it did not read, else its team.
        const auto asRead = [&](bool homeSide, int team) {
            const auto unread = std::find_if(sides.begin(), sides.end(), [&](const auto& other) {
                return other.day == side.day && other.game == side.game && other.home == homeSide;
            });
            return unread != sides.end() ? quoted(*unread) : league.teamName(team);
        };
        // `named` is the quoted text of the side that did not read.
        games.push_back({side.day, side.game, LeftOutGame::Why::SideUnread, asRead(true, home),
                         asRead(false, away), quoted(side)});
    }
    return games;
}

} // namespace leaguerules
