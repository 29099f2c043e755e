/*
 * Builds a league record's history season by season. The constructor reads the open league's
 * points per result and venue, then gathers each earlier season, opened from its file, and gathers
 * the open one last, so seasons run from oldest to open. GatherSeason replays a season's games
 * over the counted matchdays through CountGame into a fresh Counts. It then stores one value for a
 * value kind, or turns the counts into holder records through AddRecords and AddTableRecords.
 * AddRecord stamps each record with the years of the season being gathered, and ChartEntries later
 * folds values or records into one entry per season.
 */
#include "LeagueHistory.h"

#include "binding/DataInterface.h"
#include "binding/Language.h"
#include "CanvasMath.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace {
// Passed to CheckData on the open league; when that reports data, the open season is not complete
// even at its last matchday.
constexpr std::int16_t postponedGamesData = 16;
// Keys to GetUpperLimit for how many card, scorer and pass slots are read per side of a game.
constexpr std::uint16_t cardsLimit = 2, goalsLimit = 9, passesLimit = 10;
constexpr int yellowCard = 1, redCard = 2;
// These values are both the stored codes and the indexes into points_: results 1-3 and venues 2-3,
// which is why points_ is sized 4 by 4.
enum Result : int { Win = 1, Draw = 2, Defeat = 3 };
enum Venue : int { Home = 2, Away = 3 };

QString TeamName(const TLeagueData& league, int team) {
    std::string name;
    league.GetTeamName(std::uint8_t(team), name);
    return TLanguage::AnsiToWide(name);
}
} // namespace

// Running totals for one season, rebuilt on each call of GatherSeason. The per-team vectors are
// sized to that season's team count there, and lastHomeDefeat and lastAwayWin keep 0 for a team
// that never lost at home or won away.
struct TLeagueHistory::Counts {
    int matchdays = 0;
    int games = 0;
    int goals = 0;
    int homeWins = 0;
    int draws = 0;
    int awayWins = 0;
    int goalless = 0;
    // Summed only over games with a positive crowd, which crowdGames counts, so games without an
    // attendance don't lower the average.
    double crowds = 0;
    int crowdGames = 0;
    int yellow = 0;
    int red = 0;
    // Counts every counted game when the kind is a card average, and stays 0 otherwise.
    int cardGames = 0;
    int leaderChanges = 0;
    // Team number of the current leader, 0 when the order was empty.
    int leader = 0;
    // Per team t at [t - 1].
    std::vector<int> points, difference, wins, drawn, defeats, lastHomeDefeat, lastAwayWin;
    // Goals or passes per (team, player).
    std::map<std::pair<int, int>, int> players;
};

// Kinds GoalsPerGame to RedCardsAverage and LeaderChanges give one number per season; every other
// kind gives holders.
bool TLeagueHistory::IsValueKind(int kind) {
    return (kind >= GoalsPerGame && kind <= RedCardsAverage) || kind == LeaderChanges;
}

// A kind outside 1 to KindCount falls back to GoalsPerGame.
TLeagueHistory::TLeagueHistory(TLeagueDataExpanded& open,
                               const std::vector<THistorySeason>& earlierSeasons, int kind)
    : kind_(kind >= 1 && kind <= KindCount ? kind : GoalsPerGame) {
    // openLast_, openComplete_ and points_ keep their zero defaults on this path.
    if (earlierSeasons.empty())
        return;
    openLast_ = std::max(0, open.GetLastDay());
    // The open season is complete only when every matchday is played and no postponed-games data
    // is reported; then earlier seasons are counted over all their own played matchdays.
    openComplete_ = openLast_ == open.GetNumberDays() && !open.CheckData(postponedGamesData);
    // Every season's results are scored with these open-league points, so totals stay comparable
    // with seasons that used another scheme.
    for (int result : {Win, Draw, Defeat})
        for (int venue : {Home, Away})
            points_[result][venue] = open.GetPoints(std::uint8_t(result), std::uint8_t(venue));
    // Each earlier season is opened only for its gathering; the open season goes last, so it
    // becomes season SeasonCount.
    for (const THistorySeason& earlier : earlierSeasons) {
        TLeagueDataExpanded season(earlier.fileName);
        GatherSeason(season, earlier.firstYear, earlier.lastYear);
    }
    std::int16_t first = 0;
    std::int16_t last = 0;
    open.GetYear(first, last);
    GatherSeason(open, first, last);
}

void TLeagueHistory::GatherSeason(TLeagueDataExpanded& season, int firstYear, int lastYear) {
    // Kept for AddRecord, which stamps every record added while this season is gathered with these
    // years.
    currentYears_ = {firstYear, lastYear};
    years_.push_back(currentYears_);
    const int seasonLast = std::max(0, season.GetLastDay());
    Counts counts;
    // Example: with the open season at matchday 20 and not complete, an earlier season with 34
    // played counts 20 and one with 15 counts 15. With the open season complete at 34, an earlier
    // season with 38 played counts 38.
    counts.matchdays = openComplete_ ? seasonLast : std::min(openLast_, seasonLast);
    // This is true only when the open season is complete and this season counted more matchdays
    // than it did; all records of such a season carry the mark.
    const bool mark = counts.matchdays > openLast_;
    const std::size_t teams = season.GetNumberTeams();
    for (auto* list : {&counts.points, &counts.difference, &counts.wins, &counts.drawn,
                       &counts.defeats, &counts.lastHomeDefeat, &counts.lastAwayWin})
        list->assign(teams, 0);
    // The leader after each matchday (kind 16) or after the last one (kind 15).
    std::vector<TStandings> tables;
    std::vector<TTeamOrder> orders;
    // One call yields the order after each counted matchday, read below as orders[d - 1].
    if (kind_ == LeaderChanges)
        season.ComputeStandingsOfMatchdays(tables, orders, counts.matchdays, counts.matchdays,
                                           AllGames);
    for (int d = 1; d <= counts.matchdays; ++d) {
        // The leader's points kind needs only the order after the last counted matchday.
        if (kind_ == LeaderPoints && d == counts.matchdays) {
            TStandings rows;
            TTeamOrder order;
            season.ComputeStandings(rows, order, 1, d, d, AllGames);
            counts.leader = order.empty() ? 0 : order.front();
        } else if (kind_ == LeaderChanges && std::size_t(d) <= orders.size()) {
            const TTeamOrder& order = orders[std::size_t(d - 1)];
            const int leader = order.empty() ? 0 : order.front();
            if (d >= 2 && leader != counts.leader)
                ++counts.leaderChanges;
            counts.leader = leader;
        }
        // Games of every matchday up to the counted one enter the totals, so all totals cover the
        // same span as the leader.
        for (int g = 1; g <= season.GetNumberGames(); ++g)
            CountGame(season, d, g, counts);
    }
    if (IsValueKind(kind_)) {
        // -1 is the no-value marker that ChartEntries skips; it stays when the season has no
        // counted game.
        double value = -1;
        const auto rate = [&](int count) {
            // A percentage of counted games, rounded half to even: 7 home wins in 18 games give
            // 38.9, stored as 39.
            return double(platform::RoundHalfEven(count * 100.0 / counts.games));
        };
        if (counts.games > 0) {
            switch (kind_) {
            case GoalsPerGame:
                value = double(counts.goals) / counts.games;
                break;
            case HomeWinRate:
                value = rate(counts.homeWins);
                break;
            case TieRate:
                value = rate(counts.draws);
                break;
            case AwayWinRate:
                value = rate(counts.awayWins);
                break;
            case NoGoalRate:
                value = rate(counts.goalless);
                break;
            case CrowdsAverage:
                // Averages only the games that reported a crowd and rounds the result to a whole
                // number.
                value = counts.crowdGames > 0
                            ? platform::RoundHalfEven(counts.crowds / counts.crowdGames)
                            : -1;
                break;
            case YellowCardsAverage:
                // A season without any yellow card gives -1, not 0, so it is left off the chart;
                // the red card case below works the same way.
                value = counts.yellow > 0 ? double(counts.yellow) / counts.cardGames : -1;
                break;
            case RedCardsAverage:
                value = counts.red > 0 ? double(counts.red) / counts.cardGames : -1;
                break;
            default:
                // Only LeaderChanges remains among the value kinds here.
                value = counts.leaderChanges;
                break;
            }
        }
        // One value is pushed per gathered season, so Value(season) lines up with the years.
        values_.push_back(value);
    } else if (counts.games > 0) {
        AddRecords(season, counts, mark);
    }
}

// Adds one game to the totals. A game with a team number out of range, an excluded team or a
// missing score is skipped and counts nowhere.
void TLeagueHistory::CountGame(TLeagueDataExpanded& season, int matchday, int game,
                               Counts& c) const {
    const auto day = std::int16_t(matchday);
    const auto number = std::int16_t(game);
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    season.GetCalendarMatch(day, number, home, away);
    const int teams = int(c.points.size());
    if (home < 1 || home > teams || away < 1 || away > teams || season.IsTeamExcluded(home) ||
        season.IsTeamExcluded(away))
        return;
    int homeGoals = -1;
    int awayGoals = -1;
    season.GetFixtures(day, number, homeGoals, awayGoals);
    // A negative score marks a game that was not played.
    if (homeGoals < 0 || awayGoals < 0)
        return;
    // Zero-based indexes into the per-team vectors.
    const std::size_t h = home - 1u;
    const std::size_t a = away - 1u;
    ++c.games;
    c.goals += homeGoals + awayGoals;
    c.difference[h] += homeGoals - awayGoals;
    c.difference[a] += awayGoals - homeGoals;
    if (homeGoals > awayGoals) {
        ++c.wins[h];
        ++c.defeats[a];
        ++c.homeWins;
        // Points come from the open league's scheme in points_, not from this season's.
        c.points[h] += points_[Win][Home];
        c.points[a] += points_[Defeat][Away];
    } else if (homeGoals == awayGoals) {
        ++c.drawn[h];
        ++c.drawn[a];
        ++c.draws;
        c.points[h] += points_[Draw][Home];
        c.points[a] += points_[Draw][Away];
    } else {
        ++c.defeats[h];
        ++c.wins[a];
        ++c.awayWins;
        c.points[h] += points_[Defeat][Home];
        c.points[a] += points_[Win][Away];
        // These are overwritten by each later occurrence, so they end as the last such matchday.
        c.lastHomeDefeat[h] = matchday;
        c.lastAwayWin[a] = matchday;
    }
    if (homeGoals == 0 && awayGoals == 0)
        ++c.goalless;
    if (const int crowd = season.GetCrowds(day, number); crowd > 0) {
        c.crowds += crowd;
        ++c.crowdGames;
    }
    TDataInterface& data = GetDataInterface();
    // Cards are read only for the card kinds, and cardGames then counts each of these games.
    if (kind_ == YellowCardsAverage || kind_ == RedCardsAverage) {
        for (std::int16_t side = 1; side <= 2; ++side) {
            // A second yellow card to a player in one game is his red card.
            std::set<int> booked;
            for (int n = 1; n <= data.GetUpperLimit(cardsLimit); ++n) {
                const int player = season.GetCardName(day, number, side, std::int16_t(n));
                if (player == 0)
                    continue;
                const int card = season.GetCardType(day, number, side, std::int16_t(n));
                // booked holds every player already carded on this side in this game, yellow or
                // red, so any later yellow to that player counts as a red.
                if (card == yellowCard)
                    ++(booked.count(player) ? c.red : c.yellow);
                else if (card == redCard)
                    ++c.red;
                booked.insert(player);
            }
        }
        ++c.cardGames;
    }
    if (kind_ == BestScorer) {
        for (std::int16_t side = 1; side <= 2; ++side) {
            // Twice the goal limit of slots are read per side. A slot counts only with a player
            // and a positive minute, and is credited to the team GetGameTeam gives for that side.
            for (int n = 1; n <= 2 * data.GetUpperLimit(goalsLimit); ++n) {
                const int player = season.GetScorerName(day, number, side, std::int16_t(n));
                std::int16_t minute = 0;
                std::int16_t added = 0;
                season.GetScorerMinute(day, number, side, std::int16_t(n), minute, added);
                if (player > 0 && minute > 0)
                    ++c.players[{season.GetGameTeam(matchday, game, side), player}];
            }
        }
    }
    if (kind_ == BestPassGiver) {
        for (std::int16_t side = 1; side <= 2; ++side) {
            for (int n = 1; n <= data.GetUpperLimit(passesLimit); ++n) {
                const int player = season.GetPasseName(day, number, side, std::int16_t(n));
                if (player != 0)
                    ++c.players[{side == 1 ? home : away, player}];
            }
        }
    }
}

// Takes the years of the season GatherSeason is currently gathering.
void TLeagueHistory::AddRecord(const QString& name, int value, bool mark) {
    records_.push_back({name, value, currentYears_.first, currentYears_.second, mark});
}

void TLeagueHistory::AddRecords(TLeagueDataExpanded& season, const Counts& c, bool mark) {
    const int teams = int(c.points.size());
    // Teams excluded from the league hold no record.
    const auto inLeague = [&](int team) { return !season.IsTeamExcluded(team); };
    // Finds the largest or smallest value among teams in the league, then adds one record per team
    // tied on it, passed through recordValue. For example, differences +9, +9 and -4 give two
    // records of 9 for the best.
    const auto extremes = [&](const std::vector<int>& values, bool largest,
                              const auto& recordValue) {
        bool any = false;
        int best = 0;
        for (int t = 1; t <= teams; ++t) {
            const int v = values[std::size_t(t - 1)];
            if (inLeague(t) && (!any || (largest ? v > best : v < best))) {
                best = v;
                any = true;
            }
        }
        for (int t = 1; t <= teams && any; ++t)
            if (inLeague(t) && values[std::size_t(t - 1)] == best)
                AddRecord(TeamName(season, t), recordValue(best), mark);
    };
    const auto same = [](int v) { return v; };
    switch (kind_) {
    case LeaderPoints: {
        // A season that gave other points for any result and venue is marked, since its leader was
        // ranked under another scheme.
        bool otherPoints = false;
        for (int result : {Win, Draw, Defeat})
            for (int venue : {Home, Away})
                otherPoints |= season.GetPoints(std::uint8_t(result), std::uint8_t(venue)) !=
                               points_[result][venue];
        // The record value is the leader's points under the open league's scheme.
        if (c.leader >= 1 && c.leader <= teams)
            AddRecord(TeamName(season, c.leader), c.points[std::size_t(c.leader - 1)],
                      mark || otherPoints);
        break;
    }
    case BestGoalDifference:
        extremes(c.difference, true, same);
        break;
    case WorstGoalDifference:
        // The value is recorded without its sign: -12 becomes 12.
        extremes(c.difference, false, [](int v) { return std::abs(v); });
        break;
    case MostWins:
    case FewestWins:
        extremes(c.wins, kind_ == MostWins, same);
        break;
    case MostTies:
    case FewestTies:
        extremes(c.drawn, kind_ == MostTies, same);
        break;
    case MostDefeats:
    case FewestDefeats:
        extremes(c.defeats, kind_ == MostDefeats, same);
        break;
    case NoHomeDefeat:
    case NoAwayWin: {
        // A season with at most one matchday played gives no record for these kinds.
        if (season.GetLastDay() <= 1)
            break;
        const std::vector<int>& last = kind_ == NoHomeDefeat ? c.lastHomeDefeat : c.lastAwayWin;
        const std::size_t before = records_.size();
        for (int t = 1; t <= teams; ++t)
            if (inLeague(t) && last[std::size_t(t - 1)] == 0)
                AddRecord(TeamName(season, t), t, mark);
        if (records_.size() == before)
            AddRecord(QString(), 0, mark);
        break;
    }
    case BestScorer:
    case BestPassGiver: {
        // Every player tied on the highest count is a holder; there is no record when nobody
        // scored or gave a pass.
        int most = 0;
        for (const auto& [player, count] : c.players)
            most = std::max(most, count);
        for (const auto& [player, count] : c.players) {
            if (count != most || most == 0)
                continue;
            std::uint8_t position = 0;
            std::string name;
            // The player key is (team, player number).
            season.GetPlayerName(std::uint8_t(player.first), std::uint8_t(player.second), position,
                                 name);
            AddRecord(TLanguage::AnsiToWide(name), count, mark);
        }
        break;
    }
    default:
        // Only the attack and defence kinds reach this branch.
        AddTableRecords(season, c.matchdays, mark);
        break;
    }
}

// Best and worst attack or defence: the runs of equal values at the top and
// at the bottom of the goals table, teams out of the league left aside.
void TLeagueHistory::AddTableRecords(TLeagueDataExpanded& season, int matchdays, bool mark) {
    TTeamValues values;
    TTeamOrder order;
    const bool attack = kind_ == BestAttack || kind_ == WorstAttack;
    // Attack kinds read goals scored and defence kinds goals conceded, over the same matchdays as
    // the other records.
    if (attack)
        season.ComputeAttackTable(values, order, 1, matchdays, matchdays, ScoredAll);
    else
        season.ComputeDefenseTable(values, order, 1, matchdays, matchdays, ConcededAll);
    const bool fromTop = kind_ == BestAttack || kind_ == BestDefense;
    std::vector<int> ranked;
    // Keeps the table's order, dropping teams that are excluded or that hold the out-of-league
    // marker value.
    for (int team : order)
        if (!season.IsTeamExcluded(team) &&
            values[std::size_t(team - 1)] != TLeagueDataExpanded::OutOfLeagueGoals)
            ranked.push_back(team);
    // The worst kinds read the same table from its bottom.
    if (!fromTop)
        std::reverse(ranked.begin(), ranked.end());
    for (int team : ranked) {
        const int value = values[std::size_t(team - 1)];
        // Stops at the first team whose value differs from the first team's, so every team tied at
        // that end becomes a holder; an empty ranking adds nothing.
        if (value != values[std::size_t(ranked.front() - 1)])
            break;
        AddRecord(TeamName(season, team), value, mark);
    }
}

std::vector<TLeagueHistory::ChartEntry> TLeagueHistory::ChartEntries() const {
    std::vector<ChartEntry> entries;
    const auto label = [](int begin, int end) {
        return QStringLiteral("%1/%2").arg(begin).arg(end);
    };
    // For value kinds, there is one entry per season whose value is not -1.
    if (IsValueKind(kind_)) {
        for (int season = 1; season <= SeasonCount(); ++season)
            if (Value(season) != -1)
                entries.push_back({label(BeginYear(season), EndYear(season)), Value(season), {}});
        return entries;
    }
    const bool counted = kind_ == NoHomeDefeat || kind_ == NoAwayWin;
    // A season's records are consecutive, so each run with the same begin year becomes one entry,
    // valued by its first record.
    for (std::size_t first = 0; first < records_.size();) {
        std::size_t end = first;
        while (end < records_.size() && records_[end].beginYear == records_[first].beginYear)
            ++end;
        ChartEntry entry{label(records_[first].beginYear, records_[first].endYear),
                         double(records_[first].value),
                         {}};
        QStringList names;
        bool mark = false;
        int holders = 0;
        for (std::size_t n = first; n < end; ++n) {
            mark |= records_[n].mark;
            // A nameless record still passes on its mark but adds no holder.
            if (records_[n].name.isEmpty())
                continue;
            ++holders;
            // Each name is kept once. For the no-defeat and no-win kinds every named record
            // counts, because their values are team numbers.
            if ((counted || records_[n].value == records_[first].value) &&
                !names.contains(records_[n].name))
                names << records_[n].name;
        }
        // Example: three teams without a home defeat give the value 3, not the first team's
        // number.
        if (counted)
            entry.value = holders;
        names.sort();
        entry.holders = names.join(QStringLiteral(", "));
        // A marked season without holder names shows "(*)" alone.
        if (mark)
            entry.holders = entry.holders.isEmpty() ? QStringLiteral("(*)")
                                                    : entry.holders + QStringLiteral(" (*)");
        entries.push_back(entry);
        first = end;
    }
    return entries;
}
