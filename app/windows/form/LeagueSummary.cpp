/*
 * Totals a league's season into TLeagueSummary. Compute reads the team names and, when asked, the
 * extreme attack and defence tables. It then passes each game of matchdays 1 up to the last one to
 * CountGame, which adds the game to the goal, half, result, crowd and card counters. CountGame
 * only adds to the counters, so the summary is expected to start fresh. FindTableExtremes turns
 * one sorted table into the teams tied at its top or bottom.
 */
#include "LeagueSummary.h"

#include "windows/consult/ConsData.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {

using i16 = std::int16_t;

// Attack tables 4, 5, 6 and defence tables 7, 8, 9: all, home, away games.
constexpr int firstAttackKind = 4;
constexpr int firstDefenceKind = 7;
constexpr int yellowCard = 1;
constexpr int redCard = 2;

} // namespace

void TLeagueSummary::Compute(TLeagueDataExpanded& league, bool extremes) {
    teamCount = league.GetNumberTeams();
    // The size is teamCount + 1 so that a team number indexes its own name; entry 0 stays empty.
    teamNames.assign(std::size_t(teamCount) + 1, std::string());
    for (int team = 1; team <= teamCount; ++team)
        league.GetTeamName(std::uint8_t(team), teamNames[std::size_t(team)]);
    const int last = league.GetLastDay();
    // No extremes are read before a matchday has been played. Venues 0, 1 and 2 map to kinds 4 to
    // 6 and 7 to 9, so the away attack, for example, is kind 6.
    if (extremes && last > 0)
        for (int venue = 0; venue < 3; ++venue) {
            bestAttack[std::size_t(venue)] =
                FindTableExtremes(league, true, true, firstAttackKind + venue);
            worstAttack[std::size_t(venue)] =
                FindTableExtremes(league, true, false, firstAttackKind + venue);
            bestDefence[std::size_t(venue)] =
                FindTableExtremes(league, false, true, firstDefenceKind + venue);
            worstDefence[std::size_t(venue)] =
                FindTableExtremes(league, false, false, firstDefenceKind + venue);
        }
    const TConsLimits limits = TConsLimits::FromDataLibrary();
    for (int matchday = 1; matchday <= last; ++matchday)
        for (int game = 1; game <= league.GetNumberGames(); ++game)
            CountGame(league, limits, matchday, game);
    // remaining covers every season game that was not counted, including games CountGame left out.
    seasonGames = league.GetNumberDays() * league.GetNumberGames();
    remaining = seasonGames - played;
}

void TLeagueSummary::CountGame(TLeagueDataExpanded& league, const TConsLimits& limits, int matchday,
                               int game) {
    int home = 0;
    int away = 0;
    league.GetFixtures(i16(matchday), i16(game), home, away);
    // A game with a negative score is left out of every total.
    if (home < 0 || away < 0)
        return;
    std::uint8_t homeTeam = 0;
    std::uint8_t awayTeam = 0;
    league.GetCalendarMatch(i16(matchday), i16(game), homeTeam, awayTeam);
    // A game is also left out when either team is excluded or withdrawn without a score.
    for (int team : {int(homeTeam), int(awayTeam)})
        if (league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team))
            return;
    totalGoals += home + away;
    homeGoals += home;
    awayGoals += away;
    ++played;
    (home > away ? homeWins : home == away ? draws : awayWins) += 1;
    const int crowd = league.GetCrowds(i16(matchday), i16(game));
    // Games with a crowd of 0 are left out of the crowd total, the crowd game count and the
    // attendance extremes.
    if (crowd != 0) {
        crowdTotal += crowd;
        ++crowdGames;
        const TLeagueSummaryGame record{homeTeam, awayTeam, home, away, crowd};
        // mostAttended starts at crowd 0, so the first positive crowd replaces it, and a tie keeps
        // the earlier game; leastAttended starts at -1, meaning no game yet.
        if (crowd > mostAttended.crowd)
            mostAttended = record;
        if (leastAttended.crowd == -1 || crowd < leastAttended.crowd)
            leastAttended = record;
    }
    // Integer half of the game length: 90 gives 45, so a goal at minute 45 counts in the first
    // half whatever its added time, and one at minute 46 in the second.
    const int half = limits.gameLength / 2;
    for (int n = 1; n <= limits.goal; ++n)
        for (i16 side = 1; side <= 2; ++side) {
            i16 minute = 0;
            i16 added = 0;
            league.GetScorerMinute(i16(matchday), i16(game), side, i16(n), minute, added);
            // A minute below 1 means there is no goal in that slot.
            if (minute >= 1)
                (minute <= half ? firstHalfGoals : secondHalfGoals) += 1;
        }
    for (i16 side = 1; side <= 2; ++side) {
        // For each side, yellow cards are counted by player number, from 1 to limits.player.
        std::vector<int> yellows(std::size_t(limits.player) + 1, 0);
        for (int n = 1; n <= limits.card; ++n) {
            const int player = league.GetCardName(i16(matchday), i16(game), side, i16(n));
            // Player numbers outside the range are skipped, which keeps the indexing inside the
            // vector.
            if (player < 1 || player > limits.player)
                continue;
            const int type = league.GetCardType(i16(matchday), i16(game), side, i16(n));
            // Only a player's first yellow adds to yellowCards; a player with two yellows, for
            // example, adds 1 here and 1 to secondYellows below.
            if (type == yellowCard && ++yellows[std::size_t(player)] == 1)
                ++yellowCards;
            else if (type == redCard)
                ++redCards;
        }
        secondYellows +=
            int(std::count_if(yellows.begin(), yellows.end(), [](int count) { return count > 1; }));
    }
}

TLeagueSummaryExtreme TLeagueSummary::FindTableExtremes(TLeagueDataExpanded& league, bool attack,
                                                        bool best, int kind) {
    TTeamValues values;
    TTeamOrder order;
    const int last = league.GetLastDay();
    if (attack)
        league.ComputeAttackTable(values, order, 1, last, last, kind);
    else
        league.ComputeDefenseTable(values, order, 1, last, last, kind);
    // Reversing the order puts the worst team first.
    if (!best)
        std::reverse(order.begin(), order.end());
    TLeagueSummaryExtreme extreme;
    bool found = false;
    for (int team : order) {
        if (league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team))
            continue;
        // values is indexed by team - 1.
        const int value = values[std::size_t(team - 1)];
        // The first team that is not skipped sets the value. The loop stops at the first different
        // value, so an order whose values are 30, 30 and 28 gives both teams at 30, with value 30.
        // If every team is skipped, the result has no teams and value 0.
        if (!found) {
            found = true;
            extreme.value = value;
        } else if (value != extreme.value) {
            break;
        }
        extreme.teams.push_back(team);
    }
    return extreme;
}
