/*
 * Computes the byte offset of each area of a league file from its team and day counts. After the
 * fixed header come team names, a player area per team, stadiums, cities, withdrawals, penalty
 * points, the calendar, dates, the author fields, referees and then one record per played
 * matchday. Each offset is built on an earlier one, so resizing an area moves everything after it.
 */
#include "LeagueFileLayout.h"

namespace data {
namespace {

// Every team reserves room for MaximumPlayers whatever its real count: 40 × 31 = 1240 bytes.
constexpr qsizetype PlayerAreaSize =
    LeagueFileLayout::MaximumPlayers * LeagueFileLayout::PlayerEntrySize;
// Author name and e-mail, then the 29 referee windows.
constexpr qsizetype AuthorEMailOffset = 49;
constexpr qsizetype RefereesOffset = 99;
// 99 plus 29 referee windows of 30 bytes reaches 969, so the second averaging byte follows the
// last referee.
constexpr qsizetype AverageMark2Offset = 969;
// Bytes after the second averaging byte that a league without played
// matchdays keeps.
constexpr qsizetype TailBytes = 29;

} // namespace

qsizetype LeagueFileLayout::teamName(int team) const {
    return header::TeamNames + qsizetype{header::TeamNameSize} * (team - 1);
}

qsizetype LeagueFileLayout::player(int team, int player) const {
    // With 20 teams the players start at 286 + 400 = 686, and team 2, player 3 lies at 686 + 1240
    // + 62 = 1988.
    return header::TeamNames + qsizetype{header::TeamNameSize} * teams_ +
           PlayerAreaSize * (team - 1) + qsizetype{PlayerEntrySize} * (player - 1);
}

qsizetype LeagueFileLayout::stadium(int team) const {
    return header::TeamNames + (header::TeamNameSize + PlayerAreaSize) * teams_ +
           qsizetype{NameWindowSize} * (team - 1);
}

qsizetype LeagueFileLayout::city(int team) const {
    return stadium(team) + qsizetype{NameWindowSize} * teams_;
}

qsizetype LeagueFileLayout::withdrawal(int team) const {
    return city(1) + qsizetype{NameWindowSize} * teams_ + qsizetype{WithdrawalSize} * (team - 1);
}

qsizetype LeagueFileLayout::penaltyPoints(int team) const {
    return withdrawal(1) + qsizetype{WithdrawalSize} * teams_ + (team - 1);
}

qsizetype LeagueFileLayout::calendar() const {
    return penaltyPoints(1) + teams_;
}

qsizetype LeagueFileLayout::calendarEntry(int day, int game) const {
    // A day takes teams_ bytes, two per game; with 20 teams, day 2 game 3 is calendar() + 20 + 4.
    return calendar() + qsizetype{day - 1} * teams_ + 2 * qsizetype{game - 1};
}

qsizetype LeagueFileLayout::dates() const {
    return calendar() + qsizetype{days_} * teams_;
}

// One byte after the game dates is not used.
qsizetype LeagueFileLayout::authorName() const {
    return calendar() + 2 * qsizetype{days_} * teams_ + 1;
}

qsizetype LeagueFileLayout::authorEMail() const {
    return authorName() + AuthorEMailOffset;
}

qsizetype LeagueFileLayout::referee(int referee) const {
    return authorName() + RefereesOffset + qsizetype{NameWindowSize} * (referee - 1);
}

qsizetype LeagueFileLayout::averageMark2() const {
    return authorName() + AverageMark2Offset;
}

qsizetype LeagueFileLayout::firstDayRecord() const {
    // The gap is 30 bytes for an even team count and 31 for an odd one.
    return averageMark2() + (teams_ % 2 == 0 ? 30 : 31);
}

qsizetype LeagueFileLayout::dayRecord(int day) const {
    // With 20 teams a record is 10 × 661 + 20 = 6630 bytes.
    return firstDayRecord() + qsizetype{day - 1} * dayRecordSize();
}

qsizetype LeagueFileLayout::result(int day, int game) const {
    return dayRecord(day) + 2 * qsizetype{game - 1};
}

qsizetype LeagueFileLayout::gameRecord(int day, int game) const {
    // Game records follow teams_ bytes of results, two per game, so an odd team count leaves one
    // result byte unused.
    return dayRecord(day) + teams_ + qsizetype{GameRecordSize} * (game - 1);
}

qsizetype LeagueFileLayout::minimumSize() const {
    return averageMark2() + TailBytes;
}

qsizetype LeagueFileLayout::playedDays(qsizetype fileSize) const {
    // A teams_ of 0 gives a zero record size and answers 0 instead of dividing. Integer division
    // drops a partial trailing record.
    if (dayRecordSize() == 0 || fileSize <= minimumSize())
        return 0;
    return (fileSize - minimumSize()) / dayRecordSize();
}

qsizetype LeagueFileLayout::maximumFileSize() {
    const LeagueFileLayout largest(MaximumTeams, MaximumDays);
    // dayRecord(46) begins after 45 whole records.
    return largest.dayRecord(MaximumDays + 2);
}

} // namespace data
