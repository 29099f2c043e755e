/*
 * Builds, for each open-league team, its value and rank in the league, attack and defence tables
 * of both seasons after each open-season matchday. The values live in one flat vector addressed
 * through Index. The constructor fills the open season with each team mapped to itself. Then, if
 * the previous-season file opens and has played matchdays, it maps each team to its first
 * previous-season namesake and fills again. At returns a shared blank cell outside the ranges, and
 * IsListed and Gap read through At.
 */
#include "TableGapComparison.h"

#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {

// Returns the 1-based position, or 0 when the team is not in the order.
int PositionIn(const TTeamOrder& order, int team) {
    const auto at = std::find(order.begin(), order.end(), team);
    return at == order.end() ? 0 : int(at - order.begin()) + 1;
}

std::string TeamName(const TLeagueData& league, int team) {
    std::string name;
    league.GetTeamName(std::uint8_t(team), name);
    return name;
}

} // namespace

TTableGapComparison::TTableGapComparison(TLeagueDataExpanded& league,
                                         const std::string& previousSeasonFile) {
    teams_ = league.GetNumberTeams();
    lastPlayed_ = std::max(0, league.GetLastDay());
    // 2 seasons × teams × matchdays × 3 tables; for example 20 teams and 38 matchdays give 4560
    // cells, all starting at 0.
    cells_.resize(std::size_t(2 * teams_ * lastPlayed_ * 3));
    // Index 0 is unused, so the mapping is indexed by team number.
    std::vector<int> own(std::size_t(teams_) + 1);
    for (int team = 1; team <= teams_; ++team)
        own[std::size_t(team)] = team;
    Fill(league, OpenSeason, own);
    if (previousSeasonFile.empty())
        return;
    TLeagueDataExpanded previous(previousSeasonFile);
    // With no handle or no played matchday, the previous-season cells keep value and rank 0.
    if (previous.GetLeagueHandle() == 0 || previous.GetLastDay() <= 0)
        return;
    // Each open-league team's namesake in the previous season, the first one.
    std::vector<int> namesake(std::size_t(teams_) + 1, 0);
    const int previousTeams = previous.GetNumberTeams();
    for (int team = 1; team <= teams_; ++team) {
        const std::string name = TeamName(league, team);
        // The loop stops at the first namesake; a team without one keeps 0, which Fill skips.
        for (int other = 1; other <= previousTeams && !namesake[std::size_t(team)]; ++other)
            if (TeamName(previous, other) == name)
                namesake[std::size_t(team)] = other;
    }
    Fill(previous, PreviousSeason, namesake);
}

void TTableGapComparison::Fill(TLeagueDataExpanded& season, int seasonIndex,
                               const std::vector<int>& teamOf) {
    TStandings rows;
    TTeamValues attack;
    TTeamValues defense;
    TTeamOrder orders[3];
    const int seasonLast = std::max(0, season.GetLastDay());
    // Tables are recomputed only when upTo changes. With seasonLast 30 and lastPlayed_ 34,
    // matchdays 31..34 reuse the tables of matchday 30.
    int computed = -1;
    for (int d = 1; d <= lastPlayed_; ++d) {
        // After its last played matchday a season's tables stay as they are.
        const int upTo = std::min(d, seasonLast);
        if (upTo != computed) {
            season.ComputeStandings(rows, orders[0], 1, upTo, upTo, AllGames);
            season.ComputeAttackTable(attack, orders[1], 1, upTo, upTo, ScoredAll);
            season.ComputeDefenseTable(defense, orders[2], 1, upTo, upTo, ConcededAll);
            computed = upTo;
        }
        for (int team = 1; team <= teams_; ++team) {
            const int other = teamOf[std::size_t(team)];
            // Skips unmatched teams and numbers beyond the computed rows.
            if (other < 1 || std::size_t(other) > rows.size())
                continue;
            // Rows and values are indexed by team number minus 1; the orders hold team numbers by
            // position.
            const std::size_t row = std::size_t(other - 1);
            const int values[3] = {rows[row].points, attack[row], defense[row]};
            for (int table = LeagueTable; table <= DefenseTable; ++table) {
                Cell& cell = cells_[Index(seasonIndex, team, table, d)];
                cell.value = values[table - 1];
                cell.rank = PositionIn(orders[table - 1], other);
            }
        }
    }
}

std::size_t TTableGapComparison::Index(int season, int team, int table, int matchday) const {
    // Table varies fastest, then matchday, team and season; with 20 teams and 38 matchdays, season
    // 2, team 1, table 1, matchday 1 is ((20 + 0) × 38 + 0) × 3 + 0 = 2280.
    return std::size_t((((season - 1) * teams_ + team - 1) * lastPlayed_ + matchday - 1) * 3 +
                       table - 1);
}

const TTableGapComparison::Cell& TTableGapComparison::At(int season, int team, int table,
                                                         int matchday) const {
    static const Cell blank;
    if (season < OpenSeason || season > PreviousSeason || team < 1 || team > teams_ ||
        table < LeagueTable || table > DefenseTable || matchday < 1 || matchday > lastPlayed_)
        return blank;
    return cells_[Index(season, team, table, matchday)];
}

bool TTableGapComparison::IsListed(int team, int table, int matchday) const {
    // A nonzero rank means Fill found the namesake in that previous-season table.
    return At(PreviousSeason, team, table, matchday).rank != 0;
}

int TTableGapComparison::Gap(int team, int table, int matchday) const {
    // For a team without a namesake, the previous value is 0 and the gap equals the open-season
    // value.
    return At(OpenSeason, team, table, matchday).value -
           At(PreviousSeason, team, table, matchday).value;
}

std::string TTableGapComparison::GapText(int gap) {
    // For example 3 gives "+3", 0 gives "0" and -3 gives "-3".
    return gap > 0 ? "+" + std::to_string(gap) : std::to_string(gap);
}
