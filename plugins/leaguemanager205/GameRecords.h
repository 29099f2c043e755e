#pragma once

#include <QByteArray>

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
// or ended: the reading had its place up to there.
std::size_t FirstUnsoundSlot(const TMatchdayBlocks& blocks, const std::vector<TSlotRead>& read);

// A slot whose lines are a record but for one damaged line, after which
// the next slot starts on line `resume`. `fields` holds its lines from its
// first flag on as the record lays them out (2 lines: no game; 4: a game to
// play; more: a played one), nothing for a line the damage may have changed
// (but a count that the record's length gives, its goals fitting the
// score);
// `asRead` the same lines as the file holds them, and `date` the date line
// of the matchday it opens as the file holds it.
struct TDamagedRecord {
    std::size_t slot = 0;
    std::size_t resume = 0;
    std::optional<QByteArray> date;
    std::vector<std::optional<QByteArray>> fields;
    std::vector<QByteArray> asRead;
};

// The records of a damaged file: the damaged ones in slot order, and the
// games and results of all slots, the damaged ones counted by their kind.
struct TRecordsFound {
    std::vector<TDamagedRecord> damaged;
    TSlotCount count;
};

// The matchday blocks from line `firstDay`, after the head of the file, to
// its end, read as sound records but for a few damaged ones: each is
// followed by sound records that run to the end of the file or over a whole
// matchday at least, so that the reading found its place again; its own
// lines read as a record but for one damaged line (changed, joined to the
// next by a damaged line end, or a date cut in two). Nothing when the
// records after a damage are not found so.
std::optional<TRecordsFound> FindRecordsAgain(const TMatchdayBlocks& blocks, std::size_t firstDay);

// The games and results of the matchday blocks from line `firstDay`, after
// the head of the file, to its end when they are sound and whole; also when
// a damaged line end joined two lines of the head, which puts the first
// matchday's date line a line earlier or inside the joined line. Nothing
// when they are not.
std::optional<TSlotCount> CountSoundMatchdays(const TMatchdayBlocks& blocks, std::size_t firstDay);

} // namespace leaguemanager205
