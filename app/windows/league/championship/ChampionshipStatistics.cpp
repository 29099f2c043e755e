/*
 * Computes the championship statistics in one pass over the open league. Compute resets every
 * member, then LoadLeague copies sizes, data limits, the calendar, the dates of unplayed games,
 * qualification counts and players' positions. ComputeMatchday then walks each played matchday's
 * game slots: CountGame adds results, crowds and win records for games that count, and CountEvents
 * adds goals, missed penalties and cards of games that were not overturned. ComputePositions and,
 * once the calendar is finished, ComputeSeasonEnd take places, leaders, best attacks and best
 * defences from the league's standings engine. Accessors take 1-based numbers and index flat
 * tables with each number minus one.
 */
#include "ChampionshipStatistics.h"

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
// The data model's limits.
constexpr std::uint16_t cardLimitKind = 2;
// These are the kinds passed to GetUpperLimit, not counts.
constexpr std::uint16_t playerLimitKind = 3;
constexpr std::uint16_t missedPenaltyLimitKind = 6;
constexpr std::uint16_t goalLimitKind = 9;
constexpr std::uint16_t gameMinutesKind = 11;
constexpr std::int16_t postponedGamesData = 16;
constexpr int penaltyGoal = 1;
constexpr int yellowCard = 1;
constexpr int redCard = 2;
// The zones start at 1, so Zone1..Relegation are the values 1..5 passed to
// GetNumberTeamsQualification.
enum Zone { Zone1 = 1, Zone2, Zone3, Promotion, Relegation };
} // namespace

// One game of a played matchday as the computation sees it.
struct TChampionshipStatistics::Game {
    int matchday = 0;
    int slot = 0;
    int home = 0;
    int away = 0;
    // GetFixtures overwrites the goals; a home goal count of -1 is what ComputeMatchday reads as a
    // game not played.
    int homeGoals = -1;
    int awayGoals = -1;
    bool forfeited = false;
    bool overturned = false;
};

// A set keeps a matchday that holds several record games only once, in ascending order.
std::set<int> TChampionshipStatistics::BiggestWinRecord::Matchdays() const {
    std::set<int> days;
    for (const RecordGame& game : games)
        days.insert(game.matchday);
    return days;
}

double TChampionshipStatistics::Percentage(int part, int whole) {
    // For example, 12 of 40 gives 30.0.
    return whole == 0 ? 0.0 : double(part) * 100.0 / double(whole);
}

double TChampionshipStatistics::PerGame(int total) const {
    const int games = CountedGames();
    return games == 0 ? 0.0 : double(total) / double(games);
}

bool TChampionshipStatistics::IsDoubleRoundRobin() const {
    // For example, 18 teams need 34 matchdays and 5 teams need 10.
    return N > 1 && D == (N % 2 == 0 ? 2 * (N - 1) : 2 * N);
}

std::size_t TChampionshipStatistics::PairIndex(int home, int away) const {
    // The grid is stored row by row; for example, with N 18, home 3 and away 5 give 2·18 + 4 = 40.
    return std::size_t(home - 1) * std::size_t(N) + std::size_t(away - 1);
}

int TChampionshipStatistics::Result(int home, int away, int k) const {
    return resultGrid_[PairIndex(home, away)][std::size_t(k - 1)];
}

const TChampionshipStatistics::Date& TChampionshipStatistics::DateOf(int home, int away) const {
    return dateGrid_[PairIndex(home, away)];
}

int TChampionshipStatistics::CalendarTeam(int matchday, int game, int side) const {
    // For example, with G 9, matchday 2, game 3 is entry 9 + 2 = 11.
    return calendar_[std::size_t(matchday - 1) * std::size_t(G) + std::size_t(game - 1)]
                    [std::size_t(side - 1)];
}

int TChampionshipStatistics::ResultsOfDay(int matchday, int k) const {
    return ResultsPerDay[std::size_t(matchday - 1)][std::size_t(k - 1)];
}

int TChampionshipStatistics::TeamPosition(int team, int k) const {
    return teamPositions_[std::size_t(team - 1)][std::size_t(k - 1)];
}

const TTeamState& TChampionshipStatistics::Withdrawal(int team) const {
    return TeamWithdrawal[std::size_t(team - 1)];
}

bool TChampionshipStatistics::IsTeamOut(int team) const {
    const TTeamState& state = Withdrawal(team);
    return state.IsExcluded() || state.IsNoScore();
}

int TChampionshipStatistics::ScoreCount(int homeGoals, int awayGoals) const {
    // Both goal counts must be 0..FrequencyGoals - 1; higher scores are counted only in
    // HighScoreGames.
    return ScoreFrequency[std::size_t(homeGoals)][std::size_t(awayGoals)];
}

void TChampionshipStatistics::Compute(TLeagueDataExpanded& league, int topCrowdCount) {
    *this = TChampionshipStatistics();
    // For example, 0 becomes 1 and 50 becomes 20.
    TopCrowdCount = std::clamp(topCrowdCount, 1, MaxTopCrowds);
    LoadLeague(league);
    for (int d = 1; d <= L; ++d)
        ComputeMatchday(league, d);
    ComputePositions(league);
    // The season-end tables need only L to reach D, even when games are still postponed.
    if (L == D && L > 0)
        ComputeSeasonEnd(league);
    // True when any of the eight period slots counted a goal.
    HasGoalPeriods = std::any_of(PeriodGoals.begin(), PeriodGoals.end(), [](int n) { return n; });
    for (int d = 1; d <= L; ++d) {
        const int goals = GoalsPerDay[std::size_t(d - 1)];
        // This runs after every matchday has updated the extremes, so every matchday that ties a
        // final extreme is kept.
        if (goals == MaxGoalsPerDay)
            MostGoalsDays.insert(d);
        if (goals == MinGoalsPerDay)
            FewestGoalsDays.insert(d);
    }
}

void TChampionshipStatistics::LoadLeague(TLeagueDataExpanded& league) {
    const TDataInterface& data = GetDataInterface();
    N = league.GetTeamsCount();
    G = league.GetNumberGames();
    D = league.GetCalendarDays();
    // The clamp keeps the per-day tables sized 0..D whatever last day the league reports.
    L = std::clamp(league.GetLastDay(), 0, D);
    P = data.GetUpperLimit(playerLimitKind);
    GameMinutes = data.GetUpperLimit(gameMinutesKind);
    goalLimit_ = data.GetUpperLimit(goalLimitKind);
    cardLimit_ = data.GetUpperLimit(cardLimitKind);
    missedPenaltyLimit_ = data.GetUpperLimit(missedPenaltyLimitKind);
    HasPostponedGames = league.CheckData(postponedGamesData);
    // SeasonComplete also needs no postponed games, unlike the L == D test that Compute uses for
    // the season-end tables.
    SeasonComplete = L == D && !HasPostponedGames;

    const auto days = std::size_t(L);
    DayComplete.assign(days, true);
    DayCrowdsComplete.assign(days, true);
    GoalsPerDay.assign(days, 0);
    CrowdsPerDay.assign(days, 0);
    PenaltyGoalsPerDay.assign(days, 0);
    CardsPerDay.assign(days, {});
    ResultsPerDay.assign(days, {});
    LeaderPerDay.assign(days, 0);
    // Every pairing starts as NoScore in all three entries; a visited game sets its flag and, when
    // the score counts, its goals.
    resultGrid_.assign(std::size_t(N * N), {NoScore, NoScore, NoScore});
    dateGrid_.assign(std::size_t(N * N), {});
    // The current place starts at 0, the best at N and the worst at 1, so the first table a team
    // appears in sets the best and worst places.
    teamPositions_.assign(std::size_t(N), {0, N, 1});
    bestHomeCrowd_.assign(std::size_t(N), 0);
    BestHomeCrowdOpponent.assign(std::size_t(N), 0);

    // The whole calendar is stored, not only the played matchdays, so CalendarTeam answers for
    // matchdays up to D.
    calendar_.assign(std::size_t(D * G), {});
    for (int d = 1; d <= D; ++d)
        for (int g = 1; g <= G; ++g) {
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league.GetCalendarMatch(std::int16_t(d), std::int16_t(g), home, away);
            calendar_[std::size_t((d - 1) * G + g - 1)] = {home, away};
            // Dates of matchdays after L are read here, while ComputeMatchday writes those of
            // played ones. Teams are checked to be 1..N so PairIndex stays inside the grid, and a
            // later game of the same pairing overwrites an earlier date.
            if (d > L && home >= 1 && home <= N && away >= 1 && away <= N) {
                std::uint8_t day = 0;
                std::uint8_t month = 0;
                std::int16_t year = 0;
                league.GetMatchDay(std::int16_t(d), std::int16_t(g), day, month, year);
                dateGrid_[PairIndex(home, away)] = {day, month, year};
            }
        }

    IsFirstLeague = league.IsFirstLeague();
    // A first league reads its three qualification zones; any other league reads its promotion
    // count and only whether a Zone1 exists.
    if (IsFirstLeague) {
        ChampionsLeagueCount = league.GetNumberTeamsQualification(Zone1);
        UEFACount = league.GetNumberTeamsQualification(Zone2);
        IntertotoCount = league.GetNumberTeamsQualification(Zone3);
    } else {
        PromotedCount = league.GetNumberTeamsQualification(Promotion);
        HasZone1 = league.GetNumberTeamsQualification(Zone1) != 0;
    }
    RelegatedCount = league.GetNumberTeamsQualification(Relegation);
    HasZone2 = league.GetNumberTeamsQualification(Zone2) != 0;

    for (int t = 1; t <= N; ++t) {
        TeamWithdrawal.push_back(league.GetTeamState(t));
        PenaltyPoints.push_back(std::int8_t(league.GetPenaltyPoint(std::uint8_t(t))));
        // Each team gets P zero entries, and players beyond P are not read, so CountEvents can
        // index any player 1..P.
        std::vector<int> positions(std::size_t(P), 0);
        const int players = std::min<int>(league.GetPlayerNumber(std::uint8_t(t)), P);
        for (int p = 1; p <= players; ++p) {
            std::uint8_t position = 0;
            std::string name;
            league.GetPlayerName(std::uint8_t(t), std::uint8_t(p), position, name);
            positions[std::size_t(p - 1)] = position;
        }
        playerPositions_.push_back(std::move(positions));
    }
}

void TChampionshipStatistics::ComputeMatchday(TLeagueDataExpanded& league, int matchday) {
    const auto i = std::size_t(matchday - 1);
    for (int g = 1; g <= G; ++g) {
        Game game;
        game.matchday = matchday;
        game.slot = g;
        game.home = CalendarTeam(matchday, g, 1);
        game.away = CalendarTeam(matchday, g, 2);
        // Calendar slots whose teams fall outside 1..N are skipped without touching any table.
        if (game.home < 1 || game.home > N || game.away < 1 || game.away > N)
            continue;
        const auto day16 = std::int16_t(matchday);
        const auto game16 = std::int16_t(g);
        league.GetFixtures(day16, game16, game.homeGoals, game.awayGoals);
        game.forfeited = league.GetWithdrawalGame(day16, game16);
        game.overturned = league.GetOverturnedGame(day16, game16);

        std::uint8_t day = 0;
        std::uint8_t month = 0;
        std::int16_t year = 0;
        league.GetMatchDay(day16, game16, day, month, year);
        dateGrid_[PairIndex(game.home, game.away)] = {day, month, year};
        auto& result = resultGrid_[PairIndex(game.home, game.away)];
        // The forfeit flag is set for every visited game, even when no goals are stored.
        result[2] = game.forfeited ? 1 : 0;

        const TTeamState& home = Withdrawal(game.home);
        const TTeamState& away = Withdrawal(game.away);
        const bool out = IsTeamOut(game.home) || IsTeamOut(game.away);
        // A game is regular when it is not forfeited and either both teams have no withdrawal
        // state or one team's state gives a score.
        const bool regular = !game.forfeited && ((home.IsNone() && away.IsNone()) ||
                                                 home.GivesScore() || away.GivesScore());
        // Goals are stored for a played regular game with no team out, or for a forfeit whose two
        // scores are both known.
        if ((game.homeGoals != -1 && regular && !out) ||
            (game.forfeited && game.homeGoals >= 0 && game.awayGoals >= 0)) {
            result[0] = game.homeGoals;
            result[1] = game.awayGoals;
        }
        // Forfeits and games with an out team leave every count and the matchday's completeness
        // unchanged.
        if (game.forfeited || out)
            continue;
        if (game.homeGoals != -1) {
            CountGame(league, game);
        } else {
            // A game with no score yet leaves its matchday incomplete for goals and crowds; it
            // counts as postponed only when it is regular.
            DayComplete[i] = false;
            DayCrowdsComplete[i] = false;
            if (regular)
                ++PostponedGames;
        }
    }
    const int goals = GoalsPerDay[i];
    MaxGoalsPerDay = std::max(MaxGoalsPerDay, goals);
    // Only complete matchdays can set the minimum, so MinGoalsPerDay stays NoCompleteMatchday when
    // no matchday is complete.
    if (DayComplete[i] && goals < MinGoalsPerDay)
        MinGoalsPerDay = goals;
    const int crowds = CrowdsPerDay[i];
    // Matchdays with no crowd figure are ignored for the minimum, so MinCrowdsPerDay stays NoCrowd
    // when no matchday has one.
    if (crowds > 0 && crowds < MinCrowdsPerDay)
        MinCrowdsPerDay = crowds;
    MaxCrowdsPerDay = std::max(MaxCrowdsPerDay, crowds);
}

void TChampionshipStatistics::CountGame(TLeagueDataExpanded& league, const Game& game) {
    const auto i = std::size_t(game.matchday - 1);
    const int x = game.homeGoals;
    const int y = game.awayGoals;
    TotalGoals += x + y;
    GoalsPerDay[i] += x + y;
    // For example, 3-1 adds to ScoreFrequency[3][1], while 8-0 adds to HighScoreGames.
    if (x < FrequencyGoals && y < FrequencyGoals)
        ++ScoreFrequency[std::size_t(x)][std::size_t(y)];
    else
        ++HighScoreGames;
    if (x > y) {
        ++ResultsPerDay[i][0];
        ++HomeWins;
        const RecordGame win{game.matchday, game.slot, game.home, game.away};
        // A home win is offered to the overall record and the home record. An away win is offered
        // to the overall and away records with the teams and goals swapped, so the winner always
        // comes first.
        OfferWin(1, win, x, y);
        OfferWin(2, win, x, y);
    } else if (x == y) {
        ++ResultsPerDay[i][1];
        ++Draws;
    } else {
        ++ResultsPerDay[i][2];
        ++AwayWins;
        const RecordGame win{game.matchday, game.slot, game.away, game.home};
        OfferWin(1, win, y, x);
        OfferWin(3, win, y, x);
    }

    int crowd = 0;
    // An overturned game keeps crowd 0: it is not offered to the top crowds, it marks its
    // matchday's crowds incomplete and its events are not counted.
    if (!game.overturned) {
        crowd = league.GetCrowds(std::int16_t(game.matchday), std::int16_t(game.slot));
        // Every standing game is offered, including those with crowd 0; InsertTopCrowd keeps such
        // a game only while the list is short.
        InsertTopCrowd({crowd, game.home, game.away, game.matchday});
    }
    CrowdsPerDay[i] += crowd;
    TotalCrowds += crowd;
    if (crowd > 0)
        ++GamesWithCrowds;
    else
        DayCrowdsComplete[i] = false;
    const auto h = std::size_t(game.home - 1);
    // The comparison is strict, so the first game with a team's best crowd keeps its opponent, and
    // a team with no positive crowd keeps opponent 0.
    if (crowd > bestHomeCrowd_[h]) {
        bestHomeCrowd_[h] = crowd;
        BestHomeCrowdOpponent[h] = game.away;
    }
    if (!game.overturned)
        CountEvents(league, game);
}

// Scorers, missed penalties and cards of a counted game that stands.
void TChampionshipStatistics::CountEvents(TLeagueDataExpanded& league, const Game& game) {
    const auto i = std::size_t(game.matchday - 1);
    const auto day16 = std::int16_t(game.matchday);
    const auto game16 = std::int16_t(game.slot);
    // Six equal periods; for example, 90 minutes give 15, so minute 37 goes to period (36)/15 = 2.
    // An added-time goal at minute 45 goes to slot 6 and any other added-time goal to slot 7. A
    // goal outside 1..6·period is not placed in any period.
    const int period = GameMinutes / 6;
    for (int side = 1; side <= 2; ++side) {
        const int team = side == 1 ? game.home : game.away;
        // Each side has 2·goalLimit_ scorer slots, and a player number of 0 marks an empty slot.
        for (int n = 1; n <= 2 * goalLimit_; ++n) {
            const int player =
                league.GetScorerName(day16, game16, std::int16_t(side), std::int16_t(n));
            if (player == 0)
                continue;
            std::int16_t minute = 0;
            std::int16_t added = 0;
            league.GetScorerMinute(day16, game16, std::int16_t(side), std::int16_t(n), minute,
                                   added);
            if (league.GetScorerType(day16, game16, std::int16_t(side), std::int16_t(n)) ==
                penaltyGoal) {
                HasPenaltyGoals = true;
                ++PenaltyGoalsPerDay[i];
            }
            if (period > 0 && minute >= 1 && minute <= 6 * period) {
                if (added == 0)
                    ++PeriodGoals[std::size_t((minute - 1) / period)];
                else
                    ++PeriodGoals[minute == GameMinutes / 2 ? 6 : 7];
            }
            // Player numbers outside 1..P still count for penalties and periods but not for
            // positions.
            if (player >= 1 && player <= P) {
                const int position =
                    playerPositions_[std::size_t(team - 1)][std::size_t(player - 1)];
                if (position >= 1 && position <= 4)
                    ++PositionGoals[std::size_t(position - 1)];
            }
        }
    }
    for (int n = 1; n <= missedPenaltyLimit_; ++n)
        for (int side = 1; side <= 2; ++side)
            if (league.GetMissedPenaltyName(day16, game16, std::int16_t(side), std::int16_t(n)) !=
                0) {
                ++MissedPenalties[0];
                // Index 0 counts all missed penalties, index 1 the home side's and index 2 the
                // away side's.
                ++MissedPenalties[std::size_t(side)];
            }
    // A second yellow card of a player in the same game counts as a red card.
    std::array<std::set<int>, 2> booked;
    for (int n = 1; n <= cardLimit_; ++n)
        for (int side = 1; side <= 2; ++side) {
            const int player =
                league.GetCardName(day16, game16, std::int16_t(side), std::int16_t(n));
            if (player == 0)
                continue;
            int kind = league.GetCardType(day16, game16, std::int16_t(side), std::int16_t(n));
            // insert returns false when the player already had a yellow card in this game.
            if (kind == yellowCard && !booked[std::size_t(side - 1)].insert(player).second)
                kind = redCard;
            if (kind == yellowCard) {
                ++YellowCards;
                ++CardsPerDay[i][0];
            } else if (kind == redCard) {
                ++RedCards;
                ++CardsPerDay[i][1];
            }
        }
}

void TChampionshipStatistics::OfferWin(int record, const RecordGame& game, int winnerGoals,
                                       int loserGoals) {
    BiggestWinRecord& best = BiggestWin[std::size_t(record - 1)];
    // More winner goals rank first, then fewer loser goals: 5-1 beats 4-0 and 4-0 beats 4-1. An
    // exact tie joins the list, and since games arrive in matchday and slot order the list keeps
    // that order.
    if (!best.held || winnerGoals > best.winnerGoals ||
        (winnerGoals == best.winnerGoals && loserGoals < best.loserGoals)) {
        best.held = true;
        best.winnerGoals = winnerGoals;
        best.loserGoals = loserGoals;
        best.games = {game};
    } else if (winnerGoals == best.winnerGoals && loserGoals == best.loserGoals) {
        best.games.push_back(game);
    }
}

void TChampionshipStatistics::InsertTopCrowd(const TopCrowd& entry) {
    // The new entry goes before the first kept crowd that is not larger, so among equal crowds the
    // later game comes first; for example, 800 added to 900, 800, 800 lands at index 1.
    const auto place = std::find_if(TopCrowds.begin(), TopCrowds.end(), [&](const TopCrowd& kept) {
        return kept.crowd <= entry.crowd;
    });
    // When the list is full and the entry is smaller than every kept crowd, it is dropped;
    // otherwise it is inserted and the list is trimmed back to TopCrowdCount.
    if (place == TopCrowds.end() && int(TopCrowds.size()) >= TopCrowdCount)
        return;
    TopCrowds.insert(place, entry);
    if (int(TopCrowds.size()) > TopCrowdCount)
        TopCrowds.pop_back();
}

// The leader and every team's places come from the standings engine's
// tables of each matchday, so that withdrawn teams are ranked by its rules.
void TChampionshipStatistics::ComputePositions(TLeagueDataExpanded& league) {
    if (L == 0)
        return;
    std::vector<TStandings> tables;
    std::vector<TTeamOrder> orders;
    league.ComputeStandingsOfMatchdays(tables, orders, L, L, AllGames);
    // The loop also stops at the number of tables the engine returned.
    for (int d = 1; d <= L && d <= int(orders.size()); ++d) {
        const TTeamOrder& order = orders[std::size_t(d - 1)];
        if (order.empty())
            continue;
        LeaderPerDay[std::size_t(d - 1)] = order.front();
        for (std::size_t p = 0; p < order.size(); ++p) {
            auto& places = teamPositions_[std::size_t(order[p] - 1)];
            const int place = int(p) + 1;
            // The current place is overwritten each matchday, so it ends as the place after
            // matchday L, while the best and worst places keep the extremes.
            places[0] = place;
            places[1] = std::min(places[1], place);
            places[2] = std::max(places[2], place);
        }
    }
    if (L == D)
        FinalOrder = orders.back();
}

void TChampionshipStatistics::ComputeSeasonEnd(TLeagueDataExpanded& league) {
    TTeamValues values;
    TTeamOrder order;
    // Teams are taken in the attack table's order while they equal the first team's goals; for
    // example, 70, 70, 65 gives two best attacks.
    league.ComputeAttackTable(values, order, 1, L, L, ScoredAll);
    const auto goals = [&](int team) { return values[std::size_t(team - 1)]; };
    for (const int team : order) {
        if (!BestAttacks.empty() && goals(team) != goals(BestAttacks.front()))
            break;
        BestAttacks.push_back(team);
    }
    // values is reused for goals conceded, so the goals lambda now reads the defence table.
    league.ComputeDefenseTable(values, order, 1, L, L, ConcededAll);
    for (const int team : order) {
        const TTeamState& state = Withdrawal(team);
        // A team whose withdrawal state is set, with both its withdrawal day and its from day
        // given, is passed over and does not end the tie.
        if (!state.IsNone() && state.withdrawalDay != TTeamState::None &&
            state.fromDay != TTeamState::None)
            continue;
        if (!BestDefences.empty() && goals(team) != goals(BestDefences.front()))
            break;
        BestDefences.push_back(team);
    }
}
