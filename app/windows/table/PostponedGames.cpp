/*
 * Collects the postponed games of a league. Every calendar game up to the last played matchday is
 * kept when it has no score, both teams are valid and not excluded, and no withdrawal cancels it.
 * Entries are appended by matchday, then in calendar order, which StartsGroup relies on to find
 * the first entry of each matchday.
 */
#include "PostponedGames.h"

#include "LeagueDataExpanded.h"

void TPostponedGames::Collect(TLeagueDataExpanded& league) {
    entries_.clear();
    const int teams = league.GetNumberTeams();
    std::vector<TTeamState> states(std::size_t(teams) + 1);
    std::vector<bool> excluded(std::size_t(teams) + 1, false);
    for (int team = 1; team <= teams; ++team) {
        states[std::size_t(team)] = league.GetTeamState(team);
        excluded[std::size_t(team)] = league.IsTeamExcluded(team);
    }
    const auto stateOf = [&](int team) {
        return team >= 1 && team <= teams ? states[std::size_t(team)] : TTeamState{};
    };
    // A game of a team withdrawn with a score is forfeited from the
    // withdrawal's first matchday on; before it, the game is still to be
    // played. Other withdrawals and exclusions leave nothing to play.
    const auto admitted = [](int matchday, const TTeamState& a, const TTeamState& b) {
        if (a.IsNone() && b.IsNone())
            return true;
        if (!a.GivesScore() && !b.GivesScore())
            return false;
        // Example: a team withdrawn with a score from matchday 20 keeps its unscored matchday 15
        // game listed, but not its matchday 22 game.
        for (const TTeamState* s : {&a, &b})
            if (s->GivesScore() && matchday >= s->fromDay)
                return false;
        return true;
    };
    const int last = league.GetLastDay();
    const int games = league.GetNumberGames();
    for (int matchday = 1; matchday <= last; ++matchday) {
        for (int game = 1; game <= games; ++game) {
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(std::int16_t(matchday), std::int16_t(game), home, away);
            int homeGoals = 0;
            int awayGoals = 0;
            league.GetFixtures(std::int16_t(matchday), std::int16_t(game), homeGoals, awayGoals);
            // A home score of -1 marks an unplayed game; out-of-range team numbers are skipped
            // before they index the vectors.
            if (homeGoals != -1 || home < 1 || home > teams || away < 1 || away > teams)
                continue;
            if (excluded[home] || excluded[away] ||
                !admitted(matchday, stateOf(home), stateOf(away)))
                continue;
            std::uint8_t day = 0;
            std::uint8_t month = 0;
            std::int16_t year = 0;
            league.GetMatchDay(std::int16_t(matchday), std::int16_t(game), day, month, year);
            entries_.push_back({home, away, day, month, matchday});
        }
    }
}

bool TPostponedGames::StartsGroup(std::size_t index) const {
    // Index 0 always starts a group; index must be below the entry count.
    return index == 0 || entries_[index].matchday != entries_[index - 1].matchday;
}
