/*
 * Fills the per-team, per-matchday grids of TComparedProgressions from the league engine. Compute
 * sizes and zeroes every grid and marks withdrawals. ComputePoints then sums result points from
 * the calendar and fixtures, recording which games counted. ComputePlaces copies league places
 * from the standings engine's orders and derives attack and defence places, with shared places for
 * equal goal counts. The grids are team-major, and Compute must run before any accessor is read.
 */
#include "ComparedProgressions.h"

#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
constexpr int winOutcome = 1;
constexpr int drawOutcome = 2;
constexpr int lossOutcome = 3;
constexpr int homePlace = 2;
constexpr int awayPlace = 3;
} // namespace

void TComparedProgressions::Compute(TLeagueDataExpanded& league, int lastDay) {
    teams_ = league.GetTeamsCount();
    // A negative last day becomes 0, which leaves every grid empty.
    lastDay_ = std::max(0, lastDay);
    HomeWinPoints = league.GetPoints(winOutcome, homePlace);
    AwayWinPoints = league.GetPoints(winOutcome, awayPlace);
    // One cell per team and matchday. For example, 20 teams over 38 matchdays give 760 cells, and
    // team t's row starts at (t - 1) * 38.
    const std::size_t cells = std::size_t(teams_) * std::size_t(lastDay_);
    points_.assign(cells, 0);
    leaguePlaces_.assign(cells, 0);
    attackPlaces_.assign(cells, 0);
    defensePlaces_.assign(cells, 0);
    withdrawnOn_.assign(cells, 0);
    playedOn_.assign(cells, 0);
    if (teams_ == 0 || lastDay_ == 0)
        return;
    // A team counts as withdrawn on each matchday from its state's fromDay on, and only when
    // GivesScore() holds for that state.
    for (int t = 1; t <= teams_; ++t) {
        const TTeamState state = league.GetTeamState(t);
        for (int d = 1; d <= lastDay_; ++d)
            withdrawnOn_[Index(t, d)] = state.GivesScore() && state.fromDay <= d ? 1 : 0;
    }
    ComputePoints(league);
    ComputePlaces(league);
}

void TComparedProgressions::ComputePoints(TLeagueDataExpanded& league) {
    const int games = league.GetNumberGames();
    for (int d = 1; d <= lastDay_; ++d) {
        std::vector<int> gained(std::size_t(teams_) + 1, 0);
        for (int g = 1; g <= games; ++g) {
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(std::int16_t(d), std::int16_t(g), home, away);
            if (home < 1 || home > teams_ || away < 1 || away > teams_)
                continue;
            int homeGoals = -1;
            int awayGoals = -1;
            league.GetFixtures(std::int16_t(d), std::int16_t(g), homeGoals, awayGoals);
            // A game counts only when both scores are stored (not negative, home not 255) and
            // neither team is excluded. A game that does not count still marks both teams as not
            // played on that matchday.
            const bool counted = homeGoals >= 0 && homeGoals != 255 && awayGoals >= 0 &&
                                 !league.IsTeamExcluded(home) && !league.IsTeamExcluded(away);
            playedOn_[Index(home, d)] = playedOn_[Index(away, d)] = counted ? 1 : 0;
            if (!counted)
                continue;
            // The away side's outcome mirrors the home one: winOutcome + lossOutcome - outcome
            // turns 1 into 3 and 3 into 1, and leaves a draw at 2. For example, 2-1 gives home the
            // home win points and away the away loss points.
            const int outcome = homeGoals > awayGoals    ? winOutcome
                                : homeGoals == awayGoals ? drawOutcome
                                                         : lossOutcome;
            gained[home] = league.GetPoints(std::uint8_t(outcome), homePlace);
            gained[away] =
                league.GetPoints(std::uint8_t(winOutcome + lossOutcome - outcome), awayPlace);
        }
        // A team without a game (resting or not counted) keeps its total.
        for (int t = 1; t <= teams_; ++t)
            points_[Index(t, d)] = (d == 1 ? 0 : points_[Index(t, d - 1)]) + gained[t];
    }
}

void TComparedProgressions::ComputePlaces(TLeagueDataExpanded& league) {
    std::vector<TStandings> tables;
    std::vector<TTeamOrder> orders;
    // Orders come back one per matchday, at index d - 1. Matchdays beyond the orders returned keep
    // place 0, as do teams absent from an order.
    league.ComputeStandingsOfMatchdays(tables, orders, lastDay_, lastDay_, AllGames);
    for (int d = 1; d <= lastDay_ && d <= int(orders.size()); ++d) {
        const TTeamOrder& order = orders[std::size_t(d - 1)];
        for (std::size_t r = 0; r < order.size(); ++r)
            if (order[r] >= 1 && order[r] <= teams_)
                leaguePlaces_[Index(order[r], d)] = std::uint8_t(r + 1);
    }
    // Equal goal counts share the better place.
    const auto goalPlaces = [&](bool attack, std::vector<std::uint8_t>& places) {
        std::vector<TTeamValues> values;
        league.ComputeGoalsTablesOfMatchdays(values, orders, lastDay_, attack,
                                             attack ? ScoredAll : ConcededAll);
        for (int d = 1; d <= lastDay_ && d <= int(orders.size()); ++d) {
            const TTeamOrder& order = orders[std::size_t(d - 1)];
            const TTeamValues& goals = values[std::size_t(d - 1)];
            // Goal values are indexed by team - 1, while the order lists teams best first.
            const auto value = [&](std::size_t r) { return goals[std::size_t(order[r] - 1)]; };
            std::size_t place = 0;
            // Example: goals of 30, 30 and 28 down the order give places 1, 1 and 3, since place
            // moves to r only when the value changes.
            for (std::size_t r = 0; r < order.size(); ++r) {
                if (r == 0 || value(r) != value(r - 1))
                    place = r;
                if (order[r] >= 1 && order[r] <= teams_)
                    places[Index(order[r], d)] = std::uint8_t(place + 1);
            }
        }
    };
    goalPlaces(true, attackPlaces_);
    goalPlaces(false, defensePlaces_);
}
