/*
 * Scores the forecasts of played games, which must arrive grouped by matchday. Each run of equal
 * matchdays yields one day check whose value is the integer percentage of right forecasts over all
 * games of the run, so 2 right of 3 gives 66. Each game with a forecast also adds a team check for
 * each side, carrying that team's own result and whether the forecast was right, and flags_ marks
 * the teams that got one.
 */
#include "PredictionCheck.h"

#include "StatFormForecast.h"

#include <algorithm>

TPredictionCheck::TPredictionCheck(const std::vector<TCheckedGame>& games, int teams)
    : flags_(std::size_t(std::max(teams, 0)) + 1, false) {
    std::size_t next = 0;
    while (next < games.size()) {
        const int matchday = games[next].matchday;
        int right = 0;
        int played = 0;
        for (; next < games.size() && games[next].matchday == matchday; ++next) {
            const TCheckedGame& game = games[next];
            ++played;
            if (!game.homeEntry || !game.homeEntry->forecast)
                continue;
            const int outcome = game.homeGoals > game.awayGoals    ? 1
                                : game.homeGoals == game.awayGoals ? 2
                                                                   : 3;
            const bool isRight = IsPredictionRight(*game.homeEntry, outcome);
            if (isRight)
                ++right;
            AddTeamCheck(matchday, game.home, outcome, isRight);
            // The away team's result mirrors the outcome: a home win 1 becomes its defeat 3, and a
            // draw stays 2.
            AddTeamCheck(matchday, game.away, 4 - outcome, isRight);
        }
        // Games without a forecast count as wrong.
        dayChecks_.push_back({matchday, 0, right * 100 / played, 0, 0, 0});
    }
}

bool TPredictionCheck::HasTeamChecks(int team) const {
    return team >= 1 && std::size_t(team) < flags_.size() && flags_[std::size_t(team)];
}

void TPredictionCheck::AddTeamCheck(int matchday, int team, int result, bool right) {
    if (team < 1 || std::size_t(team) >= flags_.size())
        return;
    flags_[std::size_t(team)] = true;
    teamChecks_.push_back({matchday, team, right ? 1 : 0, result == 1 ? 1 : 0, result == 2 ? 1 : 0,
                           result == 3 ? 1 : 0});
}
