/*
 * Walks a game's card entries rank by rank, home side before away side, and passes each yellow or
 * red card to visit. A per-side list of players already booked turns a player's repeated yellow
 * card into a red one.
 */
#include "GameCards.h"

#include "binding/DataInterface.h"
#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The data model's limit of card entries per side.
constexpr std::uint16_t cardsLimit = 2;
constexpr int yellowCard = 1;
constexpr int redCard = 2;
} // namespace

void ForEachGameCard(const TLeagueDataExpanded& league, const TLeagueGame& game,
                     const std::function<void(const TGameCard&)>& visit) {
    // The number of entries per side comes from the data model's limit and is the same for both
    // sides.
    const int entries = GetDataInterface().GetUpperLimit(cardsLimit);
    const auto d = std::int16_t(game.matchday);
    const auto g = std::int16_t(game.game);
    std::array<std::vector<int>, 2> booked; // the players with a yellow card, per side
    for (int n = 1; n <= entries; ++n)
        for (int side = 1; side <= 2; ++side) {
            TGameCard card;
            card.side = side;
            card.team = game.Team(side);
            card.player = league.GetCardName(d, g, std::int16_t(side), std::int16_t(n));
            // Player 0 marks an empty entry, which is skipped.
            if (card.player == 0)
                continue;
            const int colour = league.GetCardType(d, g, std::int16_t(side), std::int16_t(n));
            if (colour == yellowCard) {
                std::vector<int>& yellows = booked[std::size_t(side - 1)];
                // A player already in this side's yellow list gets a red card and is not added
                // again. For example, player 7 with yellows at ranks 1 and 3 gives one yellow and
                // then one red.
                card.red = std::find(yellows.begin(), yellows.end(), card.player) != yellows.end();
                if (!card.red)
                    yellows.push_back(card.player);
            } else if (colour == redCard) {
                card.red = true;
            } else {
                // Any colour value other than yellow or red is skipped, and the player is not
                // booked.
                continue;
            }
            visit(card);
        }
}
