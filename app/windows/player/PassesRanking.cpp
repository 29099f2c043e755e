/*
 * Builds three player rankings of goal passes, for all, home and away games, in one pass over the
 * league's counted games at construction. In each game, every pass slot of each side names a
 * player. Each valid name adds a count to the all-games table and to that side's table, and the
 * tables are sorted once they are filled.
 */
#include "PassesRanking.h"

#include "binding/DataInterface.h"
#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
// The data model's limits: players per team, passes per side.
constexpr std::uint16_t playersLimit = 3;
constexpr std::uint16_t passesLimit = 10;
constexpr int windowKind = 22;
} // namespace

TPassesRanking::TPassesRanking(TLeagueDataExpanded& league, TFenetreMDI* window) {
    for (auto& table : tables_) {
        table = std::make_unique<TPrintTablePlayer>(window);
        table->Init(windowKind, 1);
        table->SetLeague(league);
    }
    const TDataInterface& data = GetDataInterface();
    const int players = data.GetUpperLimit(playersLimit);
    const int passes = data.GetUpperLimit(passesLimit);
    // A game without a result has no passes; a forfeited one keeps its own.
    ForEachCountedGame(league, KeepUnplayed, [&](const TLeagueGame& game) {
        for (int n = 1; n <= passes; ++n)
            for (int side = 1; side <= 2; ++side) {
                const int player =
                    league.GetPasseName(std::int16_t(game.matchday), std::int16_t(game.game),
                                        std::int16_t(side), std::int16_t(n));
                // Ids outside 1 to the players limit, such as 0, are skipped.
                if (player < 1 || player > players)
                    continue;
                Table(1).AddPlayerCount(player, game.Team(side), 0);
                // Side 1 feeds table 2 (home), and side 2 feeds table 3 (away).
                Table(side + 1).AddPlayerCount(player, game.Team(side), 0);
            }
    });
    for (auto& table : tables_)
        table->Sort(false);
}

TPrintTablePlayer& TPassesRanking::Table(int venue) {
    if (venue < 1 || venue > VenueCount)
        venue = 1;
    return *tables_[std::size_t(venue - 1)];
}
