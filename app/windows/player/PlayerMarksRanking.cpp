/*
 * Builds six ranked player tables from the per-match marks. In each counted game that is not
 * forfeited, a starter or incoming substitute with a mark gets it, converted through the league's
 * mark scale, in his all-games table and in his home or away table. The table is on the goalkeeper
 * or outfield page by his position. When the league's average rule names a share of games, each
 * table turns sums into averages with that minimum of marked games; every table is then sorted.
 */
#include "PlayerMarksRanking.h"

#include "binding/DataInterface.h"
#include "windows/framework/LeagueGames.h"
#include "windows/rankings/MarkScale.h"
#include "windows/table/LeagueDataExpanded.h"

#include <map>

namespace {
constexpr int windowKind = 13;
// The data model's limits: starting players and substitutes per side.
constexpr std::uint16_t startersLimit = 4;
constexpr std::uint16_t substitutesLimit = 5;
constexpr std::int16_t noMark = -1;
constexpr std::uint8_t goalkeeper = 1;
// The average rule's "all the games" and "all the games have to be played".
constexpr int allGames = 0;
constexpr int allGamesPlayed = 255;
} // namespace

// Worked example: share 2 of 3 with lastDay 10 gives (2*10 + 3 - 1) / 3 = 22 / 3 = 7, two thirds
// of 10 rounded up; with lastDay 2, below of = 3, it gives 2.
int TPlayerMarksRanking::MinimumMarkedGames(int share, int of, int lastDay) {
    if (share <= 0 || of <= 0)
        return 0;
    if (lastDay < of)
        return lastDay;
    return (share * lastDay + of - 1) / of;
}

TPlayerMarksRanking::TPlayerMarksRanking(TLeagueDataExpanded& league, TFenetreMDI* window) {
    for (std::size_t n = 0; n < tables_.size(); ++n) {
        tables_[n] = std::make_unique<TPrintTablePlayer>(window);
        // Tables are stored page-major: n / VenueCount + 1 is the page, so entries 0 to 2 are page
        // 1 and 3 to 5 page 2, the layout Table() reads back.
        tables_[n]->Init(windowKind, int(n) / VenueCount + 1);
        tables_[n]->SetLeague(league);
    }
    const TMarkScale scale{league.GetMarkPlayer(1), league.GetMarkPlayer(2)};
    const TDataInterface& data = GetDataInterface();
    const int starters = data.GetUpperLimit(startersLimit);
    const int substitutes = data.GetUpperLimit(substitutesLimit);
    // Caches each team and player's goalkeeper test so his name is read once however many marks he
    // has.
    std::map<std::pair<int, int>, bool> goalkeepers;
    const auto isGoalkeeper = [&](int team, int player) {
        const auto key = std::make_pair(team, player);
        if (const auto found = goalkeepers.find(key); found != goalkeepers.end())
            return found->second;
        std::uint8_t position = 0;
        std::string name;
        league.GetPlayerName(std::uint8_t(team), std::uint8_t(player), position, name);
        return goalkeepers[key] = position == goalkeeper;
    };
    const auto add = [&](const TLeagueGame& game, int side, int player, int mark) {
        const int team = game.Team(side);
        const int page = isGoalkeeper(team, player) ? 2 : 1;
        // Venue 1, all games, always gets the mark; side + 1 adds it to home (2) for side 1 or
        // away (3) for side 2.
        for (int venue : {1, side + 1})
            Table(page, venue).AddPlayerValue(player, team, game.matchday, scale.Value(mark));
    };
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        const auto d = std::int16_t(game.matchday);
        const auto g = std::int16_t(game.game);
        for (int k = 1; k <= starters; ++k)
            for (int side = 1; side <= 2; ++side) {
                const auto s = std::int16_t(side);
                const int player = league.GetFullPlayer(d, g, s, std::int16_t(k));
                const int mark = league.GetMarkPlayerMatch(d, g, s, std::int16_t(k));
                if (player != 0 && mark != noMark)
                    add(game, side, player, mark);
            }
        for (int k = 1; k <= substitutes; ++k)
            for (int side = 1; side <= 2; ++side) {
                const auto s = std::int16_t(side);
                std::int16_t on = 0, off = 0, minute = 0, added = 0;
                league.GetSubstitute(d, g, s, std::int16_t(k), on, off, minute, added);
                // Substitute marks are stored after the starters' slots, so substitute k reads
                // mark index starters + k.
                const int mark = league.GetMarkPlayerMatch(d, g, s, std::int16_t(starters + k));
                if (on != 0 && off != 0 && mark != noMark)
                    add(game, side, on, mark);
            }
    });
    const int share = league.GetAverageMarkPlayer(1);
    const int of = league.GetAverageMarkPlayer(2);
    // Both 0 and 255 leave the marks summed; only a real share turns them into averages.
    const bool averages = share != allGames && share != allGamesPlayed;
    for (auto& table : tables_) {
        if (averages)
            table->ComputeAverages(MinimumMarkedGames(share, of, league.GetLastDay()));
        table->Sort(false);
    }
}

TPrintTablePlayer& TPlayerMarksRanking::Table(int page, int venue) {
    if (page < 1 || page > Pages)
        page = 1;
    if (venue < 1 || venue > VenueCount)
        venue = 1;
    // Page 2, venue 3 gives (2 - 1) * 3 + 3 - 1 = 5, the last of the six tables.
    return *tables_[std::size_t((page - 1) * VenueCount + venue - 1)];
}
