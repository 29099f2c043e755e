#include "GameMarksRanking.h"

#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

// Reads the league's scale of game marks, then adds each counted, non-forfeited game's stored mark
// to both of its teams. On request, Values converts a team's average to that scale.
TGameMarksRanking::TGameMarksRanking(TLeagueDataExpanded& league)
    : scale_{league.GetMarkGame(1), league.GetMarkGame(2)}, marks_(league.GetNumberTeams()) {
    // The matchday editor stores the highest mark plus one for "no mark".
    const int noMark = scale_.highest + 1;
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        // A game whose away goals are -1 is left out.
        if (game.awayGoals == -1)
            return;
        const int mark = league.GetMarkMatch(std::int16_t(game.matchday), std::int16_t(game.game));
        if (mark == noMark)
            return;
        marks_.Add(game.home, 1, mark);
        marks_.Add(game.away, 2, mark);
    });
    for (int team = 1; team <= marks_.Teams(); ++team)
        excluded_.push_back(league.IsTeamExcluded(team));
}

TTeamRankingValues TGameMarksRanking::Values(int /*page*/, int venue) const {
    TTeamRankingValues values(std::size_t(marks_.Teams()));
    for (int team = 1; team <= marks_.Teams(); ++team)
        if (!excluded_[std::size_t(team - 1)] && marks_.Count(venue, team) > 0)
            values[std::size_t(team - 1)] = scale_.Value(1) * marks_.Average(venue, team);
    return values;
}
