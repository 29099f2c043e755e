#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace leaguemanager205 {

// Games and results of game slots.
struct TSlotCount {
    int games = 0;
    int results = 0;
    TSlotCount& operator+=(const TSlotCount& other) {
        games += other.games;
        results += other.results;
        return *this;
    }
};

// The matchday blocks of a league file: its lines, its teams, its game
// slots a matchday and in all (0 when the matchdays run to the end).
struct TMatchdayBlocks {
    const std::vector<QByteArray>& lines;
    int teams;
    int slotsPerDay;
    int allSlots;
};

// A game slot as the reading took it: the line it starts on (the date line
// of its matchday for a matchday's first slot) and the games and results
// read before it.
struct TSlotRead {
    std::size_t line;
    TSlotCount before;
};

// The first slot of `read` whose lines, up to where the next slot was read,
// are not a sound record as a file writes it (with the date line of its
// matchday when it opens one), else its last one, where the reading stopped
// or ended: the reading had its place up to there. Where the slot before it
// (but for slots read as without game) read as a game to play, that one
// instead: a played record's lines read out of step (its flags swapped, or
// a line lost or added before) read as a game to play, its other lines as
// the next slot's.
std::size_t FirstUnsoundSlot(const TMatchdayBlocks& blocks, const std::vector<TSlotRead>& read);

// A goal of a damaged record: its scorer's player slot and its minute, each
// nothing where the record does not prove it.
struct TGoalRead {
    std::optional<long long> player;
    std::optional<long long> minute;
    bool operator==(const TGoalRead&) const = default;
};

// The goals of one list of a damaged record (ordinary or penalty goals of a
// side) that it proves, and whether it may hold more, their number unknown.
struct TGoalList {
    std::vector<TGoalRead> goals;
    bool more = false;
};

enum class TRecordKind { NoGame, ToPlay, Played };

// A slot whose lines are a record but for one damaged line, after which
// the next slot starts on line `resume`: of each value, what every reading
// of the record that fits its grammar gives alike (one line changed, two
// joined by a damaged line end, a date cut in two, one line lost, one line
// too many), nothing where the readings differ or take the line as damaged.
// `sidesAsRead` holds the team lines as the file holds them.
struct TDamagedRecord {
    std::size_t slot = 0;
    std::size_t resume = 0;
    TRecordKind kind = TRecordKind::NoGame;
    // The record opens a matchday: the date line of it.
    bool opensMatchday = false;
    std::optional<QByteArray> date;
    std::array<std::optional<long long>, 2> teams;
    // The teams each reading that fits gives, each pair once, for the
    // league's own rules to settle the sides the readings disagree on.
    std::vector<std::array<std::optional<long long>, 2>> teamReadings;
    std::array<QByteArray, 2> sidesAsRead;
    // A played game's values: the score, its own date line, the crowd, and
    // the ordinary goals of the home and away sides, then their penalties.
    std::array<std::optional<long long>, 2> score;
    std::optional<QByteArray> gameDate;
    std::optional<long long> crowd;
    std::array<TGoalList, 4> goals;
};

// The records of a damaged file: the damaged ones in slot order, and the
// games and results of all slots, the damaged ones counted by their kind;
// and the spans of lines the search read as one record to find them, a few
// for each damage, as it reads the lines near a damage alone.
struct TRecordsFound {
    std::vector<TDamagedRecord> damaged;
    TSlotCount count;
    std::size_t spansRead = 0;
};

// The matchday blocks from line `firstDay`, after the head of the file, to
// its end, read as sound records but for damaged ones, however many: each
// is followed by sound records that run to the end of the file or over a
// whole matchday at least, from the nearest line where they do, so that the
// reading found its place again; its own lines read as a record but for one
// damaged line (changed, joined to the next by a damaged line end, a date
// cut in two, lost, or a line too many), or a game's record is written twice
// whole, its slot then taken as a damaged one that proves every value and
// the copy read past.
// Nothing when the records after a damage are not found so.
std::optional<TRecordsFound> FindRecordsAgain(const TMatchdayBlocks& blocks, std::size_t firstDay);

// The earliest line from `from` up to `to` from which the slots from slot
// `slot` on are found again to the end of the file, as FindRecordsAgain
// finds them, the first damaged one after a whole matchday of sound records
// at least: that line, and the records found.
struct TRecordsFoundFrom {
    std::size_t line;
    TRecordsFound records;
};
std::optional<TRecordsFoundFrom> FindRecordsFrom(const TMatchdayBlocks& blocks, std::size_t from,
                                                 std::size_t to, int slot);

// The games and results of the slots a stopped reading left unread: those
// it knows, and the most the slots it does not know may hold besides.
struct TUnreadCount {
    TSlotCount known;
    TSlotCount most;
};

// The slots from slot `first`, starting on line `line`, that a reading
// stopped at left unread, slot `damaged` among them the first whose lines
// are no sound record. The whole matchdays that read soundly to the end
// from the earliest date line after it are counted, with the sound records
// before them in their matchday from the earliest line they read from; the
// slots before those, the damage's, are counted by kind where they are one
// slot whose lines tell its kind by their number (within three lines of
// that kind's), else at most one game and one result each. Where no such
// matchdays are found, the records after the damaged slot found again
// (FindRecordsFrom) are counted so; where none are, the slots up to the
// last are not known.
TUnreadCount CountUnreadSlots(const TMatchdayBlocks& blocks, std::size_t line, int first,
                              int damaged);

// The matchday blocks read as sound records to the end of the file: their
// games and results, and their whole matchdays.
struct TSoundMatchdays {
    TSlotCount count;
    int matchdays = 0;
};

// The matchday blocks from line `firstDay`, after the head of the file, to
// its end when they are sound and whole (as many matchdays as run to the
// end); nothing when they are not.
std::optional<TSoundMatchdays> CountSoundMatchdays(const TMatchdayBlocks& blocks,
                                                   std::size_t firstDay);

} // namespace leaguemanager205
