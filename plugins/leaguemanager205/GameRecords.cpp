#include "GameRecords.h"

#include "SoundReading.h"

namespace leaguemanager205 {

std::size_t FirstUnsoundSlot(const TMatchdayBlocks& blocks, const std::vector<TSlotRead>& read) {
    if (blocks.slotsPerDay < 1 || read.empty())
        return 0;
    const std::vector<records::Line> lines = records::LinesOf(blocks);
    const records::RecordReader reader(lines, blocks.teams);
    for (std::size_t slot = 0; slot + 1 < read.size(); ++slot) {
        std::size_t from = read[slot].line;
        if (slot % std::size_t(blocks.slotsPerDay) == 0 && !reader.Date(from++))
            return slot;
        if (!reader.Record(from, read[slot + 1].line))
            return slot;
    }
    return read.size() - 1;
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
