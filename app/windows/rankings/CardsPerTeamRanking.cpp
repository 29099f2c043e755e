/*
 * Counts the cards each team received in two forms. Per-venue tallies of yellow and red cards feed
 * Values. A per-matchday grid, dayCards_, feeds the chart, along with the side each team played on
 * each matchday. The constructor fills all of these in one pass over the counted games. It skips
 * forfeited games but keeps unplayed ones, and it ignores any game with an excluded team or a team
 * withdrawn without a score.
 */
#include "CardsPerTeamRanking.h"

#include "GameCards.h"
#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
constexpr int redCardPoints = 3;
} // namespace

TCardsPerTeamRanking::TCardsPerTeamRanking(TLeagueDataExpanded& league)
    : yellow_(league.GetNumberTeams()), red_(league.GetNumberTeams()) {
    matchdays_ = std::max(0, league.GetLastDay());
    const int teams = yellow_.Teams();
    for (int team = 1; team <= teams; ++team)
        absent_.push_back(league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team));
    const auto absent = [&](int team) {
        return team < 1 || team > teams || absent_[std::size_t(team - 1)];
    };
    // The grid is 3 venues by 2 colours by teams by matchdays; DayIndex gives the layout.
    dayCards_.assign(std::size_t(3 * 2 * teams * matchdays_), 0);
    homeGames_.assign(std::size_t(teams * matchdays_), -1);
    for (int day = 1; day <= matchdays_; ++day)
        for (int game = 1; game <= league.GetNumberGames(); ++game)
            for (const int side : {1, 2}) {
                const int team = league.GetGameTeam(day, game, side);
                if (team >= 1 && team <= teams)
                    homeGames_[std::size_t((team - 1) * matchdays_ + day - 1)] = side == 1 ? 1 : 0;
            }
    ForEachCountedGame(league, SkipForfeited | KeepUnplayed, [&](const TLeagueGame& game) {
        if (absent(game.home) || absent(game.away))
            return;
        // Negative home goals mark a game not played. Both teams get -1 for venue 1 and for their
        // own venue (side + 1: home 2, away 3) in both colours.
        if (game.homeGoals < 0) {
            for (const int side : {1, 2})
                for (const int venue : {1, side + 1})
                    for (const int colour : {Yellow, Red})
                        dayCards_[DayIndex(venue, colour, game.Team(side), game.matchday)] = -1;
            return;
        }
        ForEachGameCard(league, game, [&](const TGameCard& card) {
            (card.red ? red_ : yellow_).Add(card.team, card.side);
            // Each card counts in all games (venue 1) and in its side's venue.
            for (const int venue : {1, card.side + 1})
                ++dayCards_[DayIndex(venue, card.red ? Red : Yellow, card.team, game.matchday)];
        });
    });
}

std::size_t TCardsPerTeamRanking::DayIndex(int venue, int colour, int team, int matchday) const {
    // With 10 teams and 5 matchdays, venue 2, Red, team 3, day 4 gives ((1*2+1)*10+2)*5+3 = 163.
    return std::size_t((((venue - 1) * 2 + colour - 1) * yellow_.Teams() + team - 1) * matchdays_ +
                       matchday - 1);
}

int TCardsPerTeamRanking::DayCards(int venue, int colour, int team, int matchday) const {
    // An argument out of range gives 0, not -1.
    if (venue < 1 || venue > 3 || colour < Yellow || colour > Red || team < 1 ||
        team > yellow_.Teams() || matchday < 1 || matchday > matchdays_)
        return 0;
    return dayCards_[DayIndex(venue, colour, team, matchday)];
}

int TCardsPerTeamRanking::HomeGame(int team, int matchday) const {
    if (team < 1 || team > yellow_.Teams() || matchday < 1 || matchday > matchdays_)
        return -1;
    return homeGames_[std::size_t((team - 1) * matchdays_ + matchday - 1)];
}

TTeamRankingValues TCardsPerTeamRanking::Values(int page, int venue) const {
    TTeamRankingValues values(std::size_t(yellow_.Teams()));
    for (int team = 1; team <= yellow_.Teams(); ++team) {
        // An absent team's value is left as the container built it.
        if (absent_[std::size_t(team - 1)])
            continue;
        const int yellow = yellow_.Count(venue, team);
        const int red = red_.Count(venue, team);
        // For fair play, 4 yellow cards and 1 red card give 4 + 3*1 = 7.
        values[std::size_t(team - 1)] = page == Yellow ? yellow
                                        : page == Red  ? red
                                                       : yellow + redCardPoints * red;
    }
    return values;
}
