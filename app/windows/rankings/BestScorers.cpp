/*
 * Builds each team's scorer lists by walking every counted game except forfeited ones. Each goal
 * entry that is not an own goal is added for its side, team, player and matchday, and then the
 * lists are closed.
 */
#include "BestScorers.h"

#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
// The goal kind that marks an own goal.
constexpr int ownGoal = 2;
} // namespace

std::unique_ptr<TTeamPlayerLists> BestScorers(TLeagueDataExpanded& league) {
    auto lists = std::make_unique<TTeamPlayerLists>(league, league.GetNumberTeams());
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        ForEachGoalEntry(league, game, [&](const TGoalEntry& goal) {
            if (goal.kind != ownGoal)
                lists->Add(goal.side, goal.team, goal.player, game.matchday);
        });
    });
    lists->Close(true, false);
    return lists;
}
