#pragma once

#include "StatFormTypes.h"

#include <vector>

// A played game and the sheet entry that holds its forecast.
struct TCheckedGame {
    int matchday = 0;
    int home = 0;
    int away = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    const TStatFormTeam* homeEntry = nullptr; // null: no forecast
};

// How the forecasts of the played games did: the share of right predictions
// per matchday for the league and, per team, each game's prediction right or
// wrong with the team's own result. A forecast is right for each outcome it
// gives the highest percentage, so a tie at the top makes two outcomes right.
class TPredictionCheck {
public:
    TPredictionCheck() = default;
    // The games in matchday and game order.
    TPredictionCheck(const std::vector<TCheckedGame>& games, int teams);

    const std::vector<TStatFormCheck>& DayChecks() const { return dayChecks_; }
    const std::vector<TStatFormCheck>& TeamChecks() const { return teamChecks_; }
    // Team t (1-based) has at least one team check.
    bool HasTeamChecks(int team) const;

private:
    void AddTeamCheck(int matchday, int team, int result, bool right);

    std::vector<TStatFormCheck> dayChecks_;
    std::vector<TStatFormCheck> teamChecks_;
    std::vector<bool> flags_; // entry t for team t
};
