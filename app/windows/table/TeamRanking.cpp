/*
 * Orders teams by a list of ranking rules. AddGame accumulates pairwise goal differences and away
 * goals in teamCount-by-teamCount tables. Rank precomputes each rule's value per team, sorts every
 * team by the first rule, and then, for each later rule, re-sorts only the runs of teams that are
 * equal on all earlier rules. The head-to-head rule reads the pairwise tables instead of the
 * per-team values.
 */
#include "TeamRanking.h"

#include <numeric>
#include <utility>

namespace {

// The value a rule compares, larger ranking higher. Losses and goals
// conceded rank fewer higher; alphabetical order and matchday compare equal,
// leaving the teams to the next rule.
int RuleValue(int rule, const TStandingsRow& row, const TStandingsRow& awayRow) {
    switch (rule) {
    case TTeamRanking::Points:
        return row.points;
    case TTeamRanking::AwayWins:
        return awayRow.won;
    case TTeamRanking::Draws:
        return row.drawn;
    case TTeamRanking::Losses:
        return -row.Lost();
    case TTeamRanking::GoalsScored:
        return row.goalsFor;
    case TTeamRanking::GoalsConceded:
        return -row.goalsAgainst;
    case TTeamRanking::GoalDifference:
        return row.goalsFor - row.goalsAgainst;
    default:
        return 0;
    }
}

int Compare(int a, int b) {
    return a < b ? -1 : (a == b ? 0 : 1);
}

} // namespace

TTeamRanking::TTeamRanking(int teamCount, std::vector<int> rules)
    : teamCount_(teamCount), rules_(std::move(rules)),
      difference_(std::size_t(teamCount) * teamCount, 0),
      awayGoals_(std::size_t(teamCount) * teamCount, 0) {}

void TTeamRanking::AddGame(int homeTeam, int awayTeam, int homeGoals, int awayGoals) {
    // Games naming a team outside 1..teamCount are ignored.
    if (homeTeam < 1 || homeTeam > teamCount_ || awayTeam < 1 || awayTeam > teamCount_)
        return;
    difference_[Index(homeTeam, awayTeam)] += homeGoals - awayGoals;
    difference_[Index(awayTeam, homeTeam)] += awayGoals - homeGoals;
    // Away goals are assigned, not added, so a later game of the same pairing replaces the earlier
    // value.
    awayGoals_[Index(homeTeam, awayTeam)] = awayGoals;
}

TTeamOrder TTeamRanking::Rank(const TStandings& rows, const TStandings& awayRows) {
    const std::size_t teams = std::size_t(teamCount_);
    // Values are stored rule by rule: the value of rule i for team t sits at i * teams + t - 1.
    values_.assign(rules_.size() * teams, 0);
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        for (std::size_t t = 0; t < teams; ++t)
            values_[i * teams + t] = RuleValue(rules_[i], rows[t], awayRows[t]);
    }
    order_.resize(teams);
    // The order starts as 1..teams. Swaps happen only on strict differences, so teams equal on
    // every rule stay in number order.
    std::iota(order_.begin(), order_.end(), 1);
    if (rules_.empty())
        return order_;

    BubbleSort(0, 0, teams);
    for (std::size_t rule = 1; rule < rules_.size(); ++rule) {
        if (rules_[rule] == Alphabetical)
            continue;
        std::size_t first = 0;
        while (first < teams) {
            std::size_t end = first + 1;
            // Example: points 50, 50, 50, 45 after rule 0 give the run 0..3, which is then sorted
            // by rule 1.
            while (end < teams && EqualOnRulesBefore(rule, order_[first], order_[end]))
                ++end;
            if (end - first >= 2)
                BubbleSort(rule, first, end);
            first = end;
        }
    }
    return order_;
}

int TTeamRanking::CompareTeams(std::size_t rule, int a, int b) const {
    if (rules_[rule] == HeadToHead)
        return CompareHeadToHead(a, b);
    const std::size_t base = rule * std::size_t(teamCount_);
    return Compare(values_[base + std::size_t(a - 1)], values_[base + std::size_t(b - 1)]);
}

// Pairwise: the goal difference of their games, then the goals each scored
// at the other's ground (fewer conceded at home ranks higher).
int TTeamRanking::CompareHeadToHead(int a, int b) const {
    const int difference = difference_[Index(a, b)];
    if (difference != 0)
        return difference < 0 ? -1 : 1;
    // Example: if a scored 2 at b's ground and b scored 1 at a's, the result is 1 and a ranks
    // higher.
    return Compare(awayGoals_[Index(b, a)], awayGoals_[Index(a, b)]);
}

bool TTeamRanking::EqualOnRulesBefore(std::size_t rule, int a, int b) const {
    for (std::size_t earlier = 0; earlier < rule; ++earlier) {
        if (CompareTeams(earlier, a, b) != 0)
            return false;
    }
    return true;
}

void TTeamRanking::BubbleSort(std::size_t rule, std::size_t first, std::size_t end) {
    for (std::size_t pass = 1; pass < end - first; ++pass) {
        for (std::size_t p = first; p + pass < end; ++p) {
            // The pair is swapped when the left team compares lower, moving larger values forward;
            // each pass settles one more place.
            if (CompareTeams(rule, order_[p], order_[p + 1]) == -1)
                std::swap(order_[p], order_[p + 1]);
        }
    }
}
