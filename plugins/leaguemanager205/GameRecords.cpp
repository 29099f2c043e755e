#include "GameRecords.h"

#include "SoundReading.h"

namespace leaguemanager205 {

namespace {

// The slot where the reading lost its place, `slot` of `read`, or the game
// to play read before it (but for slots read as without game between, as
// their flags are where the reading may have lost its place too): a played
// record's lines read out of step (its flags swapped, or taken a line on by
// a line lost or added before) pass for a game to play's, lines 0 and 1
// among them for its flags.
std::size_t PlaceLost(const std::vector<TSlotRead>& read, std::size_t slot) {
    std::size_t first = slot;
    while (first > 0 && read[first - 1].before.games == read[first].before.games)
        --first;
    if (first == 0 || read[first].before.games != read[first - 1].before.games + 1 ||
        read[first].before.results != read[first - 1].before.results)
        return slot;
    return first - 1;
}

} // namespace

std::size_t FirstUnsoundSlot(const TMatchdayBlocks& blocks, const std::vector<TSlotRead>& read) {
    if (blocks.slotsPerDay < 1 || read.empty())
        return 0;
    const std::vector<records::Line> lines = records::LinesOf(blocks);
    const records::RecordReader reader(lines, blocks.teams);
    for (std::size_t slot = 0; slot + 1 < read.size(); ++slot) {
        std::size_t from = read[slot].line;
        if ((slot % std::size_t(blocks.slotsPerDay) == 0 && !reader.Date(from++)) ||
            !reader.Record(from, read[slot + 1].line))
            return PlaceLost(read, slot);
    }
    return PlaceLost(read, read.size() - 1);
}

std::optional<TSoundMatchdays> CountSoundMatchdays(const TMatchdayBlocks& blocks,
                                                   std::size_t firstDay) {
    const records::SoundRun whole = records::SoundReader(blocks).Run(firstDay, 0);
    if (!whole.toEnd)
        return std::nullopt;
    // A league of one team has no game slots.
    if (whole.starts.empty())
        return TSoundMatchdays{};
    return TSoundMatchdays{whole.before.back(),
                           int((whole.starts.size() - 1) / std::size_t(blocks.slotsPerDay))};
}

} // namespace leaguemanager205
