/*
 * Builds eighteen player tables, six goal rankings for each of three venues, and fills them in one
 * pass over the league's counted games. Each goal entry adds a count to the all-games table and to
 * the home or away table of its side, and the winner's latest goal in a game adds a decisive-goal
 * count. With productivity on, minutes played and goals are summed per venue, team and player,
 * then turned into minutes per goal once all games are read. Every table is sorted at the end, so
 * Table returns finished rankings once construction is over.
 */
#include "ScorersRanking.h"

#include "MinutesPlayed.h"
#include "windows/framework/LeagueGames.h"
#include "windows/framework/PlayerNames.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
enum GoalKind { PenaltyGoal = 1, OwnGoal = 2 };

struct Production {
    int minutes = 0;
    int goals = 0;
};
} // namespace

TScorersRanking::TScorersRanking(TLeagueDataExpanded& league, TFenetreMDI* window, int type) {
    for (int venue = 0; venue < VenueCount; ++venue)
        for (int ranking = 0; ranking < RankingCount; ++ranking) {
            auto table = std::make_unique<TPrintTablePlayer>(window);
            table->Init(8, ranking + 1);
            table->SetLeague(league);
            if (ranking + 1 == Productivity)
                table->SetDecimals(0);
            // Compute reaches the tables only through Table, so all eighteen must exist before it
            // runs.
            tables_[std::size_t(venue)][std::size_t(ranking)] = std::move(table);
        }
    Compute(league, type == ProductivityType);
}

TPrintTablePlayer& TScorersRanking::Table(int venue, int ranking) {
    // An out-of-range venue or ranking falls back to 1, so a bad index gives the all-games
    // with-penalties table instead of reading outside the arrays.
    if (venue < 1 || venue > VenueCount)
        venue = 1;
    if (ranking < 1 || ranking > RankingCount)
        ranking = 1;
    return *tables_[std::size_t(venue - 1)][std::size_t(ranking - 1)];
}

void TScorersRanking::Compute(TLeagueDataExpanded& league, bool productivity) {
    // Minutes and goals of the games a player played, per venue (1 to 3),
    // team and player.
    std::unordered_map<int, Production> production;
    // Packs venue, team and player into one key, eight bits each for team and player. For example,
    // venue 2, team 5 and player 12 give 131072 + 1280 + 12 = 132364. The unpacking further down
    // relies on team and player fitting in eight bits.
    const auto productionKey = [](int venue, int team, int player) {
        return (venue << 16) | (team << 8) | player;
    };
    const TMinutesPlayed minutesPlayed;
    TPlayerNames names(league);
    const auto count = [&](int venue, int ranking, int player, int team, int matchday) {
        Table(venue, ranking)
            .AddCount(player, names.Player(team, player), team, names.Team(team), matchday);
    };
    ForEachCountedGame(league, 0, [&](const TLeagueGame& game) {
        // A draw gives 0, so no goal of a drawn game can be decisive.
        const int winner = game.homeGoals > game.awayGoals   ? game.home
                           : game.awayGoals > game.homeGoals ? game.away
                                                             : 0;
        int decisiveScorer = 0;
        int decisiveMinute = 0;
        // Goals of this game per side and player (a few: a list).
        std::vector<std::pair<std::pair<int, int>, int>> goalsInGame;
        // Returns the counter of a side and player, adding a zero entry on first use; each caller
        // uses the reference at once, before any other entry is added.
        const auto goalsOf = [&goalsInGame](int side, int player) -> int& {
            const std::pair<int, int> scorer{side, player};
            for (auto& goals : goalsInGame)
                if (goals.first == scorer)
                    return goals.second;
            return goalsInGame.emplace_back(scorer, 0).second;
        };
        ForEachGoalEntry(league, game, [&](const TGoalEntry& goal) {
            // Venue 1 takes every goal; side 1 also counts in venue 2 (home) and side 2 in venue 3
            // (away).
            for (int venue : {1, goal.side + 1}) {
                const auto add = [&](int ranking) {
                    count(venue, ranking, goal.player, goal.team, game.matchday);
                };
                // A penalty counts in both the penalties and the with-penalties rankings, an
                // ordinary goal in both scorer rankings, and an own goal only in the own-goals
                // ranking.
                if (goal.kind == PenaltyGoal) {
                    add(Penalties);
                    add(WithPenalties);
                } else if (goal.kind == OwnGoal) {
                    add(OwnGoals);
                } else {
                    add(WithPenalties);
                    add(WithoutPenalties);
                }
            }
            // An own goal counts for the other side: never the player's goal.
            if (goal.kind == OwnGoal)
                return;
            // Keeps the winner's goal with the highest minute; a later entry at the same minute
            // does not replace it. For example, winner's goals at 12 and 67 make the 67th-minute
            // scorer decisive.
            if (goal.team == winner && goal.minute > decisiveMinute) {
                decisiveScorer = goal.player;
                decisiveMinute = goal.minute;
            }
            ++goalsOf(goal.side, goal.player);
        });
        if (productivity)
            for (int side = 1; side <= 2; ++side)
                for (const auto& played :
                     minutesPlayed.OfSide(league, game.matchday, game.game, side)) {
                    // A player without a goal in this game reads 0 here, yet his minutes still add
                    // to his total.
                    const int scored = goalsOf(side, played.player);
                    for (int venue : {1, side + 1}) {
                        Production& total =
                            production[productionKey(venue, game.Team(side), played.player)];
                        total.minutes += played.minutes;
                        total.goals += scored;
                    }
                }
        if (decisiveScorer != 0)
            for (int venue : {1, winner == game.home ? 2 : 3})
                count(venue, DecisiveGoals, decisiveScorer, winner, game.matchday);
    });
    // In the order of venue, team and player.
    std::vector<std::pair<int, Production>> scorers;
    // Players without a goal are dropped, which also keeps the division below from dividing by
    // zero.
    for (const auto& entry : production)
        if (entry.second.goals > 0)
            scorers.push_back(entry);
    // The map's order is unspecified; sorting by key adds the values in venue, team and player
    // order on every run.
    std::sort(scorers.begin(), scorers.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, total] : scorers) {
        const int venue = key >> 16;
        const int team = (key >> 8) & 0xFF;
        const int player = key & 0xFF;
        // For example, 450 minutes and 3 goals give 150 minutes per goal. The matchday argument is
        // 0 for these values.
        Table(venue, Productivity)
            .AddValue(player, names.Player(team, player), team, names.Team(team), 0,
                      double(total.minutes) / total.goals);
    }
    // Only the productivity table is sorted with the flag set.
    for (auto& venue : tables_)
        for (std::size_t ranking = 0; ranking < venue.size(); ++ranking)
            venue[ranking]->Sort(ranking + 1 == Productivity);
}
