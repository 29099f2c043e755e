/*
 * Fills TTeamStatistics for one team of the open league. Compute reads the league's sizes and
 * limits first, because Allocate sizes every table from them. It then loads the league and team
 * parameters. It fills the per-matchday and position tables only when a matchday has been played,
 * and the future fixtures only for a team still in the league after its first matchday. A team
 * number out of range still gets sized, zeroed tables and nothing else.
 */
#include "TeamStatistics.h"

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <numeric>

namespace {
// The data model's limits: players per team, scorer and assist entries.
constexpr std::uint16_t playersLimit = 3;
constexpr std::uint16_t scorersLimit = 9;
constexpr std::uint16_t assistsLimit = 10;
// Qualification zone kinds of the league table.
constexpr std::int16_t championsZone = 1;
constexpr std::int16_t secondZone = 2;
constexpr std::int16_t thirdZone = 3;
constexpr std::int16_t promotionZone = 4;
constexpr std::int16_t relegationZone = 5;
// Arguments of GetPoints: the win result, and the home and away sides.
constexpr std::uint8_t win = 1;
constexpr std::uint8_t homePlace = 2;
constexpr std::uint8_t awayPlace = 3;
constexpr std::int16_t markScaleItem = 1;
} // namespace

void TTeamStatistics::Compute(TLeagueDataExpanded& league, int team) {
    T = league.GetTeamsCount();
    G = league.GetNumberGames();
    D = league.GetCalendarDays();
    // Played-matchday tables must not outgrow calendar ones: a last day of 40 with 38 calendar
    // days gives 38, and a negative value gives 0.
    L = std::clamp(league.GetLastDay(), 0, D);
    TDataInterface& data = GetDataInterface();
    P = data.GetUpperLimit(playersLimit);
    E = data.GetUpperLimit(scorersLimit);
    A = data.GetUpperLimit(assistsLimit);
    // An out-of-range team becomes 0, yet Allocate still runs so every table has its size.
    Team = team >= 1 && team <= T ? team : 0;
    Allocate();
    if (Team == 0)
        return;
    LoadTeamParameters(league);
    // A team out of the league from its first matchday has nothing to count.
    if (WithdrawalFrom[0] <= 1)
        return;
    if (L > 0) {
        ComputeMatchdayStatistics(league);
        ComputeTeamPositions(league);
    }
    ComputeNextFixtures(league);
}

int TTeamStatistics::FirstGoalGames() const {
    int games = 0;
    for (const auto& first : FirstGoalResults)
        for (int count : first[0])
            games += count;
    return games;
}

void TTeamStatistics::Allocate() {
    const auto days = std::size_t(D);
    const auto played = std::size_t(L);
    const auto players = std::size_t(P);
    Opponents.assign(days, 0);
    HomeFlags.assign(days, false);
    NoGameFlags.assign(days, false);
    OpponentExcluded.assign(days, false);
    Dates.assign(days, {});
    // -1 for both sides marks a matchday as not played.
    Scores.assign(played, {-1, -1});
    Crowds.assign(played, 0);
    GameMarks.assign(played, 0.0);
    ForfeitFlags.assign(played, false);
    OverturnedFlags.assign(played, false);
    Referees.clear();
    TeamHasState.assign(std::size_t(T), false);
    TeamExcluded.assign(std::size_t(T), false);
    DayCards.assign(played, {0, 0});
    NextOpponentPositions.assign(played, 0);
    // One block of T ranks per venue and played matchday, matching PointsAtRankIndex.
    PointsAtRank.assign(3 * played * std::size_t(T), 0);
    for (Series* series : {&PointsSeries, &GoalsForSeries, &GoalsAgainstSeries})
        for (auto& values : series->values)
            values.assign(played, 0);
    for (std::size_t v = 0; v < 3; ++v) {
        // Highest starts at 0 and lowest at the largest int value.
        CrowdRange[v] = {0, 2147483647};
        OpponentPoints[v].assign(std::size_t(T), {0, 0});
        Appearances[v].assign(players, {0, 0});
        // A player entry has one span per played matchday.
        PlayingTime[v].assign(players, std::vector<PlayingSpan>(played));
        SubstitutionPairs[v].assign(players, std::vector<int>(players, 0));
        Assists[v].assign(players, 0);
        PlayerMarks[v].assign(players, 0.0);
        MissedPenaltyDays[v].assign(played, false);
        // One more entry than played matchdays: index L holds the season's totals.
        PlayerCards[v].assign(players, std::vector<std::array<int, 3>>(played + 1));
        PlayerGoals[v].assign(players, std::vector<std::vector<Goal>>(played));
        PlayerGoalTotals[v].assign(players, 0);
        PlayerPenaltyGoals[v].assign(players, std::vector<int>(played, 0));
        PlayerPenaltyTotals[v].assign(players, 0);
        std::vector<int> order(players);
        // Each ranking starts as the identity order 1..P of the player numbers.
        std::iota(order.begin(), order.end(), 1);
        for (auto* ranking : {&AssistOrder[v], &MarkOrder[v], &GoalOrder[v], &PenaltyOrder[v],
                              &CardOrder[v][0], &CardOrder[v][1], &CardOrder[v][2]})
            *ranking = order;
        LeaguePositions[v].assign(played, 0);
        AttackPositions[v].assign(played, 0);
        DefencePositions[v].assign(played, 0);
        AttackShared[v].assign(played, false);
        DefenceShared[v].assign(played, false);
    }
}

void TTeamStatistics::LoadTeamParameters(TLeagueDataExpanded& league) {
    FirstLeague = league.IsFirstLeague();
    if (FirstLeague) {
        TopZone = league.GetNumberTeamsQualification(championsZone);
        Zone2 = league.GetNumberTeamsQualification(secondZone);
        Zone3 = league.GetNumberTeamsQualification(thirdZone);
    } else {
        TopZone = league.GetNumberTeamsQualification(promotionZone);
        Zone2 = Zone3 = 0;
    }
    BottomZone = league.GetNumberTeamsQualification(relegationZone);
    MaxMark = league.GetMarkGame(markScaleItem);
    WinPoints[1] = league.GetPoints(win, homePlace);
    WinPoints[2] = league.GetPoints(win, awayPlace);
    // Venue 0, all games, uses the larger of the home and away win points.
    WinPoints[0] = std::max(WinPoints[1], WinPoints[2]);

    TeamStates.clear();
    for (int t = 1; t <= T; ++t)
        TeamStates.push_back(league.GetTeamState(t));
    ActiveTeamCount = int(std::count_if(TeamStates.begin(), TeamStates.end(),
                                        [](const TTeamState& s) { return s.IsNone(); }));

    // Reads no more players than P. Names and positions past the league's count stay empty and 0.
    const int players = std::min<int>(league.GetPlayerNumber(std::uint8_t(Team)), P);
    PlayerNames.assign(std::size_t(P), {});
    PlayerPositions.assign(std::size_t(P), 0);
    for (int p = 1; p <= players; ++p) {
        std::uint8_t position = 0;
        league.GetPlayerName(std::uint8_t(Team), std::uint8_t(p), position,
                             PlayerNames[std::size_t(p - 1)]);
        PlayerPositions[std::size_t(p - 1)] = position;
    }

    const TTeamState& own = TeamStates[std::size_t(Team - 1)];
    // The day is read as a signed byte, so only a positive value counts as a withdrawal.
    if (std::int8_t(own.withdrawalDay) > 0) {
        WithdrawalDay = own.withdrawalDay;
        WithdrawalDayInt = std::int8_t(own.withdrawalDay);
        // The home and away entries start at 0 here.
        WithdrawalFrom = {std::int8_t(own.fromDay), 0, 0};
        WithdrawalOwnScore = own.ownGoals;
        WithdrawalState = own.state;
    } else {
        WithdrawalDay = WithdrawalDayInt = 0;
        WithdrawalOwnScore = WithdrawalState = TTeamState::None;
        const int after = league.GetNumberDays() + 1;
        // Not withdrawn: all three entries point past the season. For example, 38 days gives 39.
        WithdrawalFrom = {after, after, after};
    }
}

int TTeamStatistics::LocateGame(const TLeagueDataExpanded& league, int matchday) {
    int game = 1;
    int home = 0;
    int away = 0;
    // The search stops at the first game holding the team with a non-zero home side.
    for (int g = 1; g <= G && home == 0; ++g) {
        std::uint8_t h = 0;
        std::uint8_t a = 0;
        league.GetCalendarMatch(std::int16_t(matchday), std::int16_t(g), h, a);
        if (h == Team || a == Team) {
            game = g;
            home = h;
            away = a;
        }
    }
    const auto i = std::size_t(matchday - 1);
    std::uint8_t day = 0;
    std::uint8_t month = 0;
    std::int16_t year = 0;
    // When the team is in no game, game stays 1: that game's date is used, the opponent is 0 and
    // the matchday is flagged as having no game.
    league.GetMatchDay(std::int16_t(matchday), std::int16_t(game), day, month, year);
    Dates[i] = {day, month, year};
    HomeFlags[i] = home == Team;
    Opponents[i] = HomeFlags[i] ? away : home;
    NoGameFlags[i] = home == 0 || away == 0;
    return game;
}

void TTeamStatistics::ComputeNextFixtures(TLeagueDataExpanded& league) {
    // Only unplayed matchdays. Played ones are located by the matchday statistics.
    for (int d = L + 1; d <= D; ++d) {
        LocateGame(league, d);
        const auto i = std::size_t(d - 1);
        // Exclusion is asked only for a real opponent, never for team 0.
        if (!NoGameFlags[i])
            OpponentExcluded[i] = league.IsTeamExcluded(Opponents[i]);
    }
}
