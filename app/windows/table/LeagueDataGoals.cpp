/*
 * Builds goals tables: for each team, the goals it scored or conceded over a range of matchdays in
 * one venue, both chosen by kind, then ranks the teams by that value. AddGameGoals adds one team's
 * side of a game, so each game is passed once per side. ComputeGoalsTable reads the games at each
 * call and walks from the last matchday to the first, so a games limit keeps the most recent
 * games. ComputeGoalsTablesOfMatchdays reads the season once, adds matchdays forward and copies a
 * table after each one. Both then give OutOfLeagueGoals to teams out of the league and order the
 * teams.
 */
#include "LeagueDataExpanded.h"

#include <algorithm>
#include <numeric>

namespace {

// Kinds from ConcededAll on count conceded goals; the kinds before it count scored goals.
bool CountsConceded(int kind) {
    return kind >= ConcededAll;
}

int VenueOfKind(int kind) {
    switch (kind) {
    case ScoredHome:
    case ConcededHome:
        return HomeGames;
    case ScoredAway:
    case ConcededAway:
        return AwayGames;
    default:
        return AllGames;
    }
}

} // namespace

void TLeagueDataExpanded::AddGameGoals(const GameOfTeam& game, int gamesLimit, int kind,
                                       const TeamStates& states, TTeamValues& values,
                                       TTeamValues& gamesCounted) const {
    const int teams = int(states.size());
    // A kind outside ScoredAll..ConcededAway, or a team or opponent outside the league, adds
    // nothing.
    if (kind < ScoredAll || kind > ConcededAway || game.team < 1 || game.team > teams ||
        game.opponent < 1 || game.opponent > teams)
        return;
    const TTeamState& team = states[std::size_t(game.team - 1)];
    const TTeamState& opponent = states[std::size_t(game.opponent - 1)];
    int& counted = gamesCounted[std::size_t(game.team - 1)];
    // A game is skipped when either side is excluded, the opponent withdrew without a score, a
    // score is missing, the team is out by that matchday, the venue does not match, or the limit
    // is reached. Skipped games use up none of the limit. With a limit of 3, the three most recent
    // counted games are summed; a limit of -1 is never reached.
    if (team.IsExcluded() || opponent.IsExcluded() || opponent.IsNoScore() ||
        counted == gamesLimit || game.goals < 0 || game.opponentGoals < 0 ||
        team.IsOutAt(game.matchday) || !IsInVenue(VenueOfKind(kind), game.home))
        return;
    ++counted;
    values[std::size_t(game.team - 1)] += CountsConceded(kind) ? game.opponentGoals : game.goals;
}

void TLeagueDataExpanded::ComputeGoalsTable(TTeamValues& values, TTeamOrder& order, int first,
                                            int last, int gamesLimit, bool descending, int kind) {
    // The states are read from the league, not from the cached teamStates_.
    const TeamStates states = ReadTeamStates();
    values.assign(teamCount_, 0);
    TTeamValues gamesCounted(teamCount_, 0);
    const int games = GetNumberGames();
    // Walks from the latest matchday first, so the games limit keeps each team's most recent
    // games.
    for (int matchday = last; matchday >= first; --matchday) {
        for (int game = 1; game <= games; ++game) {
            for (const GameOfTeam& side : ReadGame(matchday, game))
                AddGameGoals(side, gamesLimit, kind, states, values, gamesCounted);
        }
    }
    MarkOutOfLeague(states, LastCounted(last), values);
    OrderByValues(values, descending, order);
}

void TLeagueDataExpanded::MarkOutOfLeague(const TeamStates& states, int lastCounted,
                                          TTeamValues& values) {
    for (std::size_t t = 0; t < states.size(); ++t) {
        // Excluded teams are always marked; a team with any other non-empty state is marked once
        // its fromDay is at or before lastCounted: with fromDay 12, the sum stays at lastCounted
        // 10 and becomes -1 at 12.
        if (states[t].IsExcluded() || (!states[t].IsNone() && states[t].fromDay <= lastCounted))
            values[t] = OutOfLeagueGoals;
    }
}

void TLeagueDataExpanded::ComputeGoalsTablesOfMatchdays(std::vector<TTeamValues>& values,
                                                        std::vector<TTeamOrder>& orders, int last,
                                                        bool descending, int kind) {
    // A last below 0 gives no tables.
    const std::size_t tables = std::size_t(std::max(last, 0));
    values.assign(tables, {});
    orders.assign(tables, {});
    const TeamStates states = ReadTeamStates();
    const SeasonGames season = ReadSeason(1, last);
    const int lastPlayed = GetLastDay();
    // A team plays once a matchday: matchday d never reaches a limit of d games.
    constexpr int noLimit = -1;
    TTeamValues sums(teamCount_, 0);
    TTeamValues gamesCounted(teamCount_, 0);
    for (int matchday = 1; matchday <= last; ++matchday) {
        for (int game = 1; game <= season.games; ++game)
            for (const GameOfTeam& side : season.At(matchday, game))
                AddGameGoals(side, noLimit, kind, states, sums, gamesCounted);
        // The running sums are copied, so the -1 marks stay in this matchday's table and do not
        // enter later ones.
        TTeamValues& table = values[std::size_t(matchday - 1)];
        table = sums;
        // Matchdays past the last played one are marked as of that matchday: with 20 played,
        // matchday 25 uses 20.
        MarkOutOfLeague(states, std::min(matchday, lastPlayed), table);
        OrderByValues(table, descending, orders[std::size_t(matchday - 1)]);
    }
}

void TLeagueDataExpanded::OrderByValues(const TTeamValues& values, bool descending,
                                        TTeamOrder& order) {
    order.resize(values.size());
    // The order starts as team numbers 1..n, and the stable sort keeps tied teams in number order,
    // so values 5, 8, 5 sorted descending give 2, 1, 3.
    std::iota(order.begin(), order.end(), 1);
    if (descending)
        SortDescending(values, order);
    else
        SortAscending(values, order);
}

void TLeagueDataExpanded::ComputeAttackTable(TTeamValues& values, TTeamOrder& order, int first,
                                             int last, int gamesLimit, int kind) {
    // Attack: most goals first.
    ComputeGoalsTable(values, order, first, last, gamesLimit, true, kind);
}

void TLeagueDataExpanded::ComputeDefenseTable(TTeamValues& values, TTeamOrder& order, int first,
                                              int last, int gamesLimit, int kind) {
    // Defence: fewest goals first.
    ComputeGoalsTable(values, order, first, last, gamesLimit, false, kind);
}

void TLeagueDataExpanded::SortDescending(const TTeamValues& values, TTeamOrder& order) {
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return values[a - 1] > values[b - 1]; });
}

void TLeagueDataExpanded::SortAscending(const TTeamValues& values, TTeamOrder& order) {
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return values[a - 1] < values[b - 1]; });
}
