// The games and results of the slots a stopped reading left unread.
#include "GameRecords.h"
#include "SoundReading.h"

#include <algorithm>
#include <limits>

namespace leaguemanager205::records {

namespace {

// The damaged lines a record's lines may differ by from its own length and
// still tell its kind by their number: a reading stops at two damaged lines
// or more; a played record is at least 11 lines longer than one to play.
constexpr std::size_t damagedLinesTold = 3;

// The lines a record of each kind takes, at least and at most: two flags,
// then two team lines, then of a played game its score, date, crowd and
// ten counts with their detail lines.
struct KindLines {
    Kind kind;
    std::size_t least;
    std::size_t most;
};
constexpr KindLines kindLines[] = {{Kind::NoGame, 2, 2},
                                   {Kind::ToPlay, 4, 4},
                                   {Kind::Played, 18, std::numeric_limits<std::size_t>::max()}};

// The games and results of one damaged slot whose lines, `lines` of them,
// lie between sound records: those of each kind whose length lies within
// damagedLinesTold lines of it, the least known and the rest as most.
TUnreadCount CountDamagedSlot(std::size_t lines) {
    std::optional<TSlotCount> least, most;
    for (const KindLines& kind : kindLines) {
        const std::size_t fewer = kind.least > lines ? kind.least - lines : 0;
        const std::size_t more = lines > kind.most ? lines - kind.most : 0;
        if (fewer > damagedLinesTold || more > damagedLinesTold)
            continue;
        const TSlotCount count = Counted(kind.kind);
        least = least ? TSlotCount{std::min(least->games, count.games),
                                   std::min(least->results, count.results)}
                      : count;
        most = most ? TSlotCount{std::max(most->games, count.games),
                                 std::max(most->results, count.results)}
                    : count;
    }
    if (!least)
        return {{}, {1, 1}};
    return {*least, {most->games - least->games, most->results - least->results}};
}

// Where the whole matchdays that read soundly to the end of the file from
// the earliest date line from line `from` on start: that line and their
// first slot, at least `firstSlot`; the end of the file when none do and
// the file holds no slot from there.
struct SoundTail {
    std::size_t line;
    int slot;
};
std::optional<SoundTail> FindSoundTail(const TMatchdayBlocks& blocks, std::size_t from,
                                       int firstSlot) {
    const TMatchdayBlocks whole{blocks.lines, blocks.teams, blocks.slotsPerDay, 0};
    SoundReader sound(whole);
    const std::vector<Line> lines = LinesOf(blocks);
    const RecordReader reader(lines, blocks.teams);
    for (std::size_t line = from; line < lines.size(); ++line) {
        if (!reader.Date(line))
            continue;
        const SoundRun run = sound.Run(line, 0);
        const int slot = blocks.allSlots - int(run.starts.size() - 1);
        if (run.toEnd && slot >= firstSlot)
            return SoundTail{line, slot};
    }
    if (firstSlot > blocks.allSlots)
        return std::nullopt;
    return SoundTail{lines.size(), blocks.allSlots};
}

// The games and results of `taken` slots from the first one unread, whose
// lines, `lines` of them, the records after them follow: one slot by its
// kind where they tell it, more at most one game and one result each.
TUnreadCount CountDamagedSlots(int taken, std::size_t lines) {
    return taken == 1 ? CountDamagedSlot(lines) : TUnreadCount{{}, {taken, taken}};
}

// Whether `run`, from slot `slot` inside a matchday, opens with a slot
// without game or a game to play: lines 0 and 1 of a damaged played record
// (its counts, minutes, scorers) pass for their flags, so that the records
// read from there may be its lines read out of step, counting a played
// game as one to play.
bool OpensUnplayed(const SoundRun& run, int slot, int slotsPerDay) {
    return slot % slotsPerDay != 0 && run.before.size() > 1 && run.before[1].results == 0;
}

} // namespace

} // namespace leaguemanager205::records

namespace leaguemanager205 {

TUnreadCount CountUnreadSlots(const TMatchdayBlocks& blocks, std::size_t line, int first,
                              int damaged) {
    using namespace records;
    const int unread = blocks.allSlots - first;
    const TUnreadCount bound{{}, {unread, unread}};
    if (blocks.slotsPerDay < 1)
        return bound;
    const bool opens = first % blocks.slotsPerDay == 0;
    // The records after the damaged slot found again, from the earliest
    // line they read from, past further damage.
    if (const std::optional<TRecordsFoundFrom> found =
            FindRecordsFrom(blocks, line + 1, line + longestRecord + 2, damaged + 1)) {
        TUnreadCount count =
            CountDamagedSlots(damaged + 1 - first, found->line - line - (opens ? 1 : 0));
        count.known += found->records.count;
        return count;
    }
    const std::optional<SoundTail> tail = FindSoundTail(blocks, line + 1, damaged + 1);
    if (!tail)
        return bound;
    // The earliest line after the damaged slot from which sound records run
    // to the end, in the matchday before the tail at most, but for one
    // opening inside a matchday with a slot without game or a game to play
    // (OpensUnplayed): the slots before it are those the damage took.
    SoundReader sound(blocks);
    const int earliest = std::max(damaged + 1, tail->slot - blocks.slotsPerDay);
    for (std::size_t from = line + 1; from <= tail->line; ++from) {
        const int last = from == tail->line ? tail->slot : tail->slot - 1;
        for (int slot = from == tail->line ? tail->slot : earliest; slot <= last; ++slot) {
            const SoundRun run = sound.Run(from, slot);
            if (!run.toEnd || OpensUnplayed(run, slot, blocks.slotsPerDay))
                continue;
            TUnreadCount count = CountDamagedSlots(slot - first, from - line - (opens ? 1 : 0));
            count.known += run.before.back();
            return count;
        }
    }
    return bound;
}

} // namespace leaguemanager205
