/*
 * Converts each player mark of a counted, non-forfeited game to the league's scale of player
 * marks, then adds it to the team on that side. Values returns each team's average for the venue,
 * truncated.
 */
#include "TeamMarksRanking.h"

#include "binding/DataInterface.h"
#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
// The data model's limits: starting players and substitutes per side.
constexpr std::uint16_t startersLimit = 4;
constexpr std::uint16_t substitutesLimit = 5;
constexpr std::int16_t noMark = -1;
} // namespace

TTeamMarksRanking::TTeamMarksRanking(TLeagueDataExpanded& league)
    : marks_(league.GetNumberTeams()) {
    // The scale comes from the player-mark settings, not from the game-mark settings.
    const TMarkScale scale{league.GetMarkPlayer(1), league.GetMarkPlayer(2)};
    const TDataInterface& data = GetDataInterface();
    // Starter and substitute slots share one position range, from 1 to the sum of both limits; for
    // example, limits of 11 and 5 give positions 1 to 16.
    const int positions = data.GetUpperLimit(startersLimit) + data.GetUpperLimit(substitutesLimit);
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        for (int side = 1; side <= 2; ++side)
            for (int position = 1; position <= positions; ++position) {
                const std::int16_t mark =
                    league.GetMarkPlayerMatch(std::int16_t(game.matchday), std::int16_t(game.game),
                                              std::int16_t(side), std::int16_t(position));
                // -1 marks a position without a mark. Every other stored index is converted before
                // it is added; for example, with H 20 and K 41, a stored 30 gives 15.
                if (mark != noMark)
                    marks_.Add(game.Team(side), side, scale.Value(mark));
            }
    });
    for (int team = 1; team <= marks_.Teams(); ++team)
        excluded_.push_back(league.IsTeamExcluded(team));
}

TTeamRankingValues TTeamMarksRanking::Values(int /*page*/, int venue) const {
    TTeamRankingValues values(std::size_t(marks_.Teams()));
    for (int team = 1; team <= marks_.Teams(); ++team)
        if (!excluded_[std::size_t(team - 1)])
            values[std::size_t(team - 1)] = TruncateToHundredths(marks_.Average(venue, team));
    return values;
}
