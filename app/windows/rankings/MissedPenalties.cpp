/*
 * Builds the per-team lists of missed penalties. For each counted game, with excluded teams kept,
 * it reads every miss entry of each side and adds the player with the side, team and matchday. The
 * lists are closed once, after all games have been added.
 */
#include "MissedPenalties.h"

#include "binding/DataInterface.h"
#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
// The data model's limit of kind 6: missed penalties per side of a game.
constexpr std::uint16_t missedPenaltyLimit = 6;
} // namespace

std::unique_ptr<TTeamPlayerLists> MissedPenalties(TLeagueDataExpanded& league) {
    auto lists = std::make_unique<TTeamPlayerLists>(league, league.GetNumberTeams());
    const int entries = GetDataInterface().GetUpperLimit(missedPenaltyLimit);
    ForEachCountedGame(league, KeepExcluded, [&](const TLeagueGame& game) {
        for (int n = 1; n <= entries; ++n)
            for (int side = 1; side <= 2; ++side) {
                const int player = league.GetMissedPenaltyName(
                                       std::int16_t(game.matchday), std::int16_t(game.game),
                                       std::int16_t(side), std::int16_t(n)) &
                                   0xFF;
                if (player != 0)
                    lists->Add(side, game.Team(side), player, game.matchday);
            }
    });
    lists->Close(false, true);
    return lists;
}
