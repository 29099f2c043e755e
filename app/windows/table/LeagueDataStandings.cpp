/*
 * Computes league standings from stored games. Each game is read as two mirrored sides, one per
 * team, and AddGame adds a side to its team's row when Counts accepts it, the venue fits and the
 * team's games limit is not yet reached. ComputeRows sums matchdays backwards into fresh rows.
 * ComputeStandings, ComputeLiveStandings and ComputeStandingsOfMatchdays read team states, the
 * season and the points rules, then build all-games and away rows. They fill a TTeamRanking with
 * head-to-head results and call RankAndReset, which clears withdrawn teams' rows before ranking.
 */
#include "LeagueDataExpanded.h"
#include "TeamRanking.h"

#include <algorithm>

namespace {

// Goals against of a row reset at the bottom of the table.
constexpr int ResetGoalsAgainst = 32765;

// These values are passed to GetPoints and GetPointsForfait, and they also build the rules table
// index in ReadPointsRules.
enum Outcome : std::uint8_t { Win = 1, Draw = 2, Loss = 3 };
enum Place : std::uint8_t { HomePlace = 2, AwayPlace = 3 };

} // namespace

std::array<TLeagueDataExpanded::GameOfTeam, 2> TLeagueDataExpanded::ReadGame(int matchday,
                                                                             int game) const {
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    // Goals start at -1, which Counts and AddHeadToHead take as a game without a result.
    int homeGoals = -1;
    int awayGoals = -1;
    GetCalendarMatch(std::int16_t(matchday), std::int16_t(game), home, away);
    GetFixtures(std::int16_t(matchday), std::int16_t(game), homeGoals, awayGoals);
    const bool forfeited = GetWithdrawalGame(std::int16_t(matchday), std::int16_t(game));
    // The second side mirrors the first: teams and goals swap, home becomes false, and both sides
    // share the forfeit flag.
    return {GameOfTeam{matchday, game, home, away, true, homeGoals, awayGoals, forfeited},
            GameOfTeam{matchday, game, away, home, false, awayGoals, homeGoals, forfeited}};
}

TLeagueDataExpanded::SeasonGames TLeagueDataExpanded::ReadSeason(int first, int last) const {
    SeasonGames season;
    season.first = first;
    season.last = last;
    season.games = GetNumberGames();
    // Sides are stored matchday by matchday, with games in order within each; a range with last
    // below first gives an empty season.
    for (int matchday = first; matchday <= last; ++matchday) {
        for (int game = 1; game <= season.games; ++game)
            season.sides.push_back(ReadGame(matchday, game));
    }
    return season;
}

TLeagueDataExpanded::PointsRules TLeagueDataExpanded::ReadPointsRules() const {
    PointsRules rules;
    for (const std::uint8_t outcome : {Win, Draw, Loss}) {
        for (const std::uint8_t place : {HomePlace, AwayPlace}) {
            // Maps the six outcome and place pairs to 0..5: win home 0, win away 1, draw home 2,
            // draw away 3, loss home 4, loss away 5. Row 0 holds the ordinary points and row 1 the
            // forfeit points.
            const std::size_t entry = std::size_t(outcome * 2 + place - 4);
            rules.points[0][entry] = GetPoints(outcome, place);
            rules.points[1][entry] = GetPointsForfait(outcome, place);
        }
    }
    return rules;
}

TStandings TLeagueDataExpanded::InitStandings() const {
    TStandings rows(teamCount_);
    for (int team = 1; team <= teamCount_; ++team)
        rows[std::size_t(team - 1)].points = GetPenaltyPoint(std::uint8_t(team));
    return rows;
}

bool TLeagueDataExpanded::Counts(const GameOfTeam& game, const TeamStates& states) {
    const int teams = int(states.size());
    // Out-of-range teams are rejected before the states are indexed.
    if (game.team < 1 || game.team > teams || game.opponent < 1 || game.opponent > teams)
        return false;
    const TTeamState& team = states[std::size_t(game.team - 1)];
    const TTeamState& opponent = states[std::size_t(game.opponent - 1)];
    // Only the team's own out-of-league day is checked here; an opponent that forfeits still
    // counts and is handled in AddResult.
    return !team.IsExcluded() && !opponent.IsExcluded() && !team.IsOutAt(game.matchday) &&
           game.goals >= 0 && game.opponentGoals >= 0;
}

void TLeagueDataExpanded::AddResult(const GameOfTeam& game, const TeamStates& states,
                                    const PointsRules& rules, bool withForfeitPoints,
                                    TStandingsRow& row) {
    const std::uint8_t place = game.home ? HomePlace : AwayPlace;
    const auto points = [&](std::uint8_t outcome, bool forfeitPoints) {
        return rules.Points(forfeitPoints, outcome, place);
    };
    const TTeamState& opponent = states[std::size_t(game.opponent - 1)];
    // Against an opponent that forfeits at this matchday, the stored score is ignored. The team
    // takes the opponent's state value as goals for, its ownGoals as goals against, and a win.
    if (opponent.ForfeitsAt(game.matchday)) {
        row.goalsFor += opponent.state;
        row.goalsAgainst += opponent.ownGoals;
        row.points += points(Win, withForfeitPoints);
        ++row.won;
        return;
    }
    row.goalsFor += game.goals;
    row.goalsAgainst += game.opponentGoals;
    // Forfeit points apply only when the caller allows them and the game carries the forfeit flag.
    const bool forfeitPoints = withForfeitPoints && game.forfeited;
    if (game.goals > game.opponentGoals) {
        row.points += points(Win, forfeitPoints);
        ++row.won;
    } else if (game.goals == game.opponentGoals) {
        row.points += points(Draw, forfeitPoints);
        ++row.drawn;
    } else {
        row.points += points(Loss, forfeitPoints);
        // Only losses scored with forfeit points count as forfeit losses.
        if (forfeitPoints)
            ++row.forfeitLosses;
    }
}

void TLeagueDataExpanded::AddMatchday(const SeasonGames& season, int matchday, int gamesLimit,
                                      int venue, const TeamStates& states,
                                      const PointsRules& points, TStandings& rows,
                                      TTeamValues& gamesCounted) {
    for (int game = 1; game <= season.games; ++game)
        AddGame(season.At(matchday, game), gamesLimit, venue, states, points, rows, gamesCounted);
}

void TLeagueDataExpanded::AddGame(const std::array<GameOfTeam, 2>& sides, int gamesLimit, int venue,
                                  const TeamStates& states, const PointsRules& points,
                                  TStandings& rows, TTeamValues& gamesCounted) {
    for (const GameOfTeam& side : sides) {
        // The limit check uses equality, so a negative limit is never reached and every game is
        // taken; gamesCounted rises only for counted games.
        if (!Counts(side, states) || gamesCounted[std::size_t(side.team - 1)] == gamesLimit ||
            !IsInVenue(venue, side.home))
            continue;
        ++gamesCounted[std::size_t(side.team - 1)];
        TStandingsRow& row = rows[std::size_t(side.team - 1)];
        ++row.played;
        // Matchday-based tables pass true, so forfeited games score with the forfeit points.
        AddResult(side, states, points, true, row);
    }
}

// Matchdays are added from the last one down, so that with a games limit
// each team keeps its most recent games of the range.
TStandings TLeagueDataExpanded::ComputeRows(const TeamStates& states, const SeasonGames& season,
                                            const PointsRules& points, int first, int last,
                                            int gamesLimit, int venue) const {
    TStandings rows = InitStandings();
    TTeamValues gamesCounted(teamCount_, 0);
    for (int matchday = last; matchday >= first; --matchday)
        AddMatchday(season, matchday, gamesLimit, venue, states, points, rows, gamesCounted);
    return rows;
}

void TLeagueDataExpanded::ResetWithdrawnRows(const TeamStates& states, int lastCounted,
                                             TStandings& rows) {
    for (std::size_t t = 0; t < states.size(); ++t) {
        const TTeamState& state = states[t];
        if (state.IsExcluded() || (state.GivesScore() && state.fromDay <= lastCounted)) {
            // Points and goals for drop to zero and goals against becomes a large value, so these
            // rows rank at the bottom; the penalty points are overwritten too.
            rows[t].points = 0;
            rows[t].goalsFor = 0;
            rows[t].goalsAgainst = ResetGoalsAgainst;
        }
    }
}

void TLeagueDataExpanded::RankAndReset(const TeamStates& states, int lastCounted, TStandings& rows,
                                       TStandings& awayRows, TTeamRanking& ranking,
                                       TTeamOrder& order) {
    // Both tables are reset before ranking, so the rows that are compared match the rows that are
    // shown.
    ResetWithdrawnRows(states, lastCounted, rows);
    ResetWithdrawnRows(states, lastCounted, awayRows);
    order = ranking.Rank(rows, awayRows);
}

int TLeagueDataExpanded::LastCounted(int last) {
    // Caps the end of a range at the last played matchday.
    return std::min(last, GetLastDay());
}

void TLeagueDataExpanded::ComputeLiveStandings(TStandings& rows, TTeamOrder& order, int lastPlayed,
                                               const std::vector<std::pair<int, int>>& scores) {
    const int live = lastPlayed + 1;
    const TeamStates states = ReadTeamStates();
    const SeasonGames season = ReadSeason(1, live);
    const PointsRules points = ReadPointsRules();
    // A limit of live cannot be reached: over matchdays 1 to lastPlayed, no team has more than
    // lastPlayed games.
    rows = ComputeRows(states, season, points, 1, lastPlayed, live, AllGames);
    TStandings awayRows = ComputeRows(states, season, points, 1, lastPlayed, live, AwayGames);
    // A team plays once a matchday: the live one reaches no games limit.
    TTeamValues counted(teamCount_, 0);
    TTeamValues awayCounted(teamCount_, 0);
    for (std::size_t n = 0; n < scores.size(); ++n) {
        // Score n is the result of game n+1 of the live matchday, and it overwrites both sides'
        // goals; the fresh counters start at zero.
        std::array<GameOfTeam, 2> sides = ReadGame(live, int(n + 1));
        sides[0].goals = sides[1].opponentGoals = scores[n].first;
        sides[1].goals = sides[0].opponentGoals = scores[n].second;
        AddGame(sides, live, AllGames, states, points, rows, counted);
        AddGame(sides, live, AwayGames, states, points, awayRows, awayCounted);
    }
    // The head-to-head results are the stored ones, up to the live matchday.
    TTeamRanking ranking(teamCount_, ReadRules());
    AddHeadToHead(season, 1, live, ranking);
    // Passing live as the last counted day also resets teams withdrawn by the live matchday.
    RankAndReset(states, live, rows, awayRows, ranking, order);
}

void TLeagueDataExpanded::ComputeStandings(TStandings& rows, TTeamOrder& order, int first, int last,
                                           int gamesLimit, int venue) {
    const TeamStates states = ReadTeamStates();
    // Head-to-head results are read from matchday 1, whatever the range.
    const SeasonGames season = ReadSeason(std::min(first, 1), last);
    const PointsRules points = ReadPointsRules();
    rows = ComputeRows(states, season, points, first, last, gamesLimit, venue);
    // A home or away table ranks against itself; only an all-games table needs separate away rows.
    TStandings awayRows =
        venue == AllGames ? ComputeRows(states, season, points, first, last, gamesLimit, AwayGames)
                          : rows;
    // Head-to-head results and withdrawal resets stop at the last played matchday, even when the
    // range runs further.
    const int lastCounted = LastCounted(last);
    TTeamRanking ranking(teamCount_, ReadRules());
    AddHeadToHead(season, 1, lastCounted, ranking);
    RankAndReset(states, lastCounted, rows, awayRows, ranking, order);
}

void TLeagueDataExpanded::ComputeStandingsOfMatchdays(std::vector<TStandings>& rows,
                                                      std::vector<TTeamOrder>& orders, int last,
                                                      int gamesLimit, int venue) {
    // Builds one table per matchday 1..last; a negative last gives no tables.
    const std::size_t tables = std::size_t(std::max(last, 0));
    rows.assign(tables, {});
    orders.assign(tables, {});
    const TeamStates states = ReadTeamStates();
    const SeasonGames season = ReadSeason(1, last);
    const PointsRules points = ReadPointsRules();
    const int lastPlayed = GetLastDay();
    // The ranking gathers head-to-head results across the loop, so each matchday's table is ranked
    // with the results up to that matchday.
    TTeamRanking ranking(teamCount_, ReadRules());
    // Sums over every game so far: no count can equal a limit below zero.
    constexpr int NoLimit = -1;
    TStandings sums = InitStandings();
    TStandings awaySums = sums;
    // These counters only record how many games each team has, so the loop can tell when the limit
    // is exceeded.
    TTeamValues counted(teamCount_, 0);
    TTeamValues awayCounted(teamCount_, 0);
    for (int matchday = 1; matchday <= last; ++matchday) {
        AddMatchday(season, matchday, NoLimit, venue, states, points, sums, counted);
        if (venue == AllGames)
            AddMatchday(season, matchday, NoLimit, AwayGames, states, points, awaySums,
                        awayCounted);
        // Matchdays after the last played one add no head-to-head results.
        if (matchday <= lastPlayed)
            AddHeadToHead(season, matchday, matchday, ranking);
        TStandings& table = rows[std::size_t(matchday - 1)];
        TStandings awayTable;
        // Once a team has more games than the limit, a table keeps each
        // team's most recent ones only: it is summed from its last matchday.
        if (gamesLimit >= 0 && std::any_of(counted.begin(), counted.end(),
                                           [&](int games) { return games > gamesLimit; })) {
            // Example: with a limit of 5, a team with 6 games at matchday 6 makes every team's
            // table be summed from matchday 6 down, 5 games each.
            table = ComputeRows(states, season, points, 1, matchday, gamesLimit, venue);
            awayTable = venue == AllGames ? ComputeRows(states, season, points, 1, matchday,
                                                        gamesLimit, AwayGames)
                                          : table;
        } else {
            // These are copies, not references: RankAndReset zeroes withdrawn rows in the table,
            // and the running sums must keep their values for the next matchday.
            table = sums;
            awayTable = venue == AllGames ? awaySums : sums;
        }
        // The withdrawal cutoff follows the table's matchday, capped at the last played one.
        RankAndReset(states, std::min(matchday, lastPlayed), table, awayTable, ranking,
                     orders[std::size_t(matchday - 1)]);
    }
}
