/*
 * Fills a TLeagueTable from a TLeagueDataExpanded. Compute normalises the choice and copies each
 * team's state and the qualification zones. It then builds either the league table, with home and
 * away pages when those are shown, or an attack or defence goals table, plus rank marks against
 * the table up to the previous matchday. The query methods read those results by mapping a
 * position in page 1's order to its team, and from there to any page's row, its listing or its
 * zone.
 */
#include "LeagueTable.h"

#include "LeagueDataExpanded.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Qualification zones of the league file.
constexpr int C1Zone = 1, C3Zone = 2, IntertotoZone = 3, PromotedZone = 4, RelegatedZone = 5;
constexpr int PromotionBarrage = 1, RelegationBarrage = 2;
} // namespace

void TLeagueTable::Compute(TLeagueDataExpanded& league, const Choice& choice) {
    choice_ = choice;
    // Out-of-range kinds and venues fall back to the league table of all games.
    if (choice_.kind < LeagueKind || choice_.kind > DefenseKind)
        choice_.kind = LeagueKind;
    if (choice_.venue < AllGames || choice_.venue > AwayGames)
        choice_.venue = AllGames;
    const int teams = league.GetTeamsCount();
    states_.clear();
    for (int team = 1; team <= teams; ++team)
        states_.push_back(league.GetTeamState(team));
    ReadZones(league);

    n_ = choice_.lastNCount;
    // Example: an N of 7 becomes 3 for a home or away table, by integer division.
    if (choice_.venue != AllGames && choice_.halveForVenue)
        n_ /= 2;
    // Without a last-N view, the limit is the number of the last played matchday.
    const int gamesLimit = choice_.lastN ? n_ : league.GetLastDay();
    // Marks are made only when the table neither ends at matchday 1 nor starts and ends on the
    // same matchday.
    hasMarks_ = choice_.last != 1 && choice_.last != choice_.first;
    if (choice_.kind == LeagueKind)
        ComputeLeagueTable(league, gamesLimit);
    else
        ComputeGoalsTable(league, gamesLimit);
}

void TLeagueTable::ComputeLeagueTable(TLeagueDataExpanded& league, int gamesLimit) {
    const Choice& c = choice_;
    // Home and away pages exist only for an all-games league table outside last-N views.
    homeAway_ = c.venue == AllGames && !c.lastN;
    for (std::size_t page = 0; page < 3; ++page) {
        rows_[page].clear();
        orders_[page].clear();
    }
    if (homeAway_) {
        league.ComputeStandings(rows_[1], orders_[1], c.first, c.last, gamesLimit, HomeGames);
        league.ComputeStandings(rows_[2], orders_[2], c.first, c.last, gamesLimit, AwayGames);
    }
    if (c.lastN)
        league.ComputeStandingsLastN(rows_[0], orders_[0], c.first, c.last, n_, c.venue, c.byDate);
    else
        league.ComputeStandings(rows_[0], orders_[0], c.first, c.last, gamesLimit, c.venue);

    if (hasMarks_) {
        TStandings previousRows;
        TTeamOrder previous;
        // The previous order always comes from the matchday-based standings over first..last-1,
        // even for a last-N view.
        league.ComputeStandings(previousRows, previous, c.first, c.last - 1, gamesLimit, c.venue);
        ComputeMarks(previous);
    }

    // Takes the maxima over the listed teams of page 1, skipping teams shown as withdrawn.
    largestFor_ = largestAgainst_ = largestDifference_ = 0;
    for (int position : ListedPositions()) {
        if (IsTeamShownWithdrawn(position))
            continue;
        const TStandingsRow& row = RowAt(1, position);
        largestFor_ = std::max(largestFor_, row.goalsFor);
        largestAgainst_ = std::max(largestAgainst_, row.goalsAgainst);
        largestDifference_ =
            std::max(largestDifference_, std::abs(row.goalsFor - row.goalsAgainst));
    }
}

void TLeagueTable::ComputeGoalsTable(TLeagueDataExpanded& league, int gamesLimit) {
    const Choice& c = choice_;
    homeAway_ = false;
    const bool attack = c.kind == AttackKind;
    // The venue's offset from AllGames is added to the base kind to select the home or away goals
    // kind.
    const int kind = (attack ? ScoredAll : ConcededAll) + (c.venue - AllGames);
    const auto compute = [&](TTeamValues& values, TTeamOrder& order, int last) {
        // Attack tables sort descending and defence tables ascending.
        if (c.lastN)
            league.ComputeGoalsTableLastN(values, order, c.first, last, n_, attack, kind, c.byDate);
        else if (attack)
            league.ComputeAttackTable(values, order, c.first, last, gamesLimit, kind);
        else
            league.ComputeDefenseTable(values, order, c.first, last, gamesLimit, kind);
    };
    compute(goals_, orders_[0], c.last);
    if (hasMarks_) {
        TTeamValues previousValues;
        TTeamOrder previous;
        // Unlike the league table, the previous goals order takes the same path as the current
        // one, last-N included.
        compute(previousValues, previous, c.last - 1);
        ComputeMarks(previous);
    }
}

void TLeagueTable::ComputeMarks(const TTeamOrder& previous) {
    const TTeamOrder& order = orders_[0];
    marks_.assign(order.size(), Unchanged);
    for (std::size_t p = 0; p < order.size(); ++p) {
        // A team missing from the previous order gets q equal to that order's size, so it counts
        // as moved up. Example: a team at index 2 that was at index 4 is MovedUp.
        const auto found = std::find(previous.begin(), previous.end(), order[p]);
        const std::size_t q = std::size_t(found - previous.begin());
        marks_[p] = p < q ? MovedUp : p == q ? Unchanged : MovedDown;
    }
}

void TLeagueTable::ReadZones(TLeagueDataExpanded& league) {
    zones_.c1 = league.GetNumberTeamsQualification(C1Zone);
    zones_.c3 = league.GetNumberTeamsQualification(C3Zone);
    zones_.intertoto = league.GetNumberTeamsQualification(IntertotoZone);
    zones_.promoted = league.GetNumberTeamsQualification(PromotedZone);
    zones_.relegated = league.GetNumberTeamsQualification(RelegatedZone);
    // A play-off zone covers at most one place, whatever the barrage count.
    zones_.promotionPlayOff = league.GetNumberTeamsBarrage(PromotionBarrage) ? 1 : 0;
    zones_.relegationPlayOff = league.GetNumberTeamsBarrage(RelegationBarrage) ? 1 : 0;
    zones_.firstDivision = league.IsFirstLeague();
}

const TStandingsRow& TLeagueTable::RowAt(int page, int position) const {
    // Every page is indexed by team, and the team comes from page 1's order, so pages 2 and 3 give
    // the row of page 1's team at that position.
    return Rows(page)[std::size_t(TeamAt(position) - 1)];
}

bool TLeagueTable::IsTeamListed(int position) const {
    const TTeamState& s = State(TeamAt(position));
    // A team is listed if its state is none, or if it is not excluded and its state begins after
    // the window's last matchday.
    return s.IsNone() || (!s.IsExcluded() && s.fromDay > choice_.last);
}

bool TLeagueTable::IsTeamShownWithdrawn(int position) const {
    const TTeamState& s = State(TeamAt(position));
    return !s.IsNone() && !s.IsExcluded() && s.fromDay >= 1 && s.fromDay <= choice_.last;
}

bool TLeagueTable::IsTeamExpelled(int position) const {
    const TTeamState& s = State(TeamAt(position));
    return s.IsExcluded() || s.IsNoScore();
}

bool TLeagueTable::SharesRankWithPrevious(int position) const {
    if (position <= 1)
        return false;
    const int team = TeamAt(position);
    const int above = TeamAt(position - 1);
    if (choice_.kind != LeagueKind)
        return goals_[std::size_t(team - 1)] == goals_[std::size_t(above - 1)];
    const TStandingsRow& a = Rows(1)[std::size_t(team - 1)];
    const TStandingsRow& b = Rows(1)[std::size_t(above - 1)];
    // Head-to-head is not compared, so teams split only by it still share a rank.
    return a.points == b.points && a.goalsFor - a.goalsAgainst == b.goalsFor - b.goalsAgainst &&
           a.goalsFor == b.goalsFor;
}

std::vector<int> TLeagueTable::ListedPositions() const {
    std::vector<int> positions;
    for (int p = 1; p <= int(Order(1).size()); ++p)
        if (IsTeamListed(p))
            positions.push_back(p);
    return positions;
}

std::vector<int> TLeagueTable::GoalsPositions() const {
    std::vector<int> positions;
    for (int p = 1; p <= int(Order(1).size()); ++p)
        if (!IsTeamExpelled(p))
            positions.push_back(p);
    return positions;
}

bool TLeagueTable::HasNegativePoints() const {
    for (int position : ListedPositions())
        if (RowAt(1, position).points < 0)
            return true;
    return false;
}

TLeagueTable::Zone TLeagueTable::ZoneOf(int place) const {
    const Zones& z = zones_;
    const int teams = TeamCount();
    if (z.firstDivision) {
        if (place <= z.c1)
            return Zone::C1;
        if (place <= z.c1 + z.c3)
            return Zone::C3;
        if (place <= z.c1 + z.c3 + z.intertoto)
            return Zone::Intertoto;
    } else {
        if (place <= z.promoted)
            return Zone::Upper;
        if (place <= z.promoted + z.promotionPlayOff)
            return Zone::UpGame;
    }
    // The bottom zones count from the end. Example: with 20 teams, 3 relegated and a relegation
    // play-off, places 18 to 20 are Lower and place 17 is DownGame.
    if (place > teams - z.relegated)
        return Zone::Lower;
    if (place > teams - z.relegated - z.relegationPlayOff)
        return Zone::DownGame;
    return Zone::None;
}
