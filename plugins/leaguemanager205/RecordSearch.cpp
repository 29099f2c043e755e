// The search for the records of a damaged file after each damaged one.
#include "DamagedReadings.h"
#include "GameRecords.h"
#include "LeagueManagerText.h"
#include "SoundReading.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace leaguemanager205::records {

namespace {

// The damaged records a damaged file may hold for the records after them to
// be found again.
constexpr int damagesFound = 3;

// Slot `slot` as the damaged record `record`, the next slot starting on
// line `resume`.
TDamagedRecord damagedSlot(TDamagedRecord record, std::size_t slot, std::size_t resume) {
    record.slot = slot;
    record.resume = resume;
    return record;
}

// The records of a damaged file found again after each damage.
class RecordFinder {
public:
    explicit RecordFinder(const TMatchdayBlocks& blocks) : blocks_(blocks), sound_(blocks) {}

    // The slots from line `line`, the start of slot `slot`, read soundly to
    // the end but for up to `damages` damaged records, each followed by
    // sound records to the end or over a whole matchday at least; with
    // `anyRun`, the first damage may come at once.
    std::optional<TRecordsFound> Find(std::size_t line, int slot, int damages, bool anyRun) {
        const SoundRun run = sound_.Run(line, slot);
        if (run.toEnd)
            return TRecordsFound{{}, run.before.empty() ? TSlotCount{} : run.before.back()};
        const std::size_t soundSlots = run.starts.size() - 1;
        if (damages == 0 || (!anyRun && !ReadsOn(run)))
            return std::nullopt;
        const std::uint64_t start =
            (std::uint64_t(line) << 20) | (std::uint64_t(slot) << 4) | std::uint64_t(damages);
        if (failed_.contains(start))
            return std::nullopt;
        const std::size_t stopped = std::size_t(slot) + soundSlots;
        const bool lastSlot = blocks_.allSlots > 0 && stopped + 1 == std::size_t(blocks_.allSlots);
        // A file that ends just after the last slot's flags was cut there: a
        // game when they read as one, rather than a slot without game whose
        // flag changed, which fits those two lines as well.
        const std::size_t flagLines = stopped % std::size_t(blocks_.slotsPerDay) == 0 ? 3 : 2;
        if (lastSlot && blocks_.lines.size() - run.starts[soundSlots] <= flagLines)
            if (std::optional<TRecordsFound> cut =
                    CutShort(run.starts[soundSlots], stopped, run.before[soundSlots]))
                return cut;
        // The damage is in the slot where the reading stopped, or in one
        // shortly before it whose changed count took lines of the records
        // after it: a reading out of step meets a date line within a
        // matchday. The earliest one that makes the rest read wins.
        const std::size_t window = std::size_t(blocks_.slotsPerDay) + 1;
        for (std::size_t i = soundSlots > window ? soundSlots - window : 0; i <= soundSlots; ++i) {
            const int damaged = slot + int(i);
            // Past the last slot, only the last record written twice is left.
            const bool pastLast = blocks_.allSlots > 0 && damaged >= blocks_.allSlots;
            const std::size_t soundEnd = i < soundSlots ? run.starts[i + 1] : 0;
            if (!pastLast)
                if (std::optional<TRecordsFound> found =
                        AroundSlot(run.starts[i], soundEnd, damaged, run.before[i], damages)) {
                    if (i > 0)
                        if (std::optional<TDamagedRecord> before =
                                Bordering(run.starts[i - 1], run.starts[i], *found, damaged - 1))
                            found->damaged.insert(found->damaged.begin(), std::move(*before));
                    return found;
                }
            if (i > 0)
                if (std::optional<TRecordsFound> found = Repeated(
                        run.starts[i - 1], run.starts[i], damaged, run.before[i - 1], damages))
                    return found;
            if (pastLast)
                break;
        }
        if (lastSlot)
            if (std::optional<TRecordsFound> cut =
                    CutShort(run.starts[soundSlots], stopped, run.before[soundSlots]))
                return cut;
        failed_.insert(start);
        return std::nullopt;
    }

private:
    // Whether the records of `run` read consistently: to the end of the
    // file, or over a whole matchday, its date line included.
    bool ReadsOn(const SoundRun& run) const {
        return run.toEnd || run.starts.size() > std::size_t(blocks_.slotsPerDay);
    }

    // Whether lines `lines` read as a record, with the date line of its
    // matchday first when it opens one.
    bool ReadsWhole(const LineView& lines, bool opensMatchday) const {
        const RecordReader reader(lines, blocks_.teams);
        return (!opensMatchday || reader.Date(0)) &&
               reader.Record(opensMatchday ? 1 : 0, lines.size()).has_value();
    }

    // Slot `slot`, read soundly from line `from` up to line `first`, where
    // the damaged record `found` opens with starts, when that record's
    // first line may have been swapped with this record's last line or
    // joined to it (a record of each of them reads so): the record with its
    // last line unknown, as whatever value that line gives may be the
    // other record's.
    std::optional<TDamagedRecord> Bordering(std::size_t from, std::size_t first,
                                            const TRecordsFound& found, int slot) const {
        const std::size_t to = found.damaged.front().resume;
        if (from >= first || first >= to)
            return std::nullopt;
        std::vector<Line> own, other;
        for (std::size_t at = from; at < first; ++at)
            own.push_back(&blocks_.lines[at]);
        for (std::size_t at = first; at < to; ++at)
            other.push_back(&blocks_.lines[at]);
        const bool opens = slot % blocks_.slotsPerDay == 0;
        const bool nextOpens = (slot + 1) % blocks_.slotsPerDay == 0;
        const std::size_t last = own.size() - 1;
        const QByteArray& line = *own[last];
        bool bordering = ReadsWhole(LineView(own, last, 1, {other[0]}), opens) &&
                         ReadsWhole(LineView(other, 0, 1, {own[last]}), nextOpens);
        const auto joinedReads = [&](const QByteArray& mine, const QByteArray& theirs) {
            return ReadsWhole(LineView(own, last, 1, {&mine}), opens) &&
                   ReadsWhole(LineView(other, 0, 0, {&theirs}), nextOpens);
        };
        if (line.contains('\r')) {
            const std::array<QByteArray, 2> parts = JoinedLines(line);
            bordering = bordering || joinedReads(parts[0], parts[1]);
        } else
            for (qsizetype cut = 1; !bordering && cut < line.size(); ++cut)
                bordering = joinedReads(line.first(cut), line.sliced(cut));
        if (!bordering)
            return std::nullopt;
        const RecordReader reader(own, blocks_.teams);
        const auto kind = reader.Record(opens ? 1 : 0, own.size());
        if (!kind)
            return std::nullopt;
        TDamagedRecord record = ValuesOf(kind->first, LineView(own, last, 1, {nullptr}), opens);
        const std::size_t firstTeam = (opens ? 1 : 0) + 2;
        for (std::size_t side = 0; side < 2 && firstTeam + side < last; ++side)
            record.sidesAsRead[side] = *own[firstTeam + side];
        record.slot = std::size_t(slot);
        record.resume = first;
        return record;
    }

    // The records when slot `slot`, from line `from`, is the damaged one.
    // Its lines read as a sound record up to `soundEnd`, when not 0: it is
    // no damaged record there.
    std::optional<TRecordsFound> AroundSlot(std::size_t from, std::size_t soundEnd, int slot,
                                            const TSlotCount& before, int damages) {
        const bool opensMatchday = slot % blocks_.slotsPerDay == 0;
        const std::size_t last = std::min(blocks_.lines.size(), from + longestRecord + 2);
        for (std::size_t line = from + 1; line <= last; ++line) {
            if (line == soundEnd)
                continue;
            // The record ends before line `line`, or inside it when its line
            // end joined it to the next record.
            if (ReadsOn(sound_.Run(line, slot + 1)))
                if (const auto reading =
                        ReadDamagedRecord(blocks_, from, line, opensMatchday, false))
                    if (std::optional<TRecordsFound> rest =
                            Find(line, slot + 1, damages - 1, false))
                        return Joined(*reading, slot, line, before, std::move(*rest));
            if (line < blocks_.lines.size() && blocks_.lines[line].contains('\r'))
                if (std::optional<TRecordsFound> found =
                        AroundJoin(from, slot, line, before, damages))
                    return found;
        }
        return std::nullopt;
    }

    // The same when the record's line end joined its last line, `line`, to
    // the first line of the next slot.
    std::optional<TRecordsFound> AroundJoin(std::size_t from, int slot, std::size_t line,
                                            const TSlotCount& before, int damages) {
        const bool opensMatchday = slot % blocks_.slotsPerDay == 0;
        for (const SoundReader::AfterJoin& next : sound_.RunAfterJoin(line, slot + 1)) {
            const bool nextOpens = (slot + 1) % blocks_.slotsPerDay == 0;
            // The next slot's first line is joined to this one; the records
            // after it read as they would after any damage.
            if (!ReadsOn(next.rest))
                continue;
            const auto reading = ReadDamagedRecord(blocks_, from, line + 1, opensMatchday, true);
            if (!reading)
                continue;
            std::optional<TRecordsFound> rest = Find(next.after, slot + 2, damages - 1, false);
            if (!rest)
                continue;
            // Its first line is the text after the damaged line feed.
            std::vector<Line> view;
            for (std::size_t at = line; at < next.after; ++at)
                view.push_back(at == line ? nullptr : &blocks_.lines[at]);
            TDamagedRecord joined = DamagedValuesOf(next.kind, LineView(view), nextOpens);
            const std::size_t firstTeam = line + (nextOpens ? 1 : 0) + 2;
            for (std::size_t side = 0; side < 2 && firstTeam + side < next.after; ++side)
                joined.sidesAsRead[side] = blocks_.lines[firstTeam + side];
            rest->count += Counted(next.kind);
            rest->damaged.insert(rest->damaged.begin(),
                                 damagedSlot(joined, std::size_t(slot) + 1, next.after));
            return Joined(*reading, slot, line, before, std::move(*rest));
        }
        return std::nullopt;
    }

    // The records when the lines from line `from`, where slot `slot` would
    // start, repeat whole the game's record of the slot before, from line
    // `previous` (the date line of its matchday when it opens one): a record
    // written twice, which reads alike whichever copy is taken. The slot
    // then starts after the copy. A slot without game written twice passes
    // for other damage too well to be taken so, and loses nothing.
    std::optional<TRecordsFound> Repeated(std::size_t previous, std::size_t from, int slot,
                                          const TSlotCount& before, int damages) {
        const bool opensMatchday = (slot - 1) % blocks_.slotsPerDay == 0;
        const auto record = blocks_.lines.begin() + std::ptrdiff_t(previous);
        const auto copy = blocks_.lines.begin() + std::ptrdiff_t(from);
        const auto first = record + (opensMatchday ? 1 : 0);
        if (copy - first > blocks_.lines.end() - copy || !std::equal(first, copy, copy))
            return std::nullopt;
        std::vector<Line> lines;
        for (auto line = record; line != copy; ++line)
            lines.push_back(&*line);
        const auto kind =
            RecordReader(lines, blocks_.teams).Record(opensMatchday ? 1 : 0, lines.size());
        if (!kind || kind->first == Kind::NoGame)
            return std::nullopt;
        const std::size_t resume = from + std::size_t(copy - first);
        std::optional<TRecordsFound> rest = Find(resume, slot, damages - 1, false);
        if (!rest)
            return std::nullopt;
        return Joined(ValuesOf(kind->first, LineView(lines), opensMatchday), slot - 1, resume,
                      before, std::move(*rest));
    }

    // The last slot when the file ends inside its record, from line `from`:
    // a game when its flags read whole (a played one without its result),
    // with its teams and date where their lines read whole; the last line
    // past the flags may be cut itself.
    std::optional<TRecordsFound> CutShort(std::size_t from, std::size_t slot,
                                          const TSlotCount& before) const {
        std::vector<Line> lines;
        for (std::size_t at = from; at < blocks_.lines.size(); ++at)
            lines.push_back(&blocks_.lines[at]);
        if (lines.empty())
            return std::nullopt;
        const bool opensMatchday = slot % std::size_t(blocks_.slotsPerDay) == 0;
        const std::size_t first = opensMatchday ? 1 : 0;
        // A flag line is one character: a cut leaves it whole or takes it.
        if (lines.size() > first + 2)
            lines.back() = nullptr;
        const RecordReader reader(lines, blocks_.teams);
        if (opensMatchday && !reader.Date(0))
            return std::nullopt;
        const Value played = reader.Number(first, 0, 1), toPlay = reader.Number(first + 1, 0, 1);
        if (!played.known || !toPlay.known || *played.known == *toPlay.known)
            return std::nullopt;
        TDamagedRecord record;
        record.slot = slot;
        record.resume = blocks_.lines.size();
        record.kind = *played.known == 1 ? Kind::Played : Kind::ToPlay;
        record.opensMatchday = opensMatchday;
        if (opensMatchday && lines[0])
            record.date = *lines[0];
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t at = first + 2 + side;
            if (at >= lines.size())
                continue;
            const Value team = reader.Number(at, 1, blocks_.teams);
            if (!team.sound)
                return std::nullopt;
            record.teams[side] = team.known;
            record.sidesAsRead[side] = blocks_.lines[from + at];
        }
        if (const std::size_t date = first + 6;
            record.kind == Kind::Played && date < lines.size() && lines[date] && reader.Date(date))
            record.gameDate = *lines[date];
        TRecordsFound found{{record}, before};
        found.count += Counted(record.kind);
        return found;
    }

    static TRecordsFound Joined(const TDamagedRecord& record, int slot, std::size_t resume,
                                const TSlotCount& before, TRecordsFound rest) {
        rest.count += before;
        rest.count += Counted(record.kind);
        rest.damaged.insert(rest.damaged.begin(), damagedSlot(record, std::size_t(slot), resume));
        return rest;
    }

    const TMatchdayBlocks& blocks_;
    SoundReader sound_;
    // The starts from which Find found nothing, with the damages it had.
    std::unordered_set<std::uint64_t> failed_;
};

} // namespace

} // namespace leaguemanager205::records

namespace leaguemanager205 {

std::optional<TRecordsFound> FindRecordsAgain(const TMatchdayBlocks& blocks, std::size_t firstDay) {
    if (blocks.slotsPerDay < 1)
        return std::nullopt;
    return records::RecordFinder(blocks).Find(firstDay, 0, records::damagesFound, true);
}

std::optional<TRecordsFoundFrom> FindRecordsFrom(const TMatchdayBlocks& blocks, std::size_t from,
                                                 std::size_t to, int slot) {
    if (blocks.slotsPerDay < 1)
        return std::nullopt;
    records::RecordFinder finder(blocks);
    records::SoundReader sound(blocks);
    for (std::size_t line = from; line <= std::min(to, blocks.lines.size()); ++line) {
        // Two lines 0 inside a damaged record pass for a slot without game:
        // records found from there may be that record's lines read out of
        // step, the lost steps made up by further damage.
        if (records::OpensWithoutGame(sound.Run(line, slot), slot, blocks.slotsPerDay))
            continue;
        if (std::optional<TRecordsFound> found =
                finder.Find(line, slot, records::damagesFound, false))
            return TRecordsFoundFrom{line, std::move(*found)};
    }
    return std::nullopt;
}

} // namespace leaguemanager205
