/*
 * Reads matchday slots forward from a line and slot: at each matchday's first slot `RecordReader`
 * reads a date line, then one record per slot, adding its games and results to a running count.
 * Each start reached is keyed by line and slot in `known_`, so a later run that meets a kept start
 * joins the kept tail instead of reading it again. `RunAfterJoin` marks one line unknown, tries
 * each record kind's body there, and continues with `Run` after it.
 */
#include "SoundReading.h"

namespace leaguemanager205::records {

namespace {

// A line of a list taken as unknown while the object lives.
struct JoinedLine {
    // Swaps a null `Line` into place and swaps the original back in the destructor, so the line
    // reads as unknown only while this object lives; an index past the end is left alone.
    JoinedLine(std::vector<Line>& lines, std::size_t at) : lines(lines), at(at) {
        if (at < lines.size())
            std::swap(kept, lines[at]);
    }
    ~JoinedLine() {
        if (at < lines.size())
            std::swap(kept, lines[at]);
    }
    JoinedLine(const JoinedLine&) = delete;
    JoinedLine& operator=(const JoinedLine&) = delete;
    std::vector<Line>& lines;
    std::size_t at;
    Line kept = nullptr;
};

} // namespace

SoundReader::SoundReader(const TMatchdayBlocks& blocks)
    : blocks_(blocks), lines_(LinesOf(blocks)) {}

SoundRun SoundReader::Run(std::size_t line, int slot) {
    SoundRun run;
    // A league of one team has no game slots.
    if (blocks_.slotsPerDay < 1) {
        run.toEnd = true;
        return run;
    }
    const RecordReader reader(lines_, blocks_.teams);
    TSlotCount count;
    // The starts passed on the way share the end of this run. Most runs
    // stop at their first record: they are not kept.
    std::vector<std::uint64_t> passed;
    for (;; ++slot) {
        const std::uint64_t start = (std::uint64_t(line) << 16) | std::uint64_t(slot);
        if (const auto known = known_.find(start); known != known_.end()) {
            Append(run, count, known->second);
            break;
        }
        passed.push_back(start);
        run.starts.push_back(line);
        run.before.push_back(count);
        std::size_t from = line;
        if (slot % blocks_.slotsPerDay == 0) {
            // Reaching the slot count stops the run; it counts as reaching the end only when no
            // lines remain.
            const bool allRead = blocks_.allSlots > 0 && slot == blocks_.allSlots;
            if (from >= lines_.size() && (blocks_.allSlots == 0 || allRead)) {
                run.toEnd = true;
                break;
            }
            if (allRead || !reader.Date(from++))
                break;
        }
        const auto record = reader.Record(from, std::nullopt);
        if (!record)
            break;
        count += Counted(record->first);
        line = record->second;
    }
    if (passed.size() > 1)
        Keep(passed, run);
    return run;
}

std::vector<SoundReader::AfterJoin> SoundReader::RunAfterJoin(std::size_t line, int slot) {
    std::vector<AfterJoin> runs;
    if (line >= lines_.size() || (blocks_.allSlots > 0 && slot == blocks_.allSlots) ||
        blocks_.slotsPerDay < 1)
        return runs;
    // The line is restored at return, after the `Run` calls below have read with it unknown.
    const JoinedLine joined(lines_, line);
    const RecordReader reader(lines_, blocks_.teams);
    // The unknown line is the date line of a matchday, or a record's flag.
    const std::size_t record = slot % blocks_.slotsPerDay == 0 ? line + 1 : line;
    for (const Kind kind : {Kind::NoGame, Kind::ToPlay, Kind::Played})
        if (const std::optional<std::size_t> after = reader.Body(kind, record, std::nullopt))
            runs.push_back({kind, *after, Run(*after, slot + 1)});
    return runs;
}

void SoundReader::Keep(const std::vector<std::uint64_t>& passed, const SoundRun& run) {
    // One shared copy serves every passed start, each keeping its own index into it.
    const auto shared = std::make_shared<const SoundRun>(run);
    for (std::size_t i = 0; i < passed.size(); ++i)
        known_.emplace(passed[i], Kept{shared, i});
}

void SoundReader::Append(SoundRun& run, const TSlotCount& count, const Kept& kept) {
    const SoundRun& tail = *kept.run;
    // Counts in the kept tail are rebased onto this run: with `base.games` 4,
    // `tail.before[i].games` 6 and `count.games` 1, the appended entry has 3 games.
    const TSlotCount base = tail.before[kept.at];
    for (std::size_t i = kept.at; i < tail.starts.size(); ++i) {
        run.starts.push_back(tail.starts[i]);
        TSlotCount before = count;
        before.games += tail.before[i].games - base.games;
        before.results += tail.before[i].results - base.results;
        run.before.push_back(before);
    }
    run.toEnd = tail.toEnd;
}

} // namespace leaguemanager205::records
