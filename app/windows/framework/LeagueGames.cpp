/*
 * Walks the open league's games and their goal entries, building a TLeagueGame or TGoalEntry for
 * each and handing it to the caller's callback. The filter bits decide which games a walk counts,
 * and each game found can then be passed to ForEachGoalEntry.
 */
#include "LeagueGames.h"

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
// The data model's limit of kind 9: half the goal entries of a side.
constexpr std::uint16_t scorerLimit = 9;
} // namespace

void ForEachCountedGame(TLeagueDataExpanded& league, unsigned filter,
                        const std::function<void(const TLeagueGame&)>& visit) {
    const int lastDay = league.GetLastDay();
    const int games = league.GetNumberGames();
    for (int day = 1; day <= lastDay; ++day)
        for (int number = 1; number <= games; ++number) {
            TLeagueGame game;
            game.matchday = day;
            game.game = number;
            game.home = league.GetGameTeam(day, number, 1);
            game.away = league.GetGameTeam(day, number, 2);
            league.GetFixtures(std::int16_t(day), std::int16_t(number), game.homeGoals,
                               game.awayGoals);
            const bool excluded =
                league.IsTeamExcluded(game.home) || league.IsTeamExcluded(game.away);
            // Overturned games are skipped whatever the filter. For example, filter KeepUnplayed |
            // SkipForfeited (3) keeps unplayed games but drops forfeited ones and games of
            // excluded teams.
            if (league.GetOverturnedGame(std::int16_t(day), std::int16_t(number)) ||
                (!(filter & KeepExcluded) && excluded) ||
                (!(filter & KeepUnplayed) && game.homeGoals == -1) ||
                ((filter & SkipForfeited) &&
                 league.GetWithdrawalGame(std::int16_t(day), std::int16_t(number))))
                continue;
            visit(game);
        }
}

void ForEachGoalEntry(const TLeagueDataExpanded& league, const TLeagueGame& game,
                      const std::function<void(const TGoalEntry&)>& visit) {
    // Ranks 1 to twice the model's limit; the rank loop is outer, so each rank's home entry comes
    // before its away entry.
    const int entries = 2 * GetDataInterface().GetUpperLimit(scorerLimit);
    const auto d = std::int16_t(game.matchday);
    const auto g = std::int16_t(game.game);
    for (int n = 1; n <= entries; ++n)
        for (int side = 1; side <= 2; ++side) {
            const auto s = std::int16_t(side);
            TGoalEntry entry;
            entry.side = side;
            entry.team = game.Team(side);
            entry.player = league.GetScorerName(d, g, s, std::int16_t(n));
            // A rank of a side with no player number is not a goal.
            if (entry.player == 0)
                continue;
            std::int16_t minute = 0, added = 0;
            league.GetScorerMinute(d, g, s, std::int16_t(n), minute, added);
            entry.minute = minute;
            // A minute of 0 or below is not counted; the added time read above is dropped.
            if (entry.minute <= 0)
                continue;
            entry.kind = league.GetScorerType(d, g, s, std::int16_t(n));
            visit(entry);
        }
}
