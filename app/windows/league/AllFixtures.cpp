/*
 * Builds, for every played matchday, a small standings table and the list of its games. Compute
 * first counts how many teams are out of the league on each day. It fetches the standings of all
 * matchdays in one call, picks the rows through ShownRanks, and reads each game's date, teams and
 * score from the league calendar. Games are then ordered by date.
 */
#include "AllFixtures.h"

#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <cstdint>

// For example, with n 20, out 0 and favourite 10, the ranks are 1, 2, 3, 10, 18, 19, 20. With out
// 2, the bottom block becomes 16 to 18.
std::vector<int> TAllFixtures::ShownRanks(int n, int out, int favouriteRank) {
    std::vector<int> ranks;
    const int top = std::min(3, n);
    for (int rank = 1; rank <= top; ++rank)
        ranks.push_back(rank);
    const int active = n - out;
    // The favourite is added only when it would not repeat a top-three or bottom-three rank.
    if (favouriteRank > 3 && favouriteRank <= active - 3)
        ranks.push_back(favouriteRank);
    int bottom = active - 2;
    // When few teams remain, bottom is pushed past the top block. With n 4 the ranks are 1 to 4
    // and none is listed twice.
    if (bottom < 1)
        bottom = 4;
    if (bottom <= top)
        bottom = top + 1;
    for (int rank = bottom; rank <= active; ++rank)
        ranks.push_back(rank);
    return ranks;
}

void TAllFixtures::Compute(TLeagueDataExpanded& league, int lastDay, int gameCount, int favourite) {
    matchdays_.clear();
    const int n = league.GetTeamsCount();
    // How many teams are out of the league on each matchday.
    std::vector<int> out(std::size_t(std::max(lastDay, 0)) + 1, 0);
    // Days beyond the calendar are not counted, and days before a team's fromDay leave it in.
    const int outUntil = std::min(lastDay, int(league.GetCalendarDays()));
    for (int team = 1; team <= n; ++team) {
        const TTeamState state = league.GetTeamState(team);
        if (state.IsNone())
            continue;
        for (int d = std::max(1, int(state.fromDay)); d <= outUntil; ++d)
            ++out[std::size_t(d)];
    }
    // Team numbers outside 1..n, including 0, never count as withdrawn.
    const auto noScoreOut = [&](int team, int matchday) {
        if (team < 1 || team > n)
            return false;
        const TTeamState state = league.GetTeamState(team);
        return state.IsNoScore() && matchday >= state.fromDay;
    };

    std::vector<TStandings> rows;
    std::vector<TTeamOrder> orders;
    if (lastDay > 0)
        league.ComputeStandingsOfMatchdays(rows, orders, lastDay, lastDay, AllGames);
    for (int d = 1; d <= lastDay; ++d) {
        Matchday matchday;
        matchday.number = d;
        // Standings and orders are read at index d - 1 for matchday d.
        const TStandings& table = rows[std::size_t(d - 1)];
        const TTeamOrder& order = orders[std::size_t(d - 1)];
        int favouriteRank = 0;
        // favouriteRank is the 1-based position in this matchday's order, or 0 when there is no
        // favourite or it is not found.
        for (std::size_t k = 0; k < order.size(); ++k)
            if (favourite > 0 && order[k] == favourite)
                favouriteRank = int(k) + 1;
        for (int rank : ShownRanks(n, out[std::size_t(d)], favouriteRank)) {
            // Ranks past the order's length are skipped.
            if (rank < 1 || rank > int(order.size()))
                continue;
            const int team = order[std::size_t(rank - 1)];
            const TStandingsRow& row = table[std::size_t(team - 1)];
            matchday.lines.push_back({rank, team, row.points, row.goalsFor - row.goalsAgainst});
        }
        for (int g = 1; g <= gameCount; ++g) {
            Game game;
            std::uint8_t day = 0;
            std::uint8_t month = 0;
            std::int16_t year = 0;
            league.GetMatchDay(std::int16_t(d), std::int16_t(g), day, month, year);
            game.date = QDate(year, month, day);
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(std::int16_t(d), std::int16_t(g), home, away);
            // A team number outside the league leaves the game without that team.
            game.home = home <= n ? home : 0;
            game.away = away <= n ? away : 0;
            league.GetFixtures(std::int16_t(d), std::int16_t(g), game.homeGoals, game.awayGoals);
            // A game is not counted when either team was withdrawn without a score by this
            // matchday.
            game.counted = !noScoreOut(game.home, d) && !noScoreOut(game.away, d);
            matchday.games.push_back(game);
        }
        // Games of one date keep their calendar order.
        std::stable_sort(matchday.games.begin(), matchday.games.end(),
                         [](const Game& a, const Game& b) { return a.date < b.date; });
        matchdays_.push_back(std::move(matchday));
    }
}
