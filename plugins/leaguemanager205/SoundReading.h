#pragma once

#include "RecordGrammar.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The matchday blocks read as sound records, as far as they go.
namespace leaguemanager205::records {

// The slots read soundly from a start: the line each one starts on and the
// games and results before it, the last one where the reading stopped
// unless it ran to the end of the file.
struct SoundRun {
    std::vector<std::size_t> starts;
    std::vector<TSlotCount> before;
    bool toEnd = false;
};

// Whether `run`, from slot `slot` inside a matchday, opens with a slot
// without game.
inline bool OpensWithoutGame(const SoundRun& run, int slot, int slotsPerDay) {
    return slot % slotsPerDay != 0 && run.before.size() > 1 && run.before[1].games == 0;
}

// The matchday blocks from a line on, read soundly as far as they go; the
// runs read are kept, a later run joining one where it meets its start.
class SoundReader {
public:
    explicit SoundReader(const TMatchdayBlocks& blocks);

    // The slots from line `line`, taken as the start of slot `slot` (0-based
    // over all matchdays; the date line for a matchday's first), as far as
    // they read as sound records; to the end when they end after the last
    // slot (after a whole matchday when the file gives no number of slots).
    SoundRun Run(std::size_t line, int slot);

    // The same when line `line` holds the end of the slot before, which a
    // damaged line end joined to it: its own first line is unknown. Slot
    // `slot` then holds the record of kind `kind` to line `after`.
    struct AfterJoin {
        Kind kind;
        std::size_t after;
        SoundRun rest;
    };
    std::vector<AfterJoin> RunAfterJoin(std::size_t line, int slot);

private:
    // A run kept: passing start `at` of it, the slots from there on.
    struct Kept {
        std::shared_ptr<const SoundRun> run;
        std::size_t at;
    };

    void Keep(const std::vector<std::uint64_t>& passed, const SoundRun& run);
    static void Append(SoundRun& run, const TSlotCount& count, const Kept& kept);

    const TMatchdayBlocks& blocks_;
    std::vector<Line> lines_;
    std::unordered_map<std::uint64_t, Kept> known_;
};

} // namespace leaguemanager205::records
