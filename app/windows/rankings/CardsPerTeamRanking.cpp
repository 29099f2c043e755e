#include "CardsPerTeamRanking.h"

#include "GameCards.h"
#include "windows/framework/LeagueGames.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
constexpr int redCardPoints = 3;
} // namespace

TCardsPerTeamRanking::TCardsPerTeamRanking(TLeagueDataExpanded& league)
    : yellow_(league.GetNumberTeams()), red_(league.GetNumberTeams()) {
    for (int team = 1; team <= yellow_.Teams(); ++team)
        absent_.push_back(league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team));
    const auto absent = [&](int team) {
        return team < 1 || team > yellow_.Teams() || absent_[std::size_t(team - 1)];
    };
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        if (absent(game.home) || absent(game.away))
            return;
        ForEachGameCard(league, game, [&](const TGameCard& card) {
            (card.red ? red_ : yellow_).Add(card.team, card.side);
        });
    });
}

TTeamRankingValues TCardsPerTeamRanking::Values(int page, int venue) const {
    TTeamRankingValues values(std::size_t(yellow_.Teams()));
    for (int team = 1; team <= yellow_.Teams(); ++team) {
        if (absent_[std::size_t(team - 1)])
            continue;
        const int yellow = yellow_.Count(venue, team);
        const int red = red_.Count(venue, team);
        values[std::size_t(team - 1)] = page == Yellow ? yellow
                                        : page == Red  ? red
                                                       : yellow + redCardPoints * red;
    }
    return values;
}
