/*
 * Fills the team's per-matchday statistics in one pass over the played matchdays 1 to L: scores,
 * crowds, marks, forfeit and overturned flags, the goal and point series over all games (venue 1)
 * and by venue (2 home, 3 away), the biggest wins and heaviest defeats, goal timing and first-goal
 * outcomes. A TTeamPlayersWalk is fed referees, scorers and marks along the way and finished last
 * with the game counts. HomeFlags, NoGameFlags and Opponents are only read here, so they must
 * already be set, and counters such as UnplayedGames, MarkedGames and GoalsByPeriod are only added
 * to.
 */
#include "TeamPlayersWalk.h"
#include "TeamStatistics.h"

#include "binding/DataInterface.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
// The data model's limits: minutes of a game, the latest minute entered.
constexpr std::uint16_t gameLengthLimit = 11;
constexpr std::uint16_t latestMinuteLimit = 12;
// Items passed to GetMarkGame: the first gives MaxMark, the top of the mark scale; the next gives
// the scale marks were entered on, 0 when games carry no marks.
constexpr std::int16_t markScaleItem = 1;
constexpr std::int16_t markEntryItem = 2;
// Goals are sorted into up to seven periods of a sixth of the game each, so time past the end
// still fits: with a length of 90, periods cover minutes 1 to 105.
constexpr int periods = 7;
// The scorer type whose goal counts for the other side than the list it appears in.
constexpr int ownGoal = 2;
enum Result { Won = 1, Drawn = 2, Lost = 3 };

// Venues 1, 2 and 3 (all, home, away) become indices 0, 1 and 2 of the ByVenue arrays.
int VenueIndex(int venue) {
    return venue - 1;
}

// Whether a result (for, against) beats the best one kept: more goals
// scored, then fewer conceded. For a defeat pass the goals swapped.
bool Beats(int goals, int conceded, int bestGoals, int bestConceded) {
    // E.g. 4-1 beats 3-0 (more goals), 3-0 beats 3-1 (fewer conceded), and an equal score does not
    // beat, so callers handle ties themselves.
    return goals > bestGoals || (goals == bestGoals && conceded < bestConceded);
}
} // namespace

void TTeamStatistics::ComputeMatchdayStatistics(TLeagueDataExpanded& league) {
    TDataInterface& data = GetDataInterface();
    const int gameLength = data.GetUpperLimit(gameLengthLimit);
    // One past the latest minute that can be entered, so any timed goal found is earlier than this
    // start value.
    const int noGoalMinute = data.GetUpperLimit(latestMinuteLimit) + 1;
    // With a game length of 90 each period spans 15 minutes; the integer division drops any
    // remainder.
    const int quarter = gameLength / 6;
    const int markEntry = league.GetMarkGame(markEntryItem);
    MaxMark = league.GetMarkGame(markScaleItem);

    WithdrawnTeamCount = 0;
    for (std::size_t t = 0; t < TeamStates.size(); ++t) {
        const TTeamState& state = TeamStates[t];
        // A team counts as withdrawn when it has a state or an own-goals setting that starts no
        // later than the matchday after the last played one.
        if ((state.state != TTeamState::None || state.ownGoals != TTeamState::None) &&
            std::int8_t(state.fromDay) <= L + 1)
            ++WithdrawnTeamCount;
        TeamHasState[t] = !state.IsNone();
        TeamExcluded[t] =
            league.IsTeamExcluded(int(t + 1)) || league.IsTeamWithdrawnNoScore(int(t + 1));
    }

    TTeamPlayersWalk players(*this, league);
    // Home games met so far; with it, a home game sits at position k = h of the home series and an
    // away game at k = d - h of the away series, e.g. matchday 5 as the second home game gives k =
    // 2, while an away game there with h = 2 gives k = 3.
    int h = 0;
    ByVenue<double> markSums{};
    ByVenue<int> gameCounts{};
    std::array<int, 3> bestWinDay{}; // [V - 1], home and away used
    std::array<int, 3> worstLossDay{};
    // The series value just before a position, 0 at the first, so a matchday without points
    // repeats the running total.
    const auto previous = [](const Series& series, int s, int position) {
        return position > 1 ? series.At(s, position - 1) : 0;
    };

    for (int d = 1; d <= L; ++d) {
        const auto i = std::size_t(d - 1);
        const int g = LocateGame(league, d);
        if (NoGameFlags[i]) {
            PointsSeries.At(1, d) = previous(PointsSeries, 1, d);
            // The matchday takes a place among the away games (k = d - h):
            // the away total goes on through it instead of falling to 0.
            PointsSeries.At(3, d - h) = previous(PointsSeries, 3, d - h);
            continue;
        }
        const int opponent = Opponents[i];
        OpponentExcluded[i] =
            league.IsTeamExcluded(opponent) || league.IsTeamWithdrawnNoScore(opponent);
        const auto day16 = std::int16_t(d);
        const auto game16 = std::int16_t(g);
        const bool overturned = league.GetOverturnedGame(day16, game16);
        // An overturned game does not count its referee.
        if (!overturned)
            players.RecordReferee(d, g, HomeFlags[i]);
        const bool atHome = HomeFlags[i];
        // Venue 2 or 3 indexes the by-venue series; side 1 or 2 picks the team's goals out of the
        // home-first score pair.
        const int venue = atHome ? 2 : 3;
        const int side = atHome ? 1 : 2;
        // A goal count below -1 is a game that a withdrawal did away with
        // (the team's own games once it withdrew without a score): it counts
        // nothing, as a game against an excluded team.
        std::array<int, 2> score{-1, -1};
        league.GetFixtures(day16, game16, score[0], score[1]);
        const bool noGame = score[0] < -1 || score[1] < -1;

        // Overturned games, games against an excluded opponent and games cancelled by a withdrawal
        // count no goals, no points, no crowd and no marks: the goal series get 0 and the point
        // series repeat their previous total, while h still advances for a home game so later
        // positions stay right.
        if (overturned || OpponentExcluded[i] || noGame) {
            // The stored score is kept for an overturned game and for a cancelled one against a
            // team still in, so the results page can show it; against an excluded team Scores
            // keeps its earlier value.
            if (overturned || (noGame && !OpponentExcluded[i]))
                Scores[i] = score;
            if (overturned) {
                OverturnedFlags[i] = true;
                ForfeitFlags[i] = false;
                Crowds[i] = 0;
            }
            if (atHome)
                ++h;
            const int k = atHome ? h : d - h;
            for (Series* series : {&GoalsForSeries, &GoalsAgainstSeries}) {
                series->At(1, d) = 0;
                series->At(venue, k) = 0;
            }
            PointsSeries.At(1, d) = previous(PointsSeries, 1, d);
            PointsSeries.At(venue, k) = previous(PointsSeries, venue, k);
            continue;
        }

        // Every count goes to all games and to the game's venue.
        const auto both = [venue](auto&& update) {
            update(0);
            update(VenueIndex(venue));
        };
        const int crowd = league.GetCrowds(day16, game16);
        Crowds[i] = crowd;
        (atHome ? HomeCrowdTotal : AwayCrowdTotal) += crowd;
        both([&](int v) {
            CrowdRange[v][0] = std::max(CrowdRange[v][0], crowd);
            // The maximum is kept in [v][0] and the minimum in [v][1]; a zero crowd never lowers
            // the minimum.
            if (crowd != 0 && crowd < CrowdRange[v][1])
                CrowdRange[v][1] = crowd;
        });
        if (atHome)
            ++h;
        const int k = atHome ? h : d - h;
        ForfeitFlags[i] = league.GetWithdrawalGame(day16, game16);
        OverturnedFlags[i] = false;
        Scores[i] = score;
        // f and a are the team's and the opponent's goals: side 1 reads the home count first, side
        // 2 the away count first.
        const int f = Scores[i][std::size_t(side - 1)];
        const int a = Scores[i][std::size_t(2 - side)];

        // Marks count only for scored games, and only when the league enters marks at all.
        if (f != -1 && a != -1 && markEntry != 0) {
            double mark = league.GetMarkMatch(day16, game16);
            GameMarks[i] = mark;
            // A mark of MaxMark + 1 is stored in GameMarks but left out of the ranges, counts and
            // average.
            if (mark != MaxMark + 1) {
                if (markEntry > 1) {
                    // Rescales an entered mark onto MaxMark in floating point: with MaxMark 10 and
                    // markEntry 6, an entered 3 becomes 10 * 3 / 5 = 6.
                    mark = MaxMark * mark / (markEntry - 1);
                    GameMarks[i] = mark;
                }
                both([&](int v) {
                    auto& range = GameMarkRange[std::size_t(v)];
                    // The first marked game sets both ends; range[0] keeps the highest mark,
                    // range[1] the lowest.
                    if (MarkedGames[v] == 0 || mark > range[0])
                        range[0] = mark;
                    if (MarkedGames[v] == 0 || mark < range[1])
                        range[1] = mark;
                    ++MarkedGames[v];
                    markSums[v] += mark;
                });
            }
        }

        GoalsForSeries.At(1, d) = f;
        GoalsForSeries.At(venue, k) = f;
        GoalsAgainstSeries.At(1, d) = a;
        GoalsAgainstSeries.At(venue, k) = a;
        // A home goal count of -1 is a game not yet scored: its goals show as 0, points carry over
        // and it is counted as unplayed, but not in gameCounts nor by the players walk.
        if (Scores[i][0] == -1) {
            GoalsForSeries.At(1, d) = GoalsForSeries.At(venue, k) = 0;
            GoalsAgainstSeries.At(1, d) = GoalsAgainstSeries.At(venue, k) = 0;
            PointsSeries.At(1, d) = previous(PointsSeries, 1, d);
            PointsSeries.At(venue, k) = previous(PointsSeries, venue, k);
            both([&](int v) {
                ++UnplayedGames[v];
                HasUnplayedGames[v] = true;
            });
            continue;
        }

        const Result result = f > a ? Won : f == a ? Drawn : Lost;
        // Points depend on the result and the venue as the league awards them; atStake is what a
        // win there would bring, so OpponentPoints holds points taken and points possible against
        // each opponent.
        const int points = league.GetPoints(std::uint8_t(result), std::uint8_t(venue));
        const int atStake = league.GetPoints(std::uint8_t(Won), std::uint8_t(venue));
        both([&](int v) {
            OpponentPoints[v][std::size_t(opponent - 1)][0] += points;
            OpponentPoints[v][std::size_t(opponent - 1)][1] += atStake;
        });
        PointsSeries.At(1, d) = previous(PointsSeries, 1, d) + points;
        PointsSeries.At(venue, k) = previous(PointsSeries, venue, k) + points;

        const auto scoreOf = [&](int matchday) {
            const auto& score = Scores[std::size_t(matchday - 1)];
            return std::array<int, 2>{score[std::size_t(side - 1)], score[std::size_t(2 - side)]};
        };
        const auto v = std::size_t(VenueIndex(venue));
        // A better win replaces the set, an equal score joins it; bestWinDay keeps one day of the
        // current best so its score can be read back from Scores.
        if (result == Won) {
            auto& days = BiggestWinDays[v];
            const auto best = days.empty() ? std::array<int, 2>{} : scoreOf(bestWinDay[v]);
            if (days.empty() || Beats(f, a, best[0], best[1])) {
                days = {d};
                bestWinDay[v] = d;
            } else if (f == best[0] && a == best[1]) {
                days.insert(d);
            }
        } else if (result == Lost) {
            auto& days = HeaviestDefeatDays[v];
            const auto worst = days.empty() ? std::array<int, 2>{} : scoreOf(worstLossDay[v]);
            // With the goals swapped, defeats rank by more conceded, then fewer scored: 0-4 is
            // worse than 1-4, which is worse than 0-3. Equal scores join the set.
            if (days.empty() || Beats(a, f, worst[1], worst[0])) {
                days = {d};
                worstLossDay[v] = d;
            } else if (f == worst[0] && a == worst[1]) {
                days.insert(d);
            }
        }

        // The first counted game at or after matchday WithdrawalFrom[0] records its position k in
        // this venue's series.
        if (WithdrawalFrom[0] <= d && WithdrawalFrom[v] == 0)
            WithdrawalFrom[v] = k;

        players.CountGame(d, g, side, venue);
        int earliest = noGoalMinute;
        bool scoredFirst = false;
        const int other = 3 - side;
        // Scorer slots 1 to 2 * E are read for both sides; a minute below 1 marks an empty slot.
        for (int n = 1; n <= 2 * E; ++n) {
            std::array<TTeamPlayersWalk::GoalEntry, 2> entries{};
            for (const int listed : {side, other}) {
                TTeamPlayersWalk::GoalEntry& entry = entries[listed == side ? 0 : 1];
                std::int16_t minute = 0;
                std::int16_t added = 0;
                league.GetScorerMinute(day16, game16, std::int16_t(listed), std::int16_t(n), minute,
                                       added);
                // An empty slot leaves its entry default-built; CountScorers still gets the pair
                // for that slot number.
                if (minute < 1)
                    continue;
                entry = {
                    league.GetScorerName(day16, game16, std::int16_t(listed), std::int16_t(n)),
                    minute,
                    league.GetScorerType(day16, game16, std::int16_t(listed), std::int16_t(n))};
                // Goals later than periods * quarter (minute 105 in a 90-minute game) still reach
                // the players walk but count in no period, no half and never as the first goal.
                if (minute > periods * quarter)
                    continue;
                // E.g. with quarter 15, minute 46 falls in period (46 - 1) / 15 + 1 = 4, and it is
                // not a first-half goal since 46 > 45.
                const int period = (minute - 1) / quarter + 1;
                // An own goal counts for the side opposite the list it appears in, so a home
                // player's own goal is an away goal.
                const bool forTeam = (listed == side) != (entry.kind == ownGoal);
                if (minute < earliest) {
                    earliest = minute;
                    scoredFirst = forTeam;
                }
                const std::size_t direction = forTeam ? 0 : 1;
                both([&](int venueIndex) {
                    if (minute <= gameLength / 2)
                        ++FirstHalfGoals[venueIndex][direction];
                    ++GoalsByPeriod[direction][venueIndex][std::size_t(period - 1)];
                });
            }
            players.CountScorers(d, entries[0], entries[1], venue);
        }
        both([&](int venueIndex) { ++gameCounts[venueIndex]; });
        players.CountMarks(d, g, side, venue);

        // First-goal outcomes need at least one goal in the score and one timed goal; the earliest
        // goal's side picks the row, the result the column.
        if (earliest < noGoalMinute && (f != 0 || a != 0)) {
            const std::size_t first = scoredFirst ? 0 : 1;
            both([&](int venueIndex) {
                ++FirstGoalResults[first][venueIndex][std::size_t(result - 1)];
                ++(scoredFirst ? ScoredFirstGames : ConcededFirstGames)[venueIndex];
            });
        }
    }

    // The matchdays after L get no statistics; only LocateGame runs for them.
    for (int d = L + 1; d <= D; ++d)
        LocateGame(league, d);

    // The all-games extremes from the home and away ones; equal scores join.
    const auto combine = [&](ByVenue<std::set<int>>& sets, const std::array<int, 3>& days,
                             bool defeat) {
        // A venue with no extreme gives day 0; when one venue has none, the all-games set is the
        // other's, empty if both are.
        const int homeDay = sets[1].empty() ? 0 : days[1];
        const int awayDay = sets[2].empty() ? 0 : days[2];
        if (homeDay == 0 || awayDay == 0) {
            sets[0] = homeDay != 0 ? sets[1] : sets[2];
            return;
        }
        const auto score = [&](int matchday) {
            const auto& s = Scores[std::size_t(matchday - 1)];
            const bool teamHome = HomeFlags[std::size_t(matchday - 1)];
            return std::array<int, 2>{teamHome ? s[0] : s[1], teamHome ? s[1] : s[0]};
        };
        const auto h = score(homeDay);
        const auto w = score(awayDay);
        // Equal representative scores merge both sets, e.g. a 3-0 home win and a 3-0 away win list
        // both matchdays.
        if (h == w) {
            sets[0] = sets[1];
            sets[0].insert(sets[2].begin(), sets[2].end());
        } else {
            // Goals scored (conceded for a defeat) decide first, then the other side's.
            const bool homeKept = defeat ? (h[1] != w[1] ? h[1] > w[1] : h[0] < w[0])
                                         : (h[0] != w[0] ? h[0] > w[0] : h[1] < w[1]);
            // E.g. wins of 3-0 at home and 3-1 away score equally, so fewer conceded keeps the
            // home set; defeats of 0-4 at home and 1-4 away concede equally, so fewer scored keeps
            // the home set.
            sets[0] = homeKept ? sets[1] : sets[2];
        }
    };
    combine(BiggestWinDays, bestWinDay, false);
    combine(HeaviestDefeatDays, worstLossDay, true);

    // Counts home games among the played matchdays, overturned and cancelled ones included, exempt
    // days not.
    HomeGameCount = h;
    // Averages are taken only where some game was marked, so a venue without marks keeps its
    // earlier average and no division by zero happens.
    for (std::size_t v = 0; v < 3; ++v)
        if (MarkedGames[v] > 0)
            AverageGameMark[v] = markSums[v] / MarkedGames[v];
    // The players walk gets the per-venue count of counted games; overturned, cancelled and
    // unscored games are not in it.
    players.Finish(gameCounts);
}
