/*
 * Derives the working state of a league from the file image and the in-memory calendar, results
 * and withdrawals. `readResults` applies withdrawal scores, marks late matchdays and sets check
 * flags. Game records are deferred: `deferGameRecords` notes where they lie, and
 * `readPendingRecords` later copies them and passes each game to `evaluateGameRecord`. That
 * function sets further checks and records which players and referees appear, scanning its event
 * lists through `forEachNonZero`. `buildInfoTable` produces cumulative goal standings per
 * matchday, and `CheckCalendar` finds the first unsound matchday.
 */
#include "LeagueData.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace data {
namespace {

// States 128 and above (253 withdrawn without a score, 254 excluded) apply at
// every matchday; 0 to 127 is the score given to each opponent.
constexpr std::uint8_t EveryMatchday = 128;
// `GetInfoTable` answers only this table type.
constexpr std::int16_t InfoTableType = 2;
constexpr std::int16_t GoalsItem = 3;

// Calls action with the index (from 0) of every entry of a list whose byte
// is not 0. Contiguous entries are read eight at a time, and only the bytes
// that are set are visited.
template <typename Action>
void forEachNonZero(const std::uint8_t* entries, int count, int stride, Action action) {
    constexpr int Run = sizeof(std::uint64_t);
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    int index = 0;
    // The word path runs only for contiguous lists on little-endian machines, where byte k of the
    // word is entry index + k; other lists and the tail after the last full word of 8 go through
    // the loop below.
    if (stride == 1 && std::endian::native == std::endian::little) {
        for (; index + Run <= count; index += Run) {
            std::uint64_t run = 0;
            std::memcpy(&run, entries + index, sizeof run);
            // The top bit of each byte that is not 0.
            std::uint64_t set = (((run & Low7) + Low7) | run) & ~Low7;
            // Clearing the lowest set bit each round visits only the set bytes, and bit 15 gives
            // entry index + 1.
            for (; set != 0; set &= set - 1)
                action(index + std::countr_zero(set) / 8);
        }
    }
    for (; index < count; ++index) {
        if (entries[index * stride] != 0)
            action(index);
    }
}

} // namespace

bool TLeagueData::withdrawalApplies(int team, int day) const {
    const std::uint8_t* entry =
        withdrawals_.data() + std::size_t(team - 1) * LeagueFileLayout::WithdrawalSize;
    // A state of 128 or more applies at every matchday; a lower state applies from the matchday in
    // byte 3 onward, so state 3 with byte 3 at 10 applies from matchday 10.
    return entry[0] != NoWithdrawal && (entry[0] >= EveryMatchday || day >= entry[3]);
}

int TLeagueData::sideTeam(int day, int game, int side) const {
    int home = 0;
    int away = 0;
    calendarTeams(day, game, home, away);
    // Side 1 is home, and any other side is away.
    return side == 1 ? home : away;
}

void TLeagueData::markPlayerUsed(int day, int game, int side, int player) {
    markTeamPlayerUsed(sideTeam(day, game, side), player);
}

void TLeagueData::markTeamPlayerUsed(int team, int player) {
    // Out-of-range teams or players are ignored, and each team owns a row of `MaximumPlayers`
    // flags.
    if (isTeam(team) && player >= 1 && player <= LeagueFileLayout::MaximumPlayers)
        usedPlayers_[std::size_t(team - 1) * LeagueFileLayout::MaximumPlayers + player - 1] = true;
}

// Games decided by a withdrawal are answered with the withdrawal's score; the
// stored score stays for the file.
void TLeagueData::readResults() {
    // Cleared first because the loop below only ever sets entries.
    std::fill(lateDays_.begin(), lateDays_.end(), false);
    const LeagueFileLayout l = layout();
    // Indexed by team number with slot 0 unused, hence the size `teams_` + 1 and `begin() + 1`
    // below.
    std::vector<bool> playedHome(teams_ + 1, false);
    std::vector<bool> playedAway(teams_ + 1, false);
    for (int day = 1; day <= lastDay_; ++day) {
        for (int game = 1; game <= games_; ++game) {
            // `results_` holds two bytes per game, home goals then away goals, and
            // `storedResults_` keeps the file bytes before any withdrawal score replaces them.
            std::uint8_t* result = results_.data() + gameIndex(day, game) * 2;
            image_.readBytes(l.result(day, game), result, 2);
            std::copy(result, result + 2, storedResults_.begin() + gameIndex(day, game) * 2);
            int home = 0;
            int away = 0;
            calendarTeams(day, game, home, away);
            // A game missing a valid team counts neither as late nor as played.
            if (!isTeam(home) || !isTeam(away))
                continue;
            setCheck(15);
            if (withdrawalApplies(home, day) || withdrawalApplies(away, day)) {
                const std::uint8_t* h =
                    withdrawals_.data() + std::size_t(home - 1) * LeagueFileLayout::WithdrawalSize;
                const std::uint8_t* a =
                    withdrawals_.data() + std::size_t(away - 1) * LeagueFileLayout::WithdrawalSize;
                // If the home entry's state is 128 or more, the score comes from the away entry's
                // first two bytes; otherwise home goals come from the home entry's byte 1 and away
                // goals from its state byte.
                result[0] = h[0] >= EveryMatchday ? a[0] : h[1];
                result[1] = h[0] >= EveryMatchday ? a[1] : h[0];
            } else if (result[0] == NoResult) {
                lateDays_[day - 1] = true;
                setCheck(16);
            } else {
                playedHome[home] = playedAway[away] = true;
                setCheck(20);
            }
        }
    }
    // Check 21 is set only when at least one matchday exists and every team has a result both at
    // home and away.
    if (lastDay_ > 0 &&
        std::all_of(playedHome.begin() + 1, playedHome.end(), [](bool played) { return played; }) &&
        std::all_of(playedAway.begin() + 1, playedAway.end(), [](bool played) { return played; }))
        setCheck(21);
}

void TLeagueData::recomputeLateDays() {
    // Check 16 is cleared first because late games may have been resolved since the last pass.
    checks_[16] = false;
    std::fill(lateDays_.begin(), lateDays_.end(), false);
    for (int day = 1; day <= lastDay_; ++day) {
        for (int game = 1; game <= games_; ++game) {
            int home = 0;
            int away = 0;
            calendarTeams(day, game, home, away);
            // Uses `results_` as already adjusted; withdrawal games are skipped explicitly,
            // without rereading the image.
            if (!isTeam(home) || !isTeam(away) || withdrawalApplies(home, day) ||
                withdrawalApplies(away, day))
                continue;
            if (results_[gameIndex(day, game) * 2] == NoResult) {
                lateDays_[day - 1] = true;
                setCheck(16);
            }
        }
    }
}

// The records of the played matchdays stay in the file image until first
// needed; the mark scales they are read against are those of the opening.
void TLeagueData::deferGameRecords() {
    // Nothing is deferred before any matchday has been played.
    if (lastDay_ == 0)
        return;
    // The scales are captured now, so records are later judged against the scales at opening even
    // if they change in between.
    pendingScales_ = RecordScales{GetMarkGame(1), GetMarkGame(2) > 0, GetMarkPlayer(2) > 0};
    const LeagueFileLayout l = layout();
    pendingFirstRecord_ = l.gameRecord(1, 1);
    pendingDayBytes_ = l.dayRecordSize();
    pendingDays_ = lastDay_;
}

// Copied a matchday at a time; those of matchdays not played are empty.
void TLeagueData::readPendingRecords() {
    const int days = pendingDays_;
    // Cleared before the copy starts, so the pending records are read only once.
    pendingDays_ = 0;
    const LeagueFileLayout l = layout();
    const qsizetype dayBytes = qsizetype{games_} * LeagueFileLayout::GameRecordSize;
    const std::size_t seasonBytes = std::size_t{days_} * std::size_t(dayBytes);
    records_.clear();
    records_.reserve(seasonBytes);
    // Each matchday is copied from its first game record, `games_` records packed per day.
    for (int day = 1; day <= days; ++day)
        image_.appendBytes(l.gameRecord(day, 1), dayBytes, records_);
    // Pads with zeros up to all `days_` matchdays, so unplayed days have empty records.
    records_.resize(seasonBytes);
    for (int day = 1; day <= days; ++day)
        for (int game = 1; game <= games_; ++game)
            evaluateGameRecord(day, game, pendingScales_);
}

void TLeagueData::evaluateGameRecord(int day, int game, const RecordScales& scales) {
    const std::uint8_t* bytes = readRecord(day, game);
    if (GetCrowds(day, game) > 0)
        setCheck(10);
    // With game marks in use, any game mark other than top + 1 sets check 8.
    if (scales.gameMarks && bytes[game::GameMark] != scales.gameMarkTop + 1)
        setCheck(8);
    // The event lists are walked only while check 3 is set.
    if (!checks_[3])
        return;
    for (int side = 1; side <= 2; ++side) {
        // The side's entries of a list, entry n at n * the list's stride.
        const auto entries = [&](const game::EventList& list) {
            return bytes + list.offset(side, 1);
        };
        const auto forEachSet = [&](const game::EventList& list, auto action) {
            forEachNonZero(entries(list), list.size, list.stride, action);
        };
        // The side's row of used players, none when the calendar names no team.
        const int team = sideTeam(day, game, side);
        // `used` is null when the calendar names no valid team, and `markUsed` then does nothing.
        std::uint8_t* used =
            isTeam(team)
                ? usedPlayers_.data() + std::size_t(team - 1) * LeagueFileLayout::MaximumPlayers
                : nullptr;
        const auto markUsed = [&](int player) {
            if (used && player >= 1 && player <= LeagueFileLayout::MaximumPlayers)
                used[player - 1] = true;
        };
        const std::uint8_t* passers = entries(game::Pass);
        forEachSet(game::Pass, [&](int i) {
            setCheck(9);
            markUsed(passers[i]);
        });
        const std::uint8_t* scorers = entries(game::Scorer);
        const std::uint8_t* goalKinds = entries(game::GoalKind);
        // A goal counts wherever its minute is non-zero; the scorer and goal kind are read at the
        // same index.
        forEachSet(game::GoalMinute, [&](int i) {
            setCheck(4);
            markUsed(scorers[i]);
            if (goalKinds[i] == game::PenaltyKind)
                setCheck(5);
        });
        const std::uint8_t* missers = entries(game::MissedPenaltyPlayer);
        forEachSet(game::MissedPenaltyMinute, [&](int i) {
            markUsed(missers[i]);
            // A missed penalty sets check 17 only when it names a player.
            if (missers[i] != 0)
                setCheck(17);
        });
        const std::uint8_t* booked = entries(game::CardPlayer);
        forEachSet(game::CardMinute, [&](int i) {
            setCheck(6);
            markUsed(booked[i]);
        });
        // Marks only tell whether the league has any.
        const std::uint8_t* marks = entries(game::PlayerMark);
        // Skipped once check 7 is set, since one mark of 127 or less is enough.
        if (scales.playerMarks && !checks_[7])
            forEachSet(game::PlayerMark, [&](int i) {
                if (marks[i] <= 127)
                    setCheck(7);
            });
        const std::uint8_t* lineUp = entries(game::LineUp);
        forEachSet(game::LineUp, [&](int i) {
            setCheck(11);
            markUsed(lineUp[i]);
        });
        forEachSet(game::PlayerOff, [&](int) { setCheck(12); });
        const std::uint8_t* playersOn = entries(game::PlayerOn);
        // Unlike the other lists, the incoming player is read at index times the list's stride.
        forEachSet(game::PlayerOn, [&](int i) { markUsed(playersOn[i * game::PlayerOn.stride]); });
        const std::uint8_t* absent = entries(game::Absent);
        forEachSet(game::Absent, [&](int i) {
            setCheck(18);
            markUsed(absent[i]);
        });
    }
    // A referee byte of 0 means no referee; numbers above `MaximumReferees` still set check 19 but
    // are not recorded as used.
    const int referee = bytes[game::Referee];
    if (referee != 0) {
        setCheck(19);
        if (referee <= LeagueFileLayout::MaximumReferees)
            usedReferees_[referee - 1] = true;
    }
}

// Positions by goals scored up to each played matchday, ties in team order.
void TLeagueData::buildInfoTable() {
    if (info_.empty())
        return;
    std::vector<std::int32_t> totals(teams_, 0);
    std::vector<int> order(teams_);
    for (int day = 1; day <= lastDay_; ++day) {
        for (int game = 1; game <= games_; ++game) {
            int home = 0;
            int away = 0;
            calendarTeams(day, game, home, away);
            const std::uint8_t* result = results_.data() + gameIndex(day, game) * 2;
            // Games without two valid teams, or with either goal byte at `NoResult`, add nothing.
            if (!isTeam(home) || !isTeam(away) || result[0] == NoResult || result[1] == NoResult)
                continue;
            // The totals carry over from day to day, so a matchday's entry holds the goals scored
            // up to and including that day.
            totals[home - 1] += result[0];
            totals[away - 1] += result[1];
        }
        // Most goals first, equal totals in team order: an insertion sort,
        // stable and without a buffer, as a league holds few teams.
        std::iota(order.begin(), order.end(), 0);
        // The sort moves a team up only past a strictly smaller total: totals {3, 5, 5} give the
        // order 1, 2, 0.
        for (int i = 1; i < teams_; ++i) {
            const int team = order[i];
            int j = i;
            for (; j > 0 && totals[order[j - 1]] < totals[team]; --j)
                order[j] = order[j - 1];
            order[j] = team;
        }
        for (int position = 0; position < teams_; ++position) {
            // `info_` is laid out day by day, with `teams_` entries per day indexed by team.
            InfoEntry& entry = info_[std::size_t(day - 1) * teams_ + order[position]];
            entry.position = static_cast<std::uint8_t>(position + 1);
            entry.goals = totals[order[position]];
        }
    }
}

std::int16_t TLeagueData::GetInfoTable(std::int16_t type, std::int16_t day, std::int16_t team,
                                       std::int16_t item) {
    // Any other type, a day after `lastDay_`, an invalid team or a missing table answers 0.
    if (type != InfoTableType || day < 1 || day > lastDay_ || !isTeam(team) || info_.empty())
        return 0;
    const InfoEntry& entry = info_[std::size_t(day - 1) * teams_ + team - 1];
    // Items 1 and 2 both answer the position.
    if (item == 1 || item == 2)
        return entry.position;
    if (item == GoalsItem)
        return static_cast<std::int16_t>(entry.goals & 0xFFFF);
    return 0;
}

std::int16_t TLeagueData::GetLateDaysCount() {
    // Counts only days up to `lastDay_` and the size of `lateDays_`.
    const auto end = lateDays_.begin() + std::min<std::size_t>(lastDay_, lateDays_.size());
    return static_cast<std::int16_t>(std::count(lateDays_.begin(), end, true));
}

std::int16_t TLeagueData::GetLateDayIndex(std::int16_t n) {
    int seen = 0;
    for (int day = 1; day <= std::min<int>(lastDay_, int(lateDays_.size())); ++day) {
        // `n` counts from 1: with late days 3 and 7, n = 2 answers 7, and an `n` beyond the count
        // answers 0.
        if (lateDays_[day - 1] && ++seen == n)
            return static_cast<std::int16_t>(day);
    }
    return 0;
}

// A matchday is sound when its games list every team at most once and the
// calendar is filled up to its last game.
void TLeagueData::CheckCalendar(std::int16_t& faulty, std::int16_t& soundDays) {
    // Stops at the first unsound matchday, and `soundDays` is the number of days before it.
    for (int day = 1; day <= days_; ++day) {
        std::array<bool, LeagueFileLayout::MaximumTeams + 1> seen{};
        bool duplicate = false;
        int read = 0;
        int lastHome = 0;
        int lastAway = 0;
        for (int game = 1; game <= games_; ++game) {
            calendarTeams(day, game, lastHome, lastAway);
            read = game;
            for (const int team : {lastHome, lastAway}) {
                if (!isTeam(team))
                    continue;
                duplicate = duplicate || seen[team];
                seen[team] = true;
            }
            // Reading a day stops at the first duplicate or at the first game lacking a valid
            // team, and `read` holds the number of games read.
            if (duplicate || !isTeam(lastHome) || !isTeam(lastAway))
                break;
        }
        const bool sound =
            !duplicate && (teams_ % 2 == 0 ? read == games_ && lastHome != 0 && lastAway != 0
                                           : read >= games_ - 1 && lastHome != 0);
        if (!sound) {
            faulty = 1;
            soundDays = static_cast<std::int16_t>(day - 1);
            return;
        }
    }
    faulty = 0;
    soundDays = days_;
}

} // namespace data
