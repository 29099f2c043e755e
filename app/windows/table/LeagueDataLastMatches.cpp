/*
 * Builds last-N tables where each team's latest games are chosen by calendar date instead of by
 * matchday. GamesByDate lists every side of every game per team, newest first.
 * ComputeRowsLastMatches walks those lists to fill standings rows. The public methods read team
 * states, the season up to the last played matchday and the points rules before they rank or order
 * the result. The attack and defence variants only fix the sort direction of the goals table.
 */
#include "LeagueDataExpanded.h"
#include "TeamRanking.h"

#include <algorithm>

std::vector<std::vector<TLeagueDataExpanded::GameOfTeam>>
TLeagueDataExpanded::GamesByDate(const SeasonGames& season) const {
    struct DatedGame {
        int date = 0;
        GameOfTeam game;
    };
    std::vector<std::vector<DatedGame>> dated(teamCount_);
    for (int matchday = season.first; matchday <= season.last; ++matchday) {
        for (int game = 1; game <= season.games; ++game) {
            std::uint8_t day = 0;
            std::uint8_t month = 0;
            std::int16_t year = 0;
            GetMatchDay(std::int16_t(matchday), std::int16_t(game), day, month, year);
            // Packs the date into one sortable key; days stay below 32, so they never reach the
            // month slot. Example: day 5, month 3, year 2000 gives (2000*12+3)*32+5 = 768101.
            const int date = (year * 12 + month) * 32 + day;
            for (const GameOfTeam& side : season.At(matchday, game)) {
                // Sides whose team falls outside 1..teamCount_ are dropped rather than indexed.
                if (side.team >= 1 && side.team <= teamCount_)
                    dated[std::size_t(side.team - 1)].push_back({date, side});
            }
        }
    }
    std::vector<std::vector<GameOfTeam>> byDate(teamCount_);
    for (std::size_t t = 0; t < dated.size(); ++t) {
        // Sorts newest first; the stable sort keeps games of the same date in matchday and game
        // order.
        std::stable_sort(dated[t].begin(), dated[t].end(),
                         [](const DatedGame& a, const DatedGame& b) { return a.date > b.date; });
        for (const DatedGame& entry : dated[t])
            byDate[t].push_back(entry.game);
    }
    return byDate;
}

// Forfeit flags are not read here: every result earns the ordinary points.
TStandings
TLeagueDataExpanded::ComputeRowsLastMatches(const TeamStates& states, const PointsRules& points,
                                            const std::vector<std::vector<GameOfTeam>>& games,
                                            int lastN, int venue) const {
    TStandings rows = InitStandings();
    for (std::size_t t = 0; t < games.size(); ++t) {
        for (const GameOfTeam& game : games[t]) {
            // Only counted games in the venue raise played, so skipped games do not use up the N.
            // A lastN of 0 takes no game, and a negative lastN never matches, so every game
            // counts.
            if (rows[t].played == lastN)
                break;
            if (!Counts(game, states) || !IsInVenue(venue, game.home))
                continue;
            ++rows[t].played;
            AddResult(game, states, points, false, rows[t]);
        }
    }
    return rows;
}

void TLeagueDataExpanded::ComputeStandingsLastMatches(TStandings& rows, TTeamOrder& order,
                                                      int lastN, int venue) {
    const TeamStates states = ReadTeamStates();
    const int lastPlayed = GetLastDay();
    const SeasonGames season = ReadSeason(1, lastPlayed);
    const PointsRules points = ReadPointsRules();
    const auto games = GamesByDate(season);
    rows = ComputeRowsLastMatches(states, points, games, lastN, venue);
    // The away rows feed the ranking; for a home or away view, the table itself serves as the away
    // rows.
    TStandings awayRows =
        venue == AllGames ? ComputeRowsLastMatches(states, points, games, lastN, AwayGames) : rows;
    TTeamRanking ranking(teamCount_, ReadRules());
    // Head-to-head covers every stored result of the season up to the last played day, not only
    // the last N games.
    AddHeadToHead(season, 1, lastPlayed, ranking);
    RankAndReset(states, lastPlayed, rows, awayRows, ranking, order);
}

void TLeagueDataExpanded::ComputeGoalsTableLastMatches(TTeamValues& values, TTeamOrder& order,
                                                       int lastN, bool descending, int kind) {
    const TeamStates states = ReadTeamStates();
    const int lastPlayed = GetLastDay();
    values.assign(teamCount_, 0);
    TTeamValues gamesCounted(teamCount_, 0);
    for (const auto& teamGames : GamesByDate(ReadSeason(1, lastPlayed))) {
        for (const GameOfTeam& game : teamGames)
            AddGameGoals(game, lastN, kind, states, values, gamesCounted);
    }
    for (std::size_t t = 0; t < states.size(); ++t) {
        // Excluded teams, and teams with a score-giving state from a day up to the last played
        // one, get a fixed value instead of their goals.
        if (states[t].IsExcluded() || (states[t].GivesScore() && states[t].fromDay <= lastPlayed))
            values[t] = OutOfLeagueGoals;
    }
    OrderByValues(values, descending, order);
}

void TLeagueDataExpanded::ComputeAttackTableLastMatches(TTeamValues& values, TTeamOrder& order,
                                                        int lastN, int kind) {
    ComputeGoalsTableLastMatches(values, order, lastN, true, kind);
}

void TLeagueDataExpanded::ComputeDefenseTableLastMatches(TTeamValues& values, TTeamOrder& order,
                                                         int lastN, int kind) {
    ComputeGoalsTableLastMatches(values, order, lastN, false, kind);
}
