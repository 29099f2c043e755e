/*
 * Totals per-player figures for one team over the played matchdays. The constructor sizes players_
 * from the league's player count, which is 0 for a team number outside 1..teams, and reads names
 * and positions. For each matchday it takes the team's first calendar game. When that game has
 * both scores and the opponent is not excluded, it passes the game to CountGame with side 1 for
 * home and 2 for away. CountGame walks each per-game list up to its data-interface limit and adds
 * to the column through a helper that ignores player numbers outside 1..count. The ordering
 * methods return 1-based player numbers and sort stably, so their results can be chained.
 */
#include "TeamPlayers.h"

#include "binding/DataInterface.h"
#include "binding/Language.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QString>

#include <algorithm>

namespace {
constexpr std::uint16_t cardsLimit = 2, lineUpLimit = 4, substitutionLimit = 5, goalsLimit = 9,
                        passesLimit = 10, gameLengthLimit = 11, absentLimit = 15;
constexpr int ownGoal = 2, yellowCard = 1, redCard = 2;
} // namespace

TTeamPlayers::TTeamPlayers(TLeagueDataExpanded& league, int team) : team_(team) {
    const int count = team >= 1 && team <= league.GetNumberTeams()
                          ? league.GetPlayerNumber(std::uint8_t(team))
                          : 0;
    players_.resize(std::size_t(count));
    if (count == 0)
        return;
    // The game length is the end minute given to starters and to substitutes who are not taken
    // off.
    gameLength_ = GetDataInterface().GetUpperLimit(gameLengthLimit);
    for (int p = 1; p <= count; ++p) {
        Player& player = players_[std::size_t(p - 1)];
        std::uint8_t position = 0;
        // If the name cannot be read, the name is emptied and position stays 0.
        if (league.GetPlayerName(std::uint8_t(team), std::uint8_t(p), position, player.name))
            player.position = position;
        else
            player.name.clear();
    }
    const int last = std::max(0, league.GetLastDay());
    for (int d = 1; d <= last; ++d) {
        for (int g = 1; g <= league.GetNumberGames(); ++g) {
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(std::int16_t(d), std::int16_t(g), home, away);
            if (home != team && away != team)
                continue;
            int homeGoals = -1;
            int awayGoals = -1;
            league.GetFixtures(std::int16_t(d), std::int16_t(g), homeGoals, awayGoals);
            const int opponent = home == team ? away : home;
            // Both scores at 0 or above mark a played game.
            if (homeGoals >= 0 && awayGoals >= 0 && !league.IsTeamExcluded(opponent))
                CountGame(league, d, g, home == team ? 1 : 2);
            break; // the team's first game of the matchday
        }
    }
}

void TTeamPlayers::CountGame(TLeagueDataExpanded& league, int matchday, int game, int side) {
    TDataInterface& data = GetDataInterface();
    const auto day = std::int16_t(matchday);
    const auto number = std::int16_t(game);
    const auto s = std::int16_t(side);
    const int count = int(players_.size());
    // Empty or out-of-range slots, for example 0, give null, so every list can be scanned to its
    // full limit.
    const auto player = [&](int p) -> Player* {
        return p >= 1 && p <= count ? &players_[std::size_t(p - 1)] : nullptr;
    };
    const auto add = [&](int p, int column) {
        if (Player* found = player(p))
            ++found->values[column - GoalsColumn];
    };
    // Own goals are left out of the scorer's goals.
    for (int n = 1; n <= data.GetUpperLimit(goalsLimit); ++n)
        if (league.GetScorerType(day, number, s, std::int16_t(n)) != ownGoal)
            add(league.GetScorerName(day, number, s, std::int16_t(n)), GoalsColumn);
    for (int n = 1; n <= data.GetUpperLimit(cardsLimit); ++n) {
        const int kind = league.GetCardType(day, number, s, std::int16_t(n));
        // Card kinds other than yellow and red are ignored.
        if (kind == yellowCard || kind == redCard)
            add(league.GetCardName(day, number, s, std::int16_t(n)),
                kind == yellowCard ? YellowCardsColumn : RedCardsColumn);
    }
    for (int n = 1; n <= data.GetUpperLimit(passesLimit); ++n)
        add(league.GetPasseName(day, number, s, std::int16_t(n)), PassesColumn);
    // Entry and exit minute of each player in this game.
    std::vector<std::pair<int, int>> time(std::size_t(count) + 1, {0, 0});
    for (int n = 1; n <= data.GetUpperLimit(lineUpLimit); ++n) {
        const int p = league.GetFullPlayer(day, number, s, std::int16_t(n));
        if (player(p)) {
            // A starter is on from minute 1 to the end of the game.
            time[std::size_t(p)] = {1, gameLength_};
            add(p, StartedColumn);
        }
    }
    for (int n = 1; n <= data.GetUpperLimit(substitutionLimit); ++n) {
        std::int16_t on = 0;
        std::int16_t off = 0;
        std::int16_t minute = 0;
        std::int16_t added = 0;
        // The minute of a substitution in added time is that of the half's end.
        league.GetSubstitute(day, number, s, std::int16_t(n), on, off, minute, added);
        if (!player(on) || !player(off))
            continue;
        auto& entering = time[std::size_t(on)];
        // A substitute enters at the substitution minute and, unless an exit is already set, stays
        // to the end of the game.
        entering.first = minute;
        if (entering.second == 0)
            entering.second = gameLength_;
        // The player going off leaves at that minute, which overrides the game-length exit a
        // starter was given.
        time[std::size_t(off)].second = minute;
        add(on, SubstituteColumn);
    }
    for (int n = 1; n <= data.GetUpperLimit(absentLimit); ++n)
        add(league.GetPlayerNoPlay(day, number, s, std::int16_t(n)), NotSelectedColumn);
    for (int p = 1; p <= count; ++p)
        if (const auto [entry, exit] = time[std::size_t(p)]; exit != 0)
            players_[std::size_t(p - 1)].values[TimeColumn - GoalsColumn] += exit - entry + 1;
}

std::vector<int> TTeamPlayers::AlphabeticalOrder() const {
    std::vector<int> order(players_.size());
    for (std::size_t p = 0; p < order.size(); ++p)
        order[p] = int(p) + 1;
    // Names are converted from the ANSI text and lowercased, then compared by the locale; equal
    // names stay in player-number order.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return QString::localeAwareCompare(
                   TLanguage::AnsiToWide(players_[std::size_t(a - 1)].name).toLower(),
                   TLanguage::AnsiToWide(players_[std::size_t(b - 1)].name).toLower()) < 0;
    });
    return order;
}

std::vector<int> TTeamPlayers::OrderByPosition(std::vector<int> order) const {
    // Smaller positions come first, and within one position the incoming order is kept.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return players_[std::size_t(a - 1)].position < players_[std::size_t(b - 1)].position;
    });
    return order;
}

std::vector<int> TTeamPlayers::OrderByColumn(std::vector<int> order, int column) const {
    // Larger values come first, and ties keep the incoming order.
    std::stable_sort(order.begin(), order.end(), [this, column](int a, int b) {
        return players_[std::size_t(a - 1)].Value(column) >
               players_[std::size_t(b - 1)].Value(column);
    });
    return order;
}
