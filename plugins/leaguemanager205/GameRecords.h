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

// The games and results of the matchday blocks when the reading went astray
// at or before slot `lastDamaged` of `read`, at a damaged line: the records
// after the damage are found again where they run whole, as a sound file
// writes them, to the end of the file, and the slot between the last one
// read soundly and them holds what its lines hold when they are a sound
// record but for the damaged line. Nothing when no records are found so.
std::optional<TSlotCount> CountAroundDamage(const TMatchdayBlocks& blocks,
                                            const std::vector<TSlotRead>& read,
                                            std::size_t lastDamaged);

// The games and results of the matchday blocks from line `firstDay`, after
// the head of the file, to its end when they are sound and whole; also when
// a damaged line end joined two lines of the head, which puts the first
// matchday's date line a line earlier or inside the joined line. Nothing
// when they are not.
std::optional<TSlotCount> CountSoundMatchdays(const TMatchdayBlocks& blocks, std::size_t firstDay);

} // namespace leaguemanager205
