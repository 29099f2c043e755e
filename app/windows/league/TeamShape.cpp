/*
 * Lists the teams in the league's team order, leaving out excluded teams, teams withdrawn without
 * a score and invalid numbers. It gives each listed team one cell per matchday, marked not played
 * and at home. For each matchday up to both lastDay and the calendar's length, it finds the team's
 * first game of the day. From that game it records home or away and, when the game counts, the
 * result. AnyNotPlayed scans every cell.
 */
#include "TeamShape.h"

#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

void TTeamShape::Compute(const TLeagueDataExpanded& league, int lastDay) {
    lastDay_ = std::max(0, lastDay);
    const int teams = league.GetTeamsCount();
    const auto out = [&league](int team) {
        return league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team);
    };
    rows_.clear();
    for (int position = 1; position <= teams; ++position) {
        const int team = league.GetTeamOrder(std::uint8_t(position));
        if (team >= 1 && team <= teams && !out(team))
            rows_.push_back(team);
    }
    // Each row has lastDay_ cells, so matchdays beyond the calendar stay NotPlayed and At stays in
    // range.
    cells_.assign(rows_.size(), std::vector<Cell>(std::size_t(lastDay_)));
    const int calendarDays = league.GetCalendarDays();
    for (int day = 1; day <= std::min(lastDay_, calendarDays); ++day)
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const int team = rows_[row];
            for (int game = 1; game <= league.GetNumberGames(); ++game) {
                std::uint8_t home = 0;
                std::uint8_t away = 0;
                league.GetCalendarMatch(std::int16_t(day), std::int16_t(game), home, away);
                if (home != team && away != team)
                    continue;
                int homeGoals = -1;
                int awayGoals = -1;
                league.GetFixtures(std::int16_t(day), std::int16_t(game), homeGoals, awayGoals);
                const bool forfeit =
                    league.GetWithdrawalGame(std::int16_t(day), std::int16_t(game));
                // A counted game either has a home score, no forfeit and both teams still in the
                // league, or is a forfeit with both scores set, even when a team is out.
                const bool counted = (homeGoals >= 0 && !forfeit && !out(home) && !out(away)) ||
                                     (forfeit && homeGoals >= 0 && awayGoals >= 0);
                Cell& cell = cells_[row][std::size_t(day - 1)];
                // Home or away is recorded even for an uncounted game.
                cell.home = home == team;
                if (counted) {
                    const int own = cell.home ? homeGoals : awayGoals;
                    const int other = cell.home ? awayGoals : homeGoals;
                    // For example, an away game lost 1-2 by the home side gives own 2 and other 1,
                    // a Win.
                    cell.kind = own > other ? Win : own == other ? Draw : Loss;
                }
                break;
            }
        }
}

bool TTeamShape::AnyNotPlayed() const {
    for (const auto& row : cells_)
        for (const Cell& cell : row)
            if (cell.kind == NotPlayed)
                return true;
    return false;
}
