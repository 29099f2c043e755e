/*
 * Follows each rank through the season. At every matchday after the first, the standings order
 * computed after the previous matchday names the team holding each rank, and that team's game on
 * the current matchday becomes a record under the rank. A played game also adds a win, draw or
 * defeat, the league's points for that result and venue, and one played game to the rank's
 * tallies, which are indexed rank - 1. The order is recomputed at the end of each matchday so the
 * next one sees it.
 */
#include "RankNextResults.h"

#include "windows/table/LeagueDataExpanded.h"

TRankNextResults::TRankNextResults(TLeagueDataExpanded& league) {
    const int teams = league.GetNumberTeams();
    const int games = league.GetNumberGames();
    for (auto* counts : {&wins_, &draws_, &defeats_, &points_, &played_})
        counts->assign(std::size_t(teams), 0);
    TTeamOrder order;
    for (int day = 1; day <= league.GetLastDay(); ++day) {
        for (int rank = 1; day > 1 && rank <= teams && rank <= int(order.size()); ++rank) {
            const int team = order[std::size_t(rank - 1)];
            int game = 1;
            // This is a linear search for the team's game; a team without one on that matchday
            // adds no record.
            while (game <= games && league.GetGameTeam(day, game, 1) != team &&
                   league.GetGameTeam(day, game, 2) != team)
                ++game;
            if (game > games)
                continue;
            TRankNextResult record;
            record.rank = rank;
            record.team = team;
            record.matchday = day - 1;
            const bool home = league.GetGameTeam(day, game, 1) == team;
            record.venue = home ? 2 : 3;
            record.opponent = league.GetGameTeam(day, game, home ? 2 : 1);
            // An opponent missing from the order keeps teams + 1.
            record.opponentRank = teams + 1;
            for (std::size_t place = 0; place < order.size(); ++place)
                if (order[place] == record.opponent)
                    record.opponentRank = int(place + 1);
            int homeGoals = -1, awayGoals = -1;
            league.GetFixtures(std::int16_t(day), std::int16_t(game), homeGoals, awayGoals);
            // Negative goals leave the game unplayed: the record is still kept, with result 0, and
            // no tally changes.
            if (homeGoals >= 0 && awayGoals >= 0) {
                const int own = home ? homeGoals : awayGoals;
                const int other = home ? awayGoals : homeGoals;
                record.result = own > other ? 1 : own == other ? 2 : 3;
                auto& counts = record.result == 1 ? wins_ : record.result == 2 ? draws_ : defeats_;
                ++counts[std::size_t(rank - 1)];
                points_[std::size_t(rank - 1)] +=
                    league.GetPoints(std::uint8_t(record.result), std::uint8_t(record.venue));
                ++played_[std::size_t(rank - 1)];
            }
            results_.push_back(record);
        }
        TStandings rows;
        order.clear();
        league.ComputeStandings(rows, order, 1, day, day, 1);
    }
}

std::vector<TRankNextResult> TRankNextResults::Records(int rank) const {
    std::vector<TRankNextResult> records;
    for (const TRankNextResult& record : results_)
        if (record.rank == rank)
            records.push_back(record);
    return records;
}

double TRankNextResults::Average(int rank) const {
    const int played = At(played_, rank);
    // Points per played game: 7 points over 3 games gives 2.33.
    return played > 0 ? double(At(points_, rank)) / played : -1.0;
}

int TRankNextResults::At(const std::vector<int>& counts, int rank) {
    return rank >= 1 && rank <= int(counts.size()) ? counts[std::size_t(rank - 1)] : 0;
}
