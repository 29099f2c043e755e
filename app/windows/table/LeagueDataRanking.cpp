/*
 * Ranks standings with head-to-head results and sends last-N requests either to the date-based
 * computation or to the matchday-based one. A fresh TTeamRanking is filled from the season's
 * stored home sides before Rank orders the rows.
 */
#include "LeagueDataExpanded.h"
#include "TeamRanking.h"

void TLeagueDataExpanded::RankTeams(const TStandings& rows, TTeamOrder& order,
                                    const TStandings& awayRows, int lastMatchday) {
    TTeamRanking ranking(teamCount_, ReadRules());
    AddHeadToHead(ReadSeason(1, lastMatchday), 1, lastMatchday, ranking);
    order = ranking.Rank(rows, awayRows);
}

void TLeagueDataExpanded::AddHeadToHead(const SeasonGames& season, int first, int last,
                                        TTeamRanking& ranking) {
    for (int matchday = first; matchday <= last; ++matchday) {
        for (int game = 1; game <= season.games; ++game) {
            // Only the home side is read, so each game is added once, with the home team first.
            const GameOfTeam& home = season.At(matchday, game)[0];
            // Negative goals mark a game without a stored result.
            if (home.goals >= 0 && home.opponentGoals >= 0)
                ranking.AddGame(home.team, home.opponent, home.goals, home.opponentGoals);
        }
    }
}

void TLeagueDataExpanded::ComputeStandingsLastN(TStandings& rows, TTeamOrder& order, int first,
                                                int last, int lastN, int venue, bool byDate) {
    // By date, first and last are ignored and the season runs up to the last played day; otherwise
    // lastN acts as the games limit of the matchday range.
    if (byDate)
        ComputeStandingsLastMatches(rows, order, lastN, venue);
    else
        ComputeStandings(rows, order, first, last, lastN, venue);
}

void TLeagueDataExpanded::ComputeGoalsTableLastN(TTeamValues& values, TTeamOrder& order, int first,
                                                 int last, int lastN, bool descending, int kind,
                                                 bool byDate) {
    if (byDate)
        ComputeGoalsTableLastMatches(values, order, lastN, descending, kind);
    else
        ComputeGoalsTable(values, order, first, last, lastN, descending, kind);
}
