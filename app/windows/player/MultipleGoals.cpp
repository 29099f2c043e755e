/*
 * Groups players by how many goals they scored in a single game. One pass over the counted,
 * non-forfeited games tallies goals per venue, team, player and matchday. Each tally of two or
 * more adds that player and matchday to the table for that goal count and venue. Lookup creates
 * the three venue tables of a count on first use, and every table is sorted once at the end.
 */
#include "MultipleGoals.h"

#include "windows/framework/LeagueGames.h"

#include <tuple>

namespace {
constexpr int ownGoal = 2;
constexpr int windowKind = 9;
} // namespace

TMultipleGoals::TMultipleGoals(TLeagueDataExpanded& league, TFenetreMDI* window)
    : league_(league), window_(window) {
    // Goals per venue, team, player and matchday, in that order.
    std::map<std::tuple<int, int, int, int>, int> goals;
    ForEachCountedGame(league, SkipForfeited, [&](const TLeagueGame& game) {
        ForEachGoalEntry(league, game, [&](const TGoalEntry& goal) {
            // Own goals are left out of the scorer's tally.
            if (goal.kind == ownGoal)
                return;
            ++goals[{1, goal.team, goal.player, game.matchday}];
            // Each goal is tallied twice: once under venue 1 (all games) and once under its side's
            // venue.
            ++goals[{goal.side + 1, goal.team, goal.player, game.matchday}];
        });
    });
    for (const auto& [key, count] : goals) {
        const auto& [venue, team, player, day] = key;
        // A hat-trick at home on matchday 5 adds the player with day 5 to the three-goal tables of
        // venues 1 and 2. Two such games list him twice.
        if (count >= 2)
            Table(count, venue).AddPlayerCount(player, team, day);
    }
    for (auto& [count, group] : groups_)
        for (auto& table : group)
            table->Sort(false);
}

std::vector<int> TMultipleGoals::GoalCounts() const {
    std::vector<int> counts;
    for (const auto& [goals, group] : groups_)
        if (group[0]->Count() > 0)
            counts.push_back(goals);
    return counts;
}

TPrintTablePlayer& TMultipleGoals::Table(int goals, int venue) {
    if (venue < 1 || venue > VenueCount)
        venue = 1;
    // An absent count gets a new, empty group instead of a failure.
    return *Lookup(goals)[std::size_t(venue - 1)];
}

TMultipleGoals::Group& TMultipleGoals::Lookup(int goals) {
    auto found = groups_.find(goals);
    if (found != groups_.end())
        return found->second;
    // operator[] creates the group with null pointers, which the loop then fills.
    Group& group = groups_[goals];
    for (auto& table : group) {
        table = std::make_unique<TPrintTablePlayer>(window_);
        table->Init(windowKind, 1);
        table->SetLeague(league_);
        table->SetShowMatchdays(true);
        table->SetShowGain(false);
    }
    return group;
}
