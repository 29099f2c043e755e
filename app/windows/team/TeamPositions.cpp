/*
 * Fills the team's per-matchday places from the league's standings engine, for each of the three
 * venues. It records the league place, the next opponent's place (venue 1 only), the points held
 * at every rank and the season totals from the last table. It then computes the places in the
 * attack and defence goal tables. Both methods read one table and one team order per matchday 1..L
 * and turn an order into 1-based places with RankOf.
 */
#include "TeamStatistics.h"

#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
// Returns the 1-based place of team in order, or size + 1 when it is absent. Example: order {4, 2,
// 7} gives 3 for team 7 and 4 for team 9.
int RankOf(const TTeamOrder& order, int team) {
    const auto found = std::find(order.begin(), order.end(), team);
    return found == order.end() ? int(order.size()) + 1 : int(found - order.begin()) + 1;
}
} // namespace

// The league tables of every played matchday come from the standings engine
// in one pass per venue, so that the team's places are the engine's own.
void TTeamStatistics::ComputeTeamPositions(TLeagueDataExpanded& league) {
    for (int venue = 1; venue <= 3; ++venue) {
        std::vector<TStandings> tables;
        std::vector<TTeamOrder> orders;
        league.ComputeStandingsOfMatchdays(tables, orders, L, L, venue);
        const auto v = std::size_t(venue - 1);
        for (int d = 1; d <= L; ++d) {
            const TStandings& rows = tables[std::size_t(d - 1)];
            const TTeamOrder& order = orders[std::size_t(d - 1)];
            LeaguePositions[v][std::size_t(d - 1)] = RankOf(order, Team);
            // Opponents[d] is the opponent of matchday d + 1. Past D, or with no opponent (0), the
            // stored place is T + 1.
            if (venue == 1 && d != D) {
                const int next = d < D ? Opponents[std::size_t(d)] : 0;
                NextOpponentPositions[std::size_t(d - 1)] = next == 0 ? T + 1 : RankOf(order, next);
            }
            // rows is indexed by team number minus one: order gives the team at each rank and rows
            // gives that team's points.
            for (int rank = 1; rank <= T && rank <= int(order.size()); ++rank)
                PointsAtRank[std::size_t(PointsAtRankIndex(venue, d, rank))] =
                    rows[std::size_t(order[std::size_t(rank - 1)] - 1)].points;
        }
        // The season totals come from the last matchday's table.
        const TStandingsRow& row = tables[std::size_t(L - 1)][std::size_t(Team - 1)];
        TeamWon[v] = row.won;
        TeamDrawn[v] = row.drawn;
        TeamLost[v] = row.Lost();
        TeamGoalsFor[v] = row.goalsFor;
        TeamGoalsAgainst[v] = row.goalsAgainst;
    }
    for (const bool attack : {true, false})
        for (int venue = 1; venue <= 3; ++venue)
            ComputeGoalTablePositions(league, attack, venue);
}

void TTeamStatistics::ComputeGoalTablePositions(TLeagueDataExpanded& league, bool attack,
                                                int venue) {
    // The venue offsets the all-games kind, so venue 1 gives ScoredAll or ConcededAll itself.
    const int kind = (attack ? ScoredAll : ConcededAll) + venue - 1;
    const auto v = std::size_t(venue - 1);
    std::vector<TTeamValues> tables;
    std::vector<TTeamOrder> orders;
    league.ComputeGoalsTablesOfMatchdays(tables, orders, L, attack, kind);
    for (int d = 1; d <= L; ++d) {
        const TTeamValues& values = tables[std::size_t(d - 1)];
        const TTeamOrder& order = orders[std::size_t(d - 1)];
        int pos = RankOf(order, Team);
        const auto value = [&](int rank) {
            return values[std::size_t(order[std::size_t(rank - 1)] - 1)];
        };
        // A tie with the team below or above marks the place as shared, and pos climbs to the
        // first rank of the tied group. Example: values 10, 8, 8, 8, 5 with the team at rank 3
        // give shared and place 2.
        bool shared = pos < T && value(pos) == value(pos + 1);
        while (pos >= 2 && value(pos) == value(pos - 1)) {
            shared = true;
            --pos;
        }
        // A withdrawn team ends the all-games goal tables from its withdrawal.
        if (venue == 1 && IsWithdrawn() && WithdrawalFrom[0] <= d)
            pos = T;
        (attack ? AttackPositions : DefencePositions)[v][std::size_t(d - 1)] = pos;
        (attack ? AttackShared : DefenceShared)[v][std::size_t(d - 1)] = shared;
    }
}
