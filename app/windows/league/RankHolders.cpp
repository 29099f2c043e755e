/*
 * Precomputes, for every played matchday, three rankings (league points, goals scored, goals
 * conceded) into one flat cell array. It also keeps per-team flags for teams out of the league and
 * for teams withdrawn by each matchday. The constructor asks the standings engine once per table
 * for all matchdays and hands each matchday's order and values to Fill. At, IsOut and
 * IsWithdrawnAt then only read, returning a blank cell or false outside the filled range.
 */
#include "RankHolders.h"

#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

TRankHolders::TRankHolders(TLeagueDataExpanded& league) {
    teams_ = league.GetNumberTeams();
    lastPlayed_ = std::max(0, league.GetLastDay());
    // The cell for table T, matchday d and rank r sits at ((T - 1) * last + d - 1) * teams + r -
    // 1; with 10 matchdays and 20 teams, table 2, matchday 3, rank 4 is at 243.
    cells_.resize(std::size_t(3 * lastPlayed_ * teams_));
    out_.resize(std::size_t(teams_));
    withdrawn_.resize(std::size_t(teams_ * lastPlayed_));
    for (int team = 1; team <= teams_; ++team) {
        out_[std::size_t(team - 1)] =
            league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team);
        const TTeamState state = league.GetTeamState(team);
        for (int d = 1; d <= lastPlayed_; ++d)
            withdrawn_[std::size_t((team - 1) * lastPlayed_ + d - 1)] =
                !state.IsNone() && d >= state.fromDay;
    }
    // With no played matchday, cells_ stays empty and every At call returns the blank cell.
    if (lastPlayed_ == 0)
        return;
    // The standings engine's tables of every matchday, read in one pass each.
    std::vector<TStandings> rows;
    std::vector<TTeamOrder> orders;
    league.ComputeStandingsOfMatchdays(rows, orders, lastPlayed_, lastPlayed_, AllGames);
    for (int d = 1; d <= lastPlayed_; ++d) {
        std::vector<int> points;
        // Points are gathered in row order, while Fill reads them by team number, team t at [t -
        // 1].
        for (const TStandingsRow& row : rows[std::size_t(d - 1)])
            points.push_back(row.points);
        Fill(LeagueTable, d, orders[std::size_t(d - 1)], points);
    }
    for (const auto& [table, kind, descending] :
         {std::tuple{int(AttackTable), int(ScoredAll), true},
          std::tuple{int(DefenseTable), int(ConcededAll), false}}) {
        std::vector<TTeamValues> values;
        league.ComputeGoalsTablesOfMatchdays(values, orders, lastPlayed_, descending, kind);
        for (int d = 1; d <= lastPlayed_; ++d)
            Fill(table, d, orders[std::size_t(d - 1)], values[std::size_t(d - 1)]);
    }
}

void TRankHolders::Fill(int table, int matchday, const std::vector<int>& order,
                        const std::vector<int>& values) {
    const auto value = [&](int rank) {
        // A rank outside the order, or a team outside the values, gives 0.
        const int team = rank >= 1 && rank <= int(order.size()) ? order[std::size_t(rank - 1)] : 0;
        return team >= 1 && team <= int(values.size()) ? values[std::size_t(team - 1)] : 0;
    };
    for (int rank = 1; rank <= teams_ && rank <= int(order.size()); ++rank) {
        Cell& cell =
            cells_[std::size_t(((table - 1) * lastPlayed_ + matchday - 1) * teams_ + rank - 1)];
        cell.team = order[std::size_t(rank - 1)];
        cell.value = value(rank);
        cell.above = rank > 1 ? value(rank - 1) : 0;
        // Neighbour values are 0 past the top or the bottom of the table.
        cell.below = rank < teams_ ? value(rank + 1) : 0;
    }
}

const TRankHolders::Cell& TRankHolders::At(int table, int matchday, int rank) const {
    static const Cell blank;
    if (table < LeagueTable || table > DefenseTable || matchday < 1 || matchday > lastPlayed_ ||
        rank < 1 || rank > teams_)
        return blank;
    return cells_[std::size_t(((table - 1) * lastPlayed_ + matchday - 1) * teams_ + rank - 1)];
}

bool TRankHolders::IsOut(int team) const {
    return team >= 1 && team <= teams_ && out_[std::size_t(team - 1)];
}

bool TRankHolders::IsWithdrawnAt(int team, int matchday) const {
    return team >= 1 && team <= teams_ && matchday >= 1 && matchday <= lastPlayed_ &&
           withdrawn_[std::size_t((team - 1) * lastPlayed_ + matchday - 1)];
}
