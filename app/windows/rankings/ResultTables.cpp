/*
 * At construction, computes each venue's standings up to the last matchday and records, for each
 * team, the matchday from which it is absent. Values then reads one row per team from the stored
 * standings for the requested venue and matchday, skipping absent teams.
 */
#include "ResultTables.h"

#include "windows/table/LeagueDataExpanded.h"

namespace {
constexpr std::uint8_t inLeague = 255;
} // namespace

TResultTables::TResultTables(TLeagueDataExpanded& league)
    : teams_(league.GetNumberTeams()), lastDay_(league.GetLastDay()),
      standings_(std::size_t(TTeamRankingForm::VenueCount)) {
    for (int team = 1; team <= teams_; ++team) {
        std::uint8_t state = 0, ownGoals = 0, withdrawalDay = 0, fromDay = 0;
        league.GetWithdrawal(std::uint8_t(team), state, ownGoals, withdrawalDay, fromDay);
        // A team not in the league whose from-day is on or before the last day is absent from that
        // day onward; otherwise the value is lastDay_ + 1, which no matchday reaches. For example,
        // with a last day of 30 and a withdrawal from day 12, the team is absent from day 12.
        absentFrom_.push_back(state != inLeague && fromDay <= lastDay_ ? fromDay : lastDay_ + 1);
    }
    for (int venue = 1; venue <= TTeamRankingForm::VenueCount; ++venue) {
        std::vector<TTeamOrder> orders;
        // Values indexes the result by matchday - 1, so each venue needs an entry for every
        // matchday from 1 to lastDay_. The orders output is discarded.
        league.ComputeStandingsOfMatchdays(standings_[std::size_t(venue - 1)], orders, lastDay_,
                                           lastDay_, venue);
    }
}

TTeamRankingValues TResultTables::Values(int page, int venue, int matchday) const {
    TTeamRankingValues values(static_cast<std::size_t>(teams_));
    // Both indexes are 1-based: venue runs from 1 to VenueCount and matchday from 1 to
    // Matchdays().
    const TStandings& rows = standings_[std::size_t(venue - 1)][std::size_t(matchday - 1)];
    // The loop stops at the smaller of the team count and the number of rows present.
    for (int team = 1; team <= teams_ && std::size_t(team) <= rows.size(); ++team) {
        if (matchday >= absentFrom_[std::size_t(team - 1)])
            continue;
        const TStandingsRow& row = rows[std::size_t(team - 1)];
        // Losses are derived rather than stored: played 10, won 4 and drawn 3 gives 3 losses. Page
        // 4, and any other page, gives the goal difference.
        values[std::size_t(team - 1)] = page == Wins     ? row.won
                                        : page == Draws  ? row.drawn
                                        : page == Losses ? row.played - row.won - row.drawn
                                                         : row.goalsFor - row.goalsAgainst;
    }
    return values;
}
