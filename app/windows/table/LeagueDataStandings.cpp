#include "LeagueDataExpanded.h"

#include <algorithm>

namespace {

// Goals against of a row reset at the bottom of the table.
constexpr int ResetGoalsAgainst = 32765;

enum Outcome : std::uint8_t { Win = 1, Draw = 2, Loss = 3 };
enum Place : std::uint8_t { HomePlace = 2, AwayPlace = 3 };

} // namespace

std::array<TLeagueDataExpanded::GameOfTeam, 2> TLeagueDataExpanded::ReadGame(int matchday,
                                                                             int game) const {
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    int homeGoals = -1;
    int awayGoals = -1;
    GetCalendarMatch(std::int16_t(matchday), std::int16_t(game), home, away);
    GetFixtures(std::int16_t(matchday), std::int16_t(game), homeGoals, awayGoals);
    const bool forfeited = GetWithdrawalGame(std::int16_t(matchday), std::int16_t(game));
    return {GameOfTeam{matchday, game, home, away, true, homeGoals, awayGoals, forfeited},
            GameOfTeam{matchday, game, away, home, false, awayGoals, homeGoals, forfeited}};
}

TStandings TLeagueDataExpanded::InitStandings() const {
    TStandings rows(teamCount_);
    for (int team = 1; team <= teamCount_; ++team)
        rows[std::size_t(team - 1)].points = GetPenaltyPoint(std::uint8_t(team));
    return rows;
}

bool TLeagueDataExpanded::Counts(const GameOfTeam& game, const TeamStates& states) {
    const int teams = int(states.size());
    if (game.team < 1 || game.team > teams || game.opponent < 1 || game.opponent > teams)
        return false;
    const TTeamState& team = states[std::size_t(game.team - 1)];
    const TTeamState& opponent = states[std::size_t(game.opponent - 1)];
    return !team.IsExcluded() && !opponent.IsExcluded() && !team.IsOutAt(game.matchday) &&
           game.goals >= 0 && game.opponentGoals >= 0;
}

void TLeagueDataExpanded::AddResult(const GameOfTeam& game, const TeamStates& states,
                                    bool withForfeitPoints, TStandingsRow& row) const {
    const std::uint8_t place = game.home ? HomePlace : AwayPlace;
    const auto points = [&](std::uint8_t outcome, bool forfeitPoints) {
        return forfeitPoints ? GetPointsForfait(outcome, place) : GetPoints(outcome, place);
    };
    const TTeamState& opponent = states[std::size_t(game.opponent - 1)];
    if (opponent.ForfeitsAt(game.matchday)) {
        row.goalsFor += opponent.state;
        row.goalsAgainst += opponent.ownGoals;
        row.points += points(Win, withForfeitPoints);
        ++row.won;
        return;
    }
    row.goalsFor += game.goals;
    row.goalsAgainst += game.opponentGoals;
    const bool forfeitPoints = withForfeitPoints && game.forfeited;
    if (game.goals > game.opponentGoals) {
        row.points += points(Win, forfeitPoints);
        ++row.won;
    } else if (game.goals == game.opponentGoals) {
        row.points += points(Draw, forfeitPoints);
        ++row.drawn;
    } else {
        row.points += points(Loss, forfeitPoints);
        if (forfeitPoints)
            ++row.forfeitLosses;
    }
}

void TLeagueDataExpanded::AddMatchday(int matchday, int gamesLimit, int venue,
                                      const TeamStates& states, TStandings& rows,
                                      TTeamValues& gamesCounted) const {
    const int games = GetNumberGames();
    for (int game = 1; game <= games; ++game)
        AddGame(ReadGame(matchday, game), gamesLimit, venue, states, rows, gamesCounted);
}

void TLeagueDataExpanded::AddGame(const std::array<GameOfTeam, 2>& sides, int gamesLimit, int venue,
                                  const TeamStates& states, TStandings& rows,
                                  TTeamValues& gamesCounted) const {
    for (const GameOfTeam& side : sides) {
        if (!Counts(side, states) || gamesCounted[std::size_t(side.team - 1)] == gamesLimit ||
            !IsInVenue(venue, side.home))
            continue;
        ++gamesCounted[std::size_t(side.team - 1)];
        TStandingsRow& row = rows[std::size_t(side.team - 1)];
        ++row.played;
        AddResult(side, states, true, row);
    }
}

// Matchdays are added from the last one down, so that with a games limit
// each team keeps its most recent games of the range.
TStandings TLeagueDataExpanded::ComputeRows(const TeamStates& states, int first, int last,
                                            int gamesLimit, int venue) const {
    TStandings rows = InitStandings();
    TTeamValues gamesCounted(teamCount_, 0);
    for (int matchday = last; matchday >= first; --matchday)
        AddMatchday(matchday, gamesLimit, venue, states, rows, gamesCounted);
    return rows;
}

void TLeagueDataExpanded::ResetWithdrawnRows(const TeamStates& states, int lastCounted,
                                             TStandings& rows) {
    for (std::size_t t = 0; t < states.size(); ++t) {
        const TTeamState& state = states[t];
        if (state.IsExcluded() || (state.GivesScore() && state.fromDay <= lastCounted)) {
            rows[t].points = 0;
            rows[t].goalsFor = 0;
            rows[t].goalsAgainst = ResetGoalsAgainst;
        }
    }
}

void TLeagueDataExpanded::RankAndReset(const TeamStates& states, int lastCounted, TStandings& rows,
                                       TStandings& awayRows, TTeamOrder& order) {
    ResetWithdrawnRows(states, lastCounted, rows);
    ResetWithdrawnRows(states, lastCounted, awayRows);
    RankTeams(rows, order, awayRows, lastCounted);
}

int TLeagueDataExpanded::LastCounted(int last) {
    return std::min(last, GetLastDay());
}

void TLeagueDataExpanded::ComputeLiveStandings(TStandings& rows, TTeamOrder& order, int lastPlayed,
                                               const std::vector<std::pair<int, int>>& scores) {
    const int live = lastPlayed + 1;
    const TeamStates states = ReadTeamStates();
    rows = ComputeRows(states, 1, lastPlayed, live, AllGames);
    TStandings awayRows = ComputeRows(states, 1, lastPlayed, live, AwayGames);
    // A team plays once a matchday: the live one reaches no games limit.
    TTeamValues counted(teamCount_, 0);
    TTeamValues awayCounted(teamCount_, 0);
    for (std::size_t n = 0; n < scores.size(); ++n) {
        std::array<GameOfTeam, 2> sides = ReadGame(live, int(n + 1));
        sides[0].goals = sides[1].opponentGoals = scores[n].first;
        sides[1].goals = sides[0].opponentGoals = scores[n].second;
        AddGame(sides, live, AllGames, states, rows, counted);
        AddGame(sides, live, AwayGames, states, awayRows, awayCounted);
    }
    RankAndReset(states, live, rows, awayRows, order);
}

void TLeagueDataExpanded::ComputeStandings(TStandings& rows, TTeamOrder& order, int first, int last,
                                           int gamesLimit, int venue) {
    const TeamStates states = ReadTeamStates();
    rows = ComputeRows(states, first, last, gamesLimit, venue);
    TStandings awayRows =
        venue == AllGames ? ComputeRows(states, first, last, gamesLimit, AwayGames) : rows;
    RankAndReset(states, LastCounted(last), rows, awayRows, order);
}
