/*
 * Gathers one named player's season from the league data. Gather resets the records, finds every
 * team slot whose player has that name and walks each matchday of each slot through GatherDay.
 * When the number of slots found is not one, CombineSlots folds them into the AllSlots records.
 * Records are kept per venue (1 all games, 2 home, 3 away) and per slot, each with a Day per
 * matchday at index d. The read methods only look at what Gather stored, and Of and FixtureOf
 * clamp or reject out-of-range arguments.
 */
#include "PlayerSeason.h"

#include "binding/DataInterface.h"
#include "windows/framework/LeagueGames.h"
#include "windows/rankings/MarkScale.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {
// The data library's upper limits the season reads.
constexpr std::uint16_t cardLimit = 2;
constexpr std::uint16_t lineUpLimit = 4;
constexpr std::uint16_t substitutionLimit = 5;
constexpr std::uint16_t goalLimit = 9;
constexpr std::uint16_t passLimit = 10;
constexpr std::uint16_t gameLengthLimit = 11;
constexpr std::uint16_t highestMinuteLimit = 12;
// The league's rule of average player marks: item 1 is the share of games.
constexpr int noMarkRule = 0;
constexpr int unsetMarkRule = 255;
constexpr int noMark = -1;

std::size_t at(int index) {
    return std::size_t(index);
}
} // namespace

// Reads every limit the season uses from the data library in one go, so Gather and its readers
// share one set.
TPlayerSeason::Limits TPlayerSeason::Limits::FromDataLibrary() {
    const TDataInterface& data = GetDataInterface();
    Limits limits;
    limits.cards = data.GetUpperLimit(cardLimit);
    limits.lineUp = data.GetUpperLimit(lineUpLimit);
    limits.substitutions = data.GetUpperLimit(substitutionLimit);
    limits.goals = data.GetUpperLimit(goalLimit);
    limits.passes = data.GetUpperLimit(passLimit);
    limits.gameLength = data.GetUpperLimit(gameLengthLimit);
    limits.highestMinute = data.GetUpperLimit(highestMinuteLimit);
    return limits;
}

void TPlayerSeason::Gather(const TLeagueDataExpanded& league, const std::string& playerName,
                           int lastDay, const Limits& limits) {
    limits_ = limits;
    // Each days vector has lastDay + 1 entries so matchday d sits at index d; entry 0 stays
    // unused.
    lastDay_ = std::max(0, lastDay);
    for (auto& venue : records_)
        for (Record& record : venue) {
            record = Record();
            record.days.assign(at(lastDay_ + 1), Day());
        }
    for (auto& fixtures : fixtures_)
        fixtures.assign(at(lastDay_ + 1), Fixture());
    const int rule = league.GetAverageMarkPlayer(1);
    // Marks are averaged only when the rule is neither 0 nor 255; otherwise they are left summed.
    marksEnabled_ = rule != noMarkRule && rule != unsetMarkRule;
    markScaleMax_ = league.GetMarkPlayer(1);
    markScaleCount_ = league.GetMarkPlayer(2);

    const int teamCount = league.GetTeamsCount();
    teams_.assign(at(teamCount + 1), TTeamState());
    for (int team = 1; team <= teamCount; ++team)
        teams_[at(team)] = league.GetTeamState(team);

    // A deleted player reads an empty name: an empty name matches nobody.
    slots_.clear();
    for (int team = 1; team <= teamCount && !playerName.empty(); ++team) {
        const int players = league.GetPlayerNumber(std::uint8_t(team));
        // Collects at most SlotCount same-named players over all teams, in team then player order.
        for (int player = 1; player <= players && int(slots_.size()) < SlotCount; ++player) {
            std::uint8_t position = 0;
            std::string name;
            league.GetPlayerName(std::uint8_t(team), std::uint8_t(player), position, name);
            if (name == playerName)
                slots_.push_back({team, player, position});
        }
    }
    for (int slot = 1; slot <= SlotsFound(); ++slot) {
        for (int day = 1; day <= lastDay_; ++day)
            GatherDay(league, slot, day);
        // Without the rule of average marks the marks stay summed.
        for (int venue = 1; venue <= 3 && marksEnabled_ && markScaleMax_ != 0; ++venue) {
            Record& record = RecordOf(venue, slot);
            if (record.markCount != 0)
                record.averageMark /= record.markCount;
        }
    }
    // With exactly one slot the combined records stay as reset.
    if (SlotsFound() != 1)
        CombineSlots();
}

bool TPlayerSeason::OpponentCounts(int opponent, int matchday) const {
    // Opponent 0 (no opponent), team numbers past the list and teams out at that matchday do not
    // count.
    return opponent >= 1 && opponent < int(teams_.size()) &&
           !teams_[at(opponent)].IsOutAt(matchday);
}

void TPlayerSeason::GatherDay(const TLeagueDataExpanded& league, int slot, int matchday) {
    const Slot& who = slots_[at(slot - 1)];
    const auto d = std::int16_t(matchday);
    int game = 0;
    int side = 0;
    int opponent = 0;
    // Stops at the first game involving his team: side 1 is home, 2 away, and the opponent is the
    // other team, 0 when there is none.
    for (int g = 1; g <= league.GetNumberGames() && side == 0; ++g) {
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        league.GetCalendarMatch(d, std::int16_t(g), home, away);
        if (home == who.team || away == who.team) {
            game = g;
            side = home == who.team ? 1 : 2;
            opponent = side == 1 ? away : home;
        }
    }
    Record& all = RecordOf(1, slot);
    // Without a game that day only the all-games day is marked as no game; no fixture is stored.
    if (side == 0) {
        all.days[at(matchday)].on = limits_.NoGame();
        return;
    }
    const auto g = std::int16_t(game);
    const auto s = std::int16_t(side);
    fixtures_[at(slot - 1)][at(matchday)] = {side == 1, opponent == 0, opponent, who.team};
    Record& atVenue = RecordOf(side == 1 ? 2 : 3, slot);
    // Every total goes into both the all-games record and the home or away record.
    const auto both = [&](const std::function<void(Record&)>& change) {
        change(all);
        change(atVenue);
    };

    const bool forfeited = league.GetWithdrawalGame(d, g);
    const bool opponentCounts = OpponentCounts(opponent, matchday);
    Day day;
    int role = NotPlaying;
    // He is searched for in the line-up and substitutions only in games neither forfeited, nor
    // overturned, nor against an opponent who does not count.
    if (!forfeited && opponentCounts && !league.GetOverturnedGame(d, g)) {
        int markIndex = 0;
        for (int n = 1; n <= limits_.lineUp && role == NotPlaying; ++n)
            if (league.GetFullPlayer(d, g, s, std::int16_t(n)) == who.player) {
                role = Starter;
                day.on = 1;
                markIndex = n;
            }
        for (int n = 1; n <= limits_.substitutions && role == NotPlaying; ++n) {
            std::int16_t on = 0, off = 0, minute = 0, added = 0;
            league.GetSubstitute(d, g, s, std::int16_t(n), on, off, minute, added);
            if (on == who.player) {
                role = Substitute;
                // With a game length of 90, a substitution minute of 0 becomes 1 and 95 becomes
                // 90.
                day.on = std::clamp<int>(minute, 1, std::max(1, limits_.gameLength));
                markIndex = limits_.lineUp + n;
            }
        }
        if (role != NotPlaying) {
            day.off = limits_.gameLength;
            // Sent off (a red card or a second yellow), else replaced; a
            // minute the league does not give leaves him to the end.
            constexpr int none = -1;
            int sentOff = none;
            bool booked = false;
            // Stops at the first sending off: a red card, or a yellow after an earlier yellow of
            // his.
            for (int n = 1; n <= limits_.cards && sentOff == none; ++n) {
                if (league.GetCardName(d, g, s, std::int16_t(n)) != who.player)
                    continue;
                const int kind = league.GetCardType(d, g, s, std::int16_t(n));
                std::int16_t minute = 0, added = 0;
                league.GetCardMinute(d, g, s, std::int16_t(n), minute, added);
                if (kind == RedCard || (kind == YellowCard && booked))
                    sentOff = minute;
                booked = booked || kind == YellowCard;
            }
            int replaced = none;
            for (int n = 1; n <= limits_.substitutions && replaced == none; ++n) {
                std::int16_t on = 0, off = 0, minute = 0, added = 0;
                league.GetSubstitute(d, g, s, std::int16_t(n), on, off, minute, added);
                if (off == who.player)
                    replaced = minute;
            }
            if (sentOff > 0)
                day.off = std::min(sentOff, limits_.gameLength);
            else if (sentOff == none && replaced == limits_.gameLength / 2 + 1)
                day.off = limits_.gameLength / 2;
            else if (sentOff == none && replaced > 0)
                day.off = std::min(replaced, limits_.gameLength);
            // A missing mark reads -1: tested before it becomes a value.
            const int stored = league.GetMarkPlayerMatch(d, g, s, std::int16_t(markIndex));
            if (markScaleMax_ != 0 && stored != noMark) {
                day.mark = TMarkScale{markScaleMax_, markScaleCount_}.Value(stored);
                both([&](Record& r) {
                    r.averageMark += day.mark;
                    ++r.markCount;
                });
            }
            both([&](Record& r) {
                r.lastPlayedDay = matchday;
                ++(role == Starter ? r.starterCount : r.substituteCount);
            });
        }
    }

    // Forfeited games and games against an opponent who does not count mark both venue days as no
    // game, before any result, goal or pass is counted.
    if (forfeited || !opponentCounts) {
        all.days[at(matchday)].on = limits_.NoGame();
        atVenue.days[at(matchday)].on = limits_.NoGame();
        return;
    }
    int homeGoals = 0;
    int awayGoals = 0;
    league.GetFixtures(d, g, homeGoals, awayGoals);
    const int scored = side == 1 ? homeGoals : awayGoals;
    const int conceded = side == 1 ? awayGoals : homeGoals;
    // A negative home score marks the game as not played yet; no result or card is counted.
    if (homeGoals < 0) {
        day.on = limits_.NotPlayedYet();
    } else {
        const int result = scored > conceded ? Win : scored == conceded ? Draw : Loss;
        int yellow = 0;
        int red = 0;
        int stored = 0;
        bool booked = false;
        for (int n = 1; n <= limits_.cards; ++n) {
            if (league.GetCardName(d, g, s, std::int16_t(n)) != who.player)
                continue;
            int kind = league.GetCardType(d, g, s, std::int16_t(n));
            // A second yellow is counted and stored as red, so the yellow total holds at most one
            // per game.
            if (kind == YellowCard && booked)
                kind = RedCard;
            else if (kind == YellowCard)
                booked = true;
            ++(kind == YellowCard ? yellow : red);
            // Only his first two cards keep their minute in day.cards.
            if (stored < 2) {
                std::int16_t minute = 0, added = 0;
                league.GetCardMinute(d, g, s, std::int16_t(n), minute, added);
                day.cards[at(stored++)] = {minute, kind};
            }
        }
        both([&](Record& r) {
            ++r.teamGameCount;
            r.goalsByRole[at(role - 1)][0] += scored;
            r.goalsByRole[at(role - 1)][1] += conceded;
            ++r.resultsByRole[at(role - 1)][at(result - 1)];
            r.yellowCardCount += yellow;
            r.redCardCount += red;
        });
    }

    // The goal entries of both sides (a player and a minute given), by rank.
    std::array<std::vector<TGoalEntry>, 2> goals;
    TLeagueGame played;
    played.matchday = matchday;
    played.game = game;
    played.home = side == 1 ? who.team : opponent;
    played.away = side == 1 ? opponent : who.team;
    ForEachGoalEntry(league, played, [&goals](const TGoalEntry& entry) {
        goals[at(entry.side - 1)].push_back(entry);
    });
    const std::vector<TGoalEntry>& own = goals[at(side - 1)];
    const std::vector<TGoalEntry>& other = goals[at(2 - side)];
    const bool appearance = day.Appearance(limits_);
    const auto onPitch = [&](const TGoalEntry& goal) {
        return appearance && goal.minute >= day.on && goal.minute <= day.off;
    };
    const bool goalkeeper = who.position == Goalkeeper;
    int latestConceded = 0;
    int dayGoals = 0;
    int dayConceded = 0;
    const std::size_t ranks = std::max(own.size(), other.size());
    // Within each rank the other side's goal is taken before his own side's.
    for (std::size_t n = 0; n < ranks; ++n) {
        const TGoalEntry* theirs = n < other.size() ? &other[n] : nullptr;
        const TGoalEntry* ours = n < own.size() ? &own[n] : nullptr;
        // Conceded: the other side's goals, and own goals of his side.
        for (const TGoalEntry* goal : {theirs, ours}) {
            // Conceded means the other side's goals that are not own goals, plus his side's own
            // goals, scored while he was on the pitch; an own goal by the other side is skipped.
            if (!goal || (goal->kind == OwnGoal) != (goal == ours) || !onPitch(*goal))
                continue;
            latestConceded = std::max(latestConceded, goal->minute);
            ++dayConceded;
            // Every player counts conceded goals, but only a goalkeeper keeps their minutes, up to
            // the goal limit.
            if (goalkeeper && int(day.conceded.size()) < limits_.goals)
                day.conceded.push_back({goal->minute, goal->kind});
        }
        if (ours && ours->player == who.player) {
            ++dayGoals;
            if (int(day.goals.size()) < limits_.goals)
                day.goals.push_back({ours->minute, ours->kind});
        }
    }
    for (int n = 1; n <= limits_.passes; ++n)
        if (league.GetPasseName(d, g, s, std::int16_t(n)) == who.player)
            ++day.passes;

    both([&](Record& r) {
        // goalDayRun counts consecutive matchdays with a goal and resets on a goalless one;
        // previousGoalDay keeps the goal day before the latest.
        if (dayGoals > 0) {
            r.previousGoalDay = r.lastGoalDay;
            ++r.goalDayRun;
            r.lastGoalDay = matchday;
            r.goalCount += dayGoals;
            r.goalTotal += dayGoals;
        } else {
            r.goalDayRun = 0;
        }
        if (goalkeeper)
            r.concededTotal += dayConceded;
        if (dayConceded > 0) {
            r.lastConcededDay = matchday;
            r.minutesSinceConceded = 0;
        }
        // With a goal conceded the count restarts from the latest one: on 1, off 90 and latest
        // conceded at 70 gives 90 - 70 + 1 = 21; without one the whole stay adds, 90 - 1 + 1 = 90.
        if (appearance)
            r.minutesSinceConceded += day.off - (dayConceded > 0 ? latestConceded : day.on) + 1;
        r.passCount += day.passes;
        r.days[at(matchday)] = day;
    });
}

// Adds each slot's counters into the AllSlots record per venue and merges the days. A later slot's
// mark, times and cards overwrite an earlier one's on the same day; goals and conceded goals are
// appended up to the goal limit.
void TPlayerSeason::CombineSlots() {
    for (int venue = 1; venue <= 3; ++venue) {
        Record& combined = RecordOf(venue, AllSlots);
        double marks = 0;
        for (int slot = 1; slot <= SlotsFound(); ++slot) {
            const Record& r = RecordOf(venue, slot);
            combined.teamGameCount += r.teamGameCount;
            combined.goalCount += r.goalCount;
            combined.passCount += r.passCount;
            combined.yellowCardCount += r.yellowCardCount;
            combined.redCardCount += r.redCardCount;
            combined.starterCount += r.starterCount;
            combined.substituteCount += r.substituteCount;
            combined.goalTotal += r.goalTotal;
            combined.concededTotal += r.concededTotal;
            for (std::size_t role = 0; role < 3; ++role) {
                for (std::size_t k = 0; k < 2; ++k)
                    combined.goalsByRole[role][k] += r.goalsByRole[role][k];
                for (std::size_t k = 0; k < 3; ++k)
                    combined.resultsByRole[role][k] += r.resultsByRole[role][k];
            }
            for (int d = 1; d <= lastDay_; ++d) {
                const Day& from = r.days[at(d)];
                Day& to = combined.days[at(d)];
                if (markScaleMax_ != 0 && from.mark != noMark) {
                    to.mark = from.mark;
                    marks += from.mark;
                    ++combined.markCount;
                }
                const Fixture& fixture = fixtures_[at(slot - 1)][at(d)];
                Fixture& shown = fixtures_[at(AllSlots - 1)][at(d)];
                // A slot whose day is not DidNotPlay sets the shown fixture; otherwise a slot's
                // fixture fills it only while none is set.
                if (from.on != DidNotPlay) {
                    to.on = from.on;
                    to.off = from.off;
                    if (from.Appearance(limits_))
                        combined.lastPlayedDay = std::max(combined.lastPlayedDay, d);
                    if (venue == 1 && fixture.team != 0)
                        shown = fixture;
                } else if (venue == 1 && fixture.team != 0 && shown.team == 0) {
                    shown = fixture;
                }
                for (std::size_t c = 0; c < 2; ++c)
                    if (from.cards[c].minute != 0)
                        to.cards[c] = from.cards[c];
                // The goals of two namesakes on one matchday follow each other.
                for (const Event& goal : from.goals)
                    if (int(to.goals.size()) < limits_.goals)
                        to.goals.push_back(goal);
                for (const Event& goal : from.conceded)
                    if (int(to.conceded.size()) < limits_.goals)
                        to.conceded.push_back(goal);
                to.passes += from.passes;
            }
        }
        // Without the average rule the combined mark stays the sum of the day marks.
        combined.averageMark = marks;
        if (marksEnabled_ && combined.markCount != 0)
            combined.averageMark = marks / combined.markCount;
    }
}

TPlayerSeason::Slot TPlayerSeason::SlotOf(int slot) const {
    return slot >= 1 && slot <= SlotsFound() ? slots_[at(slot - 1)] : Slot();
}

int TPlayerSeason::PositionOf(int slot) const {
    // The combined slot reports the first slot's position.
    return SlotOf(slot == AllSlots ? 1 : slot).position;
}

const TPlayerSeason::Record& TPlayerSeason::Of(int venue, int slot) const {
    // Venue and slot are clamped, so any arguments return some record.
    return records_[at(std::clamp(venue, 1, 3) - 1)][at(std::clamp(slot, 1, AllSlots) - 1)];
}

TPlayerSeason::Fixture TPlayerSeason::FixtureOf(int slot, int matchday) const {
    // Outside the slots or matchdays an empty fixture is returned.
    if (slot < 1 || slot > AllSlots || matchday < 1 || matchday > lastDay_)
        return {};
    return fixtures_[at(slot - 1)][at(matchday)];
}

TPlayerSeason::PlayedMinutes TPlayerSeason::CountPlayedMinutes(int venue, int slot) const {
    PlayedMinutes totals;
    const int halfTime = limits_.gameLength / 2;
    for (int d = 1; d <= lastDay_; ++d) {
        const Day& day = Of(venue, slot).days[at(d)];
        if (!day.Appearance(limits_))
            continue;
        // Half time plus one is read as half time, as in GatherDay, so minutes 1 to 46 give 45.
        const int off = day.off == halfTime + 1 ? halfTime : day.off;
        const int minutes = std::abs(off - day.on + 1);
        // Coming on at minute 1 counts as a starter game, any later minute as a substitute game.
        if (day.on == 1) {
            ++totals.starterGames;
            totals.starterMinutes += minutes;
        } else {
            ++totals.substituteGames;
            totals.substituteMinutes += minutes;
        }
    }
    return totals;
}

const std::vector<TPlayerSeason::Event>& TPlayerSeason::GoalsShown(int slot, const Day& day) const {
    // A goalkeeper is counted by conceded goals, any other player by his goals.
    return PositionOf(slot) == Goalkeeper ? day.conceded : day.goals;
}

TPlayerSeason::GoalPeriods TPlayerSeason::CountGoalPeriods(int venue, int slot) const {
    GoalPeriods counts;
    // Six periods of a sixth of the game length. With 90 the period is 15: minutes 1 to 15 go to 0
    // and 90 goes to 89 / 15 = 5; minutes past the game go to 6.
    const int period = std::max(1, limits_.gameLength / 6);
    for (int d = 1; d <= lastDay_; ++d) {
        const Fixture fixture = FixtureOf(slot, d);
        const bool ofVenue = venue == 1 || fixture.home == (venue == 2);
        // Periods always read the all-games day; only the kind counts are limited to the venue.
        for (const Event& goal : GoalsShown(slot, Of(1, slot).days[at(d)])) {
            if (goal.minute > limits_.gameLength)
                ++counts.periods[6];
            else
                ++counts.periods[at(std::clamp((goal.minute - 1) / period, 0, 5))];
            if (!ofVenue)
                continue;
            if (goal.kind == PenaltyGoal)
                ++counts.kinds[0];
            else if (goal.kind == OwnGoal)
                ++counts.kinds[1];
            else if (goal.kind == OrdinaryGoal)
                ++counts.kinds[2];
        }
    }
    // periodCount is set to 6 only when no goal fell after the game length.
    if (counts.periods[6] == 0)
        counts.periodCount = 6;
    counts.firstHalf = counts.periods[0] + counts.periods[1] + counts.periods[2];
    counts.total = counts.kinds[0] + counts.kinds[1] + counts.kinds[2];
    return counts;
}
