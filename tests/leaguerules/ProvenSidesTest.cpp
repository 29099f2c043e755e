// The side the league's own rule proves: only the one team without a game
// of its matchday, never one of several.
#include "ProvenSides.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Pairing = std::pair<int, int>;

// One matchday of `teams` teams, its games as listed (team 0: no team).
leaguerules::LeagueView Matchday(int teams, const std::vector<Pairing>& games) {
    leaguerules::LeagueView view;
    view.teams = teams;
    view.days = 1;
    view.games = int(games.size());
    view.calendar = [games](int, int game) { return games[std::size_t(game - 1)]; };
    view.result = [](int, int) { return std::optional<Pairing>(); };
    view.teamName = [](int team) { return QString::number(team); };
    return view;
}

TEST(ProveSides, TakesTheOnlyTeamWithoutAGameAndNoneOfSeveral) {
    const struct {
        const char* name;
        int teams;
        std::vector<Pairing> games;
        int proven; // 0: nothing proven
    } cases[] = {
        {"four teams, team 4 alone without a game", 4, {{1, 2}, {3, 0}}, 4},
        // Teams 4 and 5 both have no game: one of them has the bye.
        {"five teams, one with the bye", 5, {{1, 2}, {3, 0}}, 0},
        {"five teams, the home side unread", 5, {{0, 2}, {3, 4}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const leaguerules::LeagueView view = Matchday(c.teams, c.games);
        std::vector<leaguerules::UnreadSide> unread;
        for (int game = 1; game <= view.games; ++game) {
            const auto [home, away] = c.games[std::size_t(game - 1)];
            if (home == 0 || away == 0)
                unread.push_back({1, game, home == 0, QStringLiteral("?")});
        }
        const std::vector<leaguerules::ProvenSide> proven = leaguerules::ProveSides(view, unread);
        if (c.proven == 0) {
            EXPECT_TRUE(proven.empty()) << "took team " << proven.front().team;
            continue;
        }
        ASSERT_EQ(proven.size(), 1u);
        EXPECT_EQ(proven.front().team, c.proven);
    }
}

} // namespace
