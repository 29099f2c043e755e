/*
 * Builds six player tables in one pass over the counted games, skipping forfeited ones: yellow and
 * red cards, each for all, home and away games. Each card adds one to its page's all-games table
 * and to the table of its side. Every table is sorted once at the end, so the ranking is fixed
 * after construction.
 */
#include "CardsRanking.h"

#include "windows/framework/LeagueGames.h"
#include "windows/rankings/GameCards.h"

namespace {
constexpr int windowKind = 12;
constexpr int yellowPage = 1;
constexpr int redPage = 2;
} // namespace

TCardsRanking::TCardsRanking(TLeagueDataExpanded& league, TFenetreMDI* window) {
    for (std::size_t n = 0; n < tables_.size(); ++n) {
        tables_[n] = std::make_unique<TPrintTablePlayer>(window);
        // Index n gives page n / VenueCount + 1: indices 0 to 2 are page 1, and 3 to 5 are page 2.
        tables_[n]->Init(windowKind, int(n) / VenueCount + 1);
        tables_[n]->SetLeague(league);
        tables_[n]->SetShareRanks(false);
    }
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        ForEachGameCard(league, game, [&](const TGameCard& card) {
            const int page = card.red ? redPage : yellowPage;
            Table(page, 1).AddPlayerCount(card.player, card.team, 0);
            // Side 0 goes to venue 2 (home) and side 1 to venue 3 (away).
            Table(page, card.side + 1).AddPlayerCount(card.player, card.team, 0);
        });
    });
    for (auto& table : tables_)
        table->Sort(false);
}

TPrintTablePlayer& TCardsRanking::Table(int page, int venue) {
    // An out-of-range page or venue falls back to 1. For example, page 2, venue 3 gives index 1 *
    // 3 + 2 = 5, the last table.
    if (page < 1 || page > Pages)
        page = 1;
    if (venue < 1 || venue > VenueCount)
        venue = 1;
    return *tables_[std::size_t((page - 1) * VenueCount + venue - 1)];
}
