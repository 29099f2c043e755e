/*
 * Counts, per team and venue, the games played, the substitutions made and the player numbers that
 * appeared. Each starter's position and each substitute who came on marks an appearance in a flat
 * array of counters. Values turns these counts into either the number of players used or the
 * substitutions per game.
 */
#include "SubstitutionsRanking.h"

#include "binding/DataInterface.h"

#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"
#include <algorithm>

namespace {
// The data model's limits: players per team, starters and substitutes per side.
constexpr std::uint16_t playersLimit = 3;
constexpr std::uint16_t startersLimit = 4;
constexpr std::uint16_t substitutesLimit = 5;
} // namespace

// The appearances array holds one zeroed counter for each venue, team and player number.
TSubstitutionsRanking::TSubstitutionsRanking(TLeagueDataExpanded& league)
    : players_(GetDataInterface().GetUpperLimit(playersLimit)), games_(league.GetNumberTeams()),
      substitutions_(league.GetNumberTeams()),
      appearances_(std::size_t(TVenueTallies::VenueCount * games_.Teams() * players_)) {
    const TDataInterface& data = GetDataInterface();
    const int starters = data.GetUpperLimit(startersLimit);
    const int substitutes = data.GetUpperLimit(substitutesLimit);
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        const auto d = std::int16_t(game.matchday);
        const auto g = std::int16_t(game.game);
        // Every counted game adds one game to both teams, even when no substitution was made.
        games_.Add(game.home, 1);
        games_.Add(game.away, 2);
        for (int side = 1; side <= 2; ++side) {
            const int team = game.Team(side);
            for (int n = 1; n <= starters; ++n) {
                const int player = league.GetFullPlayer(d, g, std::int16_t(side), std::int16_t(n));
                // Each appearance counts under venue 1 and under side + 1, so home games also
                // count under venue 2 and away games under venue 3.
                for (int venue : {1, side + 1})
                    Appear(venue, team, player);
            }
            for (int n = 1; n <= substitutes; ++n) {
                std::int16_t on = 0, off = 0, minute = 0, added = 0;
                league.GetSubstitute(d, g, std::int16_t(side), std::int16_t(n), on, off, minute,
                                     added);
                // An entry with no player going off is unused and does not count as a
                // substitution.
                if (off == 0)
                    continue;
                substitutions_.Add(team, side);
                for (int venue : {1, side + 1})
                    Appear(venue, team, on);
            }
        }
    });
    for (int team = 1; team <= games_.Teams(); ++team)
        excluded_.push_back(league.IsTeamExcluded(team));
}

void TSubstitutionsRanking::Appear(int venue, int team, int player) {
    // Teams and player numbers outside the array's range are ignored, including player 0.
    if (player < 1 || player > players_ || team < 1 || team > games_.Teams())
        return;
    // The flat index runs venue, then team, then player. For example, with 20 teams and 30
    // players, venue 2, team 3 and player 5 give ((1 * 20) + 2) * 30 + 4 = 664.
    ++appearances_[std::size_t(((venue - 1) * games_.Teams() + team - 1) * players_ + player - 1)];
}

TTeamRankingValues TSubstitutionsRanking::Values(int page, int venue) const {
    TTeamRankingValues values(std::size_t(games_.Teams()));
    for (int team = 1; team <= games_.Teams(); ++team) {
        if (excluded_[std::size_t(team - 1)])
            continue;
        if (page == Substitutions) {
            const int games = games_.Count(venue, team);
            // For example, 7 substitutions over 3 games give 2.333..., which is cut to 2.33.
            values[std::size_t(team - 1)] =
                games == 0
                    ? 0.0
                    : TruncateToHundredths(substitutions_.Count(venue, team) / double(games));
            continue;
        }
        // Points to the start of this team's block of players_ counters for the venue.
        const auto first =
            appearances_.begin() + ((venue - 1) * games_.Teams() + team - 1) * players_;
        // Any page other than Substitutions counts distinct player numbers, not appearances: a
        // player who came on 10 times counts once.
        values[std::size_t(team - 1)] =
            double(std::count_if(first, first + players_, [](int n) { return n > 0; }));
    }
    return values;
}
