// The search for the records of a damaged file after each damaged one.
#include "DamagedReadings.h"
#include "GameRecords.h"
#include "LeagueManagerText.h"
#include "SoundReading.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

namespace leaguemanager205::records {

namespace {

// Slot `slot` as the damaged record `record`, the next slot starting on
// line `resume`.
TDamagedRecord damagedSlot(TDamagedRecord record, std::size_t slot, std::size_t resume) {
    record.slot = slot;
    record.resume = resume;
    return record;
}

// Whether the records of `run` read consistently: to the end of the file,
// or over a whole matchday, its date line included.
bool readsOn(const SoundRun& run, int slotsPerDay) {
    return run.toEnd || run.starts.size() > std::size_t(slotsPerDay);
}

// The lines `from` to `to` of `blocks`.
std::vector<Line> linesOf(const TMatchdayBlocks& blocks, std::size_t from, std::size_t to) {
    std::vector<Line> lines;
    for (std::size_t at = from; at < to; ++at)
        lines.push_back(&blocks.lines[at]);
    return lines;
}

// The team lines of `record`, from line `firstTeam` of `blocks` but for
// those from line `end` on, as the file holds them.
void keepSidesAsRead(TDamagedRecord& record, const TMatchdayBlocks& blocks, std::size_t firstTeam,
                     std::size_t end) {
    for (std::size_t side = 0; side < 2 && firstTeam + side < end; ++side)
        record.sidesAsRead[side] = blocks.lines[firstTeam + side];
}

// Slot `slot`, read soundly from line `from` up to line `first`, where the
// damaged record that ends before line `to` starts, when that record's
// first line may have been swapped with this record's last line or joined
// to it (a record of each of them reads so): the record with its last line
// unknown, as whatever value that line gives may be the other record's.
std::optional<TDamagedRecord> borderingRecord(const TMatchdayBlocks& blocks, std::size_t from,
                                              std::size_t first, std::size_t to, int slot) {
    if (from >= first || first >= to)
        return std::nullopt;
    const std::vector<Line> own = linesOf(blocks, from, first), other = linesOf(blocks, first, to);
    const bool opens = slot % blocks.slotsPerDay == 0;
    const bool nextOpens = (slot + 1) % blocks.slotsPerDay == 0;
    // Whether lines read as a record, with the date line of its matchday
    // first when it opens one.
    const auto readsWhole = [&blocks](const LineView& lines, bool opensMatchday) {
        const RecordReader reader(lines, blocks.teams);
        return (!opensMatchday || reader.Date(0)) &&
               reader.Record(opensMatchday ? 1 : 0, lines.size()).has_value();
    };
    const std::size_t last = own.size() - 1;
    const QByteArray& line = *own[last];
    bool bordering = readsWhole(LineView(own, last, 1, {other[0]}), opens) &&
                     readsWhole(LineView(other, 0, 1, {own[last]}), nextOpens);
    const auto joinedReads = [&](const QByteArray& mine, const QByteArray& theirs) {
        return readsWhole(LineView(own, last, 1, {&mine}), opens) &&
               readsWhole(LineView(other, 0, 0, {&theirs}), nextOpens);
    };
    if (line.contains('\r')) {
        const std::array<QByteArray, 2> parts = JoinedLines(line);
        bordering = bordering || joinedReads(parts[0], parts[1]);
    } else
        for (qsizetype cut = 1; !bordering && cut < line.size(); ++cut)
            bordering = joinedReads(line.first(cut), line.sliced(cut));
    const auto kind = RecordReader(own, blocks.teams).Record(opens ? 1 : 0, own.size());
    if (!bordering || !kind)
        return std::nullopt;
    TDamagedRecord record = ValuesOf(kind->first, LineView(own, last, 1, {nullptr}), opens);
    keepSidesAsRead(record, blocks, from + (opens ? 1 : 0) + 2, from + last);
    return damagedSlot(record, std::size_t(slot), first);
}

// The lines from line `from`, where slot `slot` would start, up to line
// `resume`, when they repeat whole the game's record of the slot before,
// from line `previous` (the date line of its matchday when it opens one):
// a record written twice, which reads alike whichever copy is taken. A slot
// without game written twice passes for other damage too well to be taken
// so, and loses nothing.
std::optional<TDamagedRecord> repeatedRecord(const TMatchdayBlocks& blocks, std::size_t previous,
                                             std::size_t from, int slot, std::size_t resume) {
    const bool opensMatchday = (slot - 1) % blocks.slotsPerDay == 0;
    const std::size_t first = previous + (opensMatchday ? 1 : 0);
    const auto lineAt = [&blocks](std::size_t at) { return blocks.lines.begin() + qsizetype(at); };
    if (resume != from + (from - first) || resume > blocks.lines.size() ||
        !std::equal(lineAt(first), lineAt(from), lineAt(from)))
        return std::nullopt;
    const std::vector<Line> lines = linesOf(blocks, previous, from);
    const auto kind = RecordReader(lines, blocks.teams).Record(opensMatchday ? 1 : 0, lines.size());
    if (!kind || kind->first == Kind::NoGame)
        return std::nullopt;
    return damagedSlot(ValuesOf(kind->first, LineView(lines), opensMatchday), std::size_t(slot) - 1,
                       resume);
}

// The last slot, `slot`, when the file ends inside its record, from line
// `from`: a game when its flags read whole (a played one without its
// result), with its teams and date where their lines read whole; the last
// line past the flags may be cut itself.
std::optional<TDamagedRecord> cutShortRecord(const TMatchdayBlocks& blocks, std::size_t from,
                                             std::size_t slot) {
    std::vector<Line> lines = linesOf(blocks, from, blocks.lines.size());
    const bool opensMatchday = slot % std::size_t(blocks.slotsPerDay) == 0;
    const std::size_t first = opensMatchday ? 1 : 0;
    // A flag line is one character: a cut leaves it whole or takes it.
    if (lines.size() > first + 2)
        lines.back() = nullptr;
    const RecordReader reader(lines, blocks.teams);
    const Value played = reader.Number(first, 0, 1), toPlay = reader.Number(first + 1, 0, 1);
    if ((opensMatchday && !reader.Date(0)) || !played.known || !toPlay.known ||
        *played.known == *toPlay.known)
        return std::nullopt;
    TDamagedRecord record;
    record.kind = *played.known == 1 ? Kind::Played : Kind::ToPlay;
    record.opensMatchday = opensMatchday;
    if (opensMatchday && lines[0])
        record.date = *lines[0];
    for (std::size_t side = 0; side < 2 && first + 2 + side < lines.size(); ++side) {
        const Value team = reader.Number(first + 2 + side, 1, blocks.teams);
        if (!team.sound)
            return std::nullopt;
        record.teams[side] = team.known;
    }
    keepSidesAsRead(record, blocks, from + first + 2, blocks.lines.size());
    if (const std::size_t date = first + 6;
        record.kind == Kind::Played && date < lines.size() && lines[date] && reader.Date(date))
        record.gameDate = *lines[date];
    return damagedSlot(record, slot, blocks.lines.size());
}

// A damage found: its damaged records, the games and results from the start
// of the sound run before it to its end, and the line and slot where the
// sound records after it start.
struct Damage {
    TRecordsFound found;
    std::size_t resume;
    int slot;
};

// The records of a damaged file found again after each damage.
class RecordFinder {
public:
    explicit RecordFinder(const TMatchdayBlocks& blocks)
        : blocks_(blocks), sound_(blocks), lines_(LinesOf(blocks)) {
        quotedBefore_.push_back(0);
        for (const QByteArray& line : blocks.lines)
            quotedBefore_.push_back(quotedBefore_.back() + (QuotedLine(line) ? 1 : 0));
    }

    // The slots from line `line`, the start of slot `slot`, read soundly to
    // the end but for damaged records. After each one the sound records
    // start at the nearest place from where they run to the end of the file
    // or over a whole matchday at least, whatever damage came before.
    std::optional<TRecordsFound> Find(std::size_t line, int slot) {
        TRecordsFound found;
        for (;;) {
            const SoundRun run = sound_.Run(line, slot);
            if (run.toEnd) {
                if (!run.before.empty())
                    found.count += run.before.back();
                found.spansRead = spansRead_;
                return found;
            }
            std::optional<Damage> damage = Nearest(run, slot);
            if (!damage)
                return std::nullopt;
            found.count += damage->found.count;
            for (TDamagedRecord& record : damage->found.damaged)
                found.damaged.push_back(std::move(record));
            line = damage->resume;
            slot = damage->slot;
        }
    }

private:
    bool ReadsOn(const SoundRun& run) const { return readsOn(run, blocks_.slotsPerDay); }

    // Lines `from` to `to` read as one record, how they fit or what they
    // hold (see FitAsOneRecord, ReadDamagedRecord), each span counted.
    TRecordFit Fit(std::size_t from, std::size_t to, bool opens, bool joinedLast) const {
        ++spansRead_;
        return FitAsOneRecord(blocks_, from, to, opens, joinedLast);
    }
    std::optional<TDamagedRecord> Read(std::size_t from, std::size_t to, bool opens,
                                       bool joinedLast) {
        ++spansRead_;
        return ReadDamagedRecord(blocks_, from, to, opens, joinedLast);
    }

    // Whether lines `from` to `to` may be one record but for one damaged
    // line: they hold no more quoted lines than its two dates and that line.
    bool MayBeOneRecord(std::size_t from, std::size_t to, bool opensMatchday) const {
        return quotedBefore_[to] - quotedBefore_[from] <= (opensMatchday ? 3u : 2u);
    }

    // Whether slot `slot` may start on line `line`: the records from there
    // read as a file writes them up to the first played game's date line
    // (slots without game and games to play whole, then that game's flags,
    // teams, score and date), or to the end of the matchday blocks.
    bool StartsAt(std::size_t line, int slot) const {
        const RecordReader reader(lines_, blocks_.teams);
        // Two lines of numbers from `low` to `high` from line `at`.
        const auto numbers = [&](std::size_t at, long long low, long long high) {
            return reader.Number(at, low, high).known && reader.Number(at + 1, low, high).known;
        };
        for (std::size_t at = line;; ++slot) {
            const bool opens = slot % blocks_.slotsPerDay == 0;
            const bool allRead = blocks_.allSlots > 0 && slot >= blocks_.allSlots;
            if (at >= lines_.size())
                return opens && (blocks_.allSlots == 0 || allRead);
            if (allRead || (opens && !reader.Date(at++)) || !numbers(at, 0, 1))
                return false;
            const long long played = *reader.Number(at, 0, 1).known;
            const long long toPlay = *reader.Number(at + 1, 0, 1).known;
            at += 2;
            if (played + toPlay == 0)
                continue;
            if (played + toPlay > 1 || !numbers(at, 1, blocks_.teams))
                return false;
            at += 2;
            if (played == 1)
                return numbers(at, 0, goalLimit) && reader.Date(at + 2);
        }
    }

    // The lines the record of slot `slot`, from line `from`, may end before
    // as its readings (sound, or but for one damaged line) take it, of those
    // `where` takes, each with how they fit; nothing where a reading ends it
    // inside a line joined to the next.
    using End = std::pair<std::size_t, TRecordFit>;
    template <class Where>
    std::optional<std::vector<End>> Ends(std::size_t from, int slot, Where where) const {
        const bool opens = slot % blocks_.slotsPerDay == 0;
        const std::size_t last = std::min(blocks_.lines.size(), from + longestRecord + 2);
        std::vector<End> ends;
        for (std::size_t line = from + 1; line <= last && MayBeOneRecord(from, line, opens);
             ++line) {
            if (line < blocks_.lines.size() && blocks_.lines[line].contains('\r') &&
                MayBeOneRecord(from, line + 1, opens) &&
                Fit(from, line + 1, opens, true) != TRecordFit::none)
                return std::nullopt;
            if (!where(line))
                continue;
            if (const TRecordFit fit = Fit(from, line, opens, false); fit != TRecordFit::none)
                ends.push_back({line, fit});
        }
        return ends;
    }

    // Whether the record of slot `slot` reads from line `line`: soundly, or
    // as a damaged record whose readings, of the lines where the slot after
    // it may start, end it on one alone, each taking its first line where
    // the file holds it; or the matchday blocks end there after their last
    // slot.
    bool ReadsFrom(std::size_t line, int slot) const {
        const RecordReader reader(lines_, blocks_.teams);
        const bool opens = slot % blocks_.slotsPerDay == 0;
        if (line >= lines_.size() ||
            ((!opens || reader.Date(line)) && reader.Record(line + (opens ? 1 : 0), std::nullopt)))
            return StartsAt(line, slot);
        const auto ends =
            Ends(line, slot, [&](std::size_t end) { return StartsAt(end, slot + 1); });
        return ends && ends->size() == 1 && ends->front().second == TRecordFit::fromFirstLine;
    }

    // Where the damaged record of slot `slot`, from line `from`, ends when
    // its readings leave no doubt: of the lines they may end it before, one
    // alone is where the next slot may start, or, where none is and
    // `nextMayBeDamaged` (the next record damaged too), where the next
    // slot's record reads; every reading that ends it there takes its first
    // line where the file holds it, so that the record before keeps its
    // end; and the next slot's record reads from there (ReadsFrom). A line
    // lost, one too many or two joined cost that record alone, as a line
    // changed does.
    std::optional<std::size_t> CertainEnd(std::size_t from, int slot, bool nextMayBeDamaged) const {
        std::optional<std::vector<End>> ends =
            Ends(from, slot, [&](std::size_t line) { return StartsAt(line, slot + 1); });
        if (ends && ends->empty() && nextMayBeDamaged)
            ends = Ends(from, slot, [](std::size_t) { return true; });
        else if (ends && ends->size() > 1)
            return std::nullopt;
        if (ends)
            std::erase_if(*ends, [&](const End& end) { return !ReadsFrom(end.first, slot + 1); });
        if (!ends || ends->size() != 1 || ends->front().second != TRecordFit::fromFirstLine)
            return std::nullopt;
        return ends->front().first;
    }

    // The certain end (CertainEnd) of slot `slot`, from line `from`: the
    // slot where the reading stopped, or one read soundly to line
    // `soundEnd` where the next slot can neither start nor read, of whose
    // ends only those where the next slot may start are taken. Each is
    // worked out once, as the search from each line of FindRecordsFrom
    // meets the same damages again.
    std::optional<std::size_t> CertainEndOf(std::size_t from, int slot,
                                            std::optional<std::size_t> soundEnd) {
        const auto key = std::tuple(from, slot, soundEnd.has_value());
        if (const auto known = certainEnds_.find(key); known != certainEnds_.end())
            return known->second;
        const bool suspect =
            !soundEnd || (!StartsAt(*soundEnd, slot + 1) && !ReadsFrom(*soundEnd, slot + 1));
        return certainEnds_[key] =
                   suspect ? CertainEnd(from, slot, !soundEnd) : std::optional<std::size_t>();
    }

    // The damage that stopped `run`, from slot `slot`: in the slot where it
    // stopped, or in one shortly before it whose changed count took lines
    // of the records after it (a reading out of step meets a date line
    // within a matchday). The records after it start at the nearest line
    // that makes them read on, the earliest damaged slot first; or at the
    // end its readings leave no doubt about (CertainEnd), whatever damage
    // follows, for the slot where it stopped and for each slot before it
    // whose sound reading ended where the next slot can neither start nor
    // read: one damage costs its record alone, however near the next. A
    // record that lost a line (or two joined) may read soundly on into the
    // next record's first line, one with a line too many leave its last
    // line to the next record, and the records after it read out of step
    // up to where the reading stopped.
    std::optional<Damage> Nearest(const SoundRun& run, int slot) {
        const std::size_t soundSlots = run.starts.size() - 1;
        const std::size_t stopped = std::size_t(slot) + soundSlots;
        const auto cut = [&]() -> std::optional<Damage> {
            if (blocks_.allSlots == 0 || stopped + 1 != std::size_t(blocks_.allSlots))
                return std::nullopt;
            const auto record = cutShortRecord(blocks_, run.starts[soundSlots], stopped);
            if (!record)
                return std::nullopt;
            TRecordsFound found{{*record}, run.before[soundSlots]};
            found.count += Counted(record->kind);
            return Damage{found, blocks_.lines.size(), int(stopped) + 1};
        };
        // A file that ends just after the last slot's flags was cut there: a
        // game when they read as one, rather than a slot without game whose
        // flag changed, which fits those two lines as well.
        const std::size_t flagLines = stopped % std::size_t(blocks_.slotsPerDay) == 0 ? 3 : 2;
        if (blocks_.lines.size() - run.starts[soundSlots] <= flagLines)
            if (std::optional<Damage> damage = cut())
                return damage;
        const std::size_t window = std::size_t(blocks_.slotsPerDay) + 1;
        const std::size_t first = soundSlots > window ? soundSlots - window : 0;
        const std::size_t last =
            std::min(blocks_.lines.size(), run.starts[soundSlots] + longestRecord + 2);
        const auto endsAt = [&](std::size_t i, std::size_t line) {
            return CertainEndOf(run.starts[i], slot + int(i),
                                i < soundSlots ? std::optional(run.starts[i + 1]) : std::nullopt) ==
                   line;
        };
        for (std::size_t line = run.starts[first] + 1; line <= last; ++line)
            for (std::size_t i = first; i <= soundSlots && run.starts[i] < line; ++i)
                if (std::optional<Damage> damage = EndingAt(run, slot, i, line, endsAt))
                    return damage;
        return cut();
    }

    // Slot `i` of `run` (from slot `slot`) as a damaged record after which
    // the sound records start on line `line`: one but for one damaged line,
    // whose last line may have been joined to the next slot's first; or the
    // record of the slot before, written twice, its copy ending there. The
    // records after it read on, or `certain` tells that its readings end it
    // there.
    template <class Certain>
    std::optional<Damage> EndingAt(const SoundRun& run, int slot, std::size_t i, std::size_t line,
                                   Certain certain) {
        const int damaged = slot + int(i);
        const std::size_t from = run.starts[i];
        // Past the last slot, only the last record written twice is left.
        const bool pastLast = blocks_.allSlots > 0 && damaged >= blocks_.allSlots;
        // Where its lines read as a sound record it is no damaged one.
        const bool soundEnd = i + 1 < run.starts.size() && line == run.starts[i + 1];
        if (!pastLast && !soundEnd && line <= from + longestRecord + 2) {
            const bool opens = damaged % blocks_.slotsPerDay == 0;
            std::optional<Damage> found;
            // The record ends before line `line`, or inside it when its line
            // end joined it to the next record.
            if (MayBeOneRecord(from, line, opens) &&
                (ReadsOn(sound_.Run(line, damaged + 1)) || certain(i, line)))
                if (const auto reading = Read(from, line, opens, false))
                    found = Damage{{{damagedSlot(*reading, std::size_t(damaged), line)},
                                    Counted(reading->kind)},
                                   line,
                                   damaged + 1};
            if (!found && line < blocks_.lines.size() && blocks_.lines[line].contains('\r') &&
                MayBeOneRecord(from, line + 1, opens))
                found = AfterJoin(from, damaged, line);
            if (found) {
                found->found.count += run.before[i];
                if (const auto before =
                        i > 0 ? borderingRecord(blocks_, run.starts[i - 1], from, line, damaged - 1)
                              : std::nullopt)
                    found->found.damaged.insert(found->found.damaged.begin(), *before);
                return found;
            }
        }
        const auto repeated =
            i > 0 ? repeatedRecord(blocks_, run.starts[i - 1], from, damaged, line) : std::nullopt;
        if (!repeated || !ReadsOn(sound_.Run(line, damaged)))
            return std::nullopt;
        TRecordsFound found{{*repeated}, run.before[i - 1]};
        found.count += Counted(repeated->kind);
        return Damage{found, line, damaged};
    }

    // The same when the record's line end joined its last line, `line`, to
    // the first line of the next slot, whose record then reads from there.
    std::optional<Damage> AfterJoin(std::size_t from, int slot, std::size_t line) {
        const bool nextOpens = (slot + 1) % blocks_.slotsPerDay == 0;
        for (const SoundReader::AfterJoin& next : sound_.RunAfterJoin(line, slot + 1)) {
            // The records after it read as they would after any damage.
            if (!ReadsOn(next.rest))
                continue;
            const auto reading = Read(from, line + 1, slot % blocks_.slotsPerDay == 0, true);
            if (!reading)
                return std::nullopt;
            // Its first line is the text after the damaged line feed.
            std::vector<Line> view = linesOf(blocks_, line, next.after);
            view[0] = nullptr;
            TDamagedRecord joined = DamagedValuesOf(next.kind, LineView(view), nextOpens);
            keepSidesAsRead(joined, blocks_, line + (nextOpens ? 1 : 0) + 2, next.after);
            TRecordsFound found{{damagedSlot(*reading, std::size_t(slot), line),
                                 damagedSlot(joined, std::size_t(slot) + 1, next.after)},
                                Counted(reading->kind)};
            found.count += Counted(next.kind);
            return Damage{found, next.after, slot + 2};
        }
        return std::nullopt;
    }

    const TMatchdayBlocks& blocks_;
    SoundReader sound_;
    std::vector<Line> lines_;
    // The quoted lines before each line.
    std::vector<std::size_t> quotedBefore_;
    mutable std::size_t spansRead_ = 0;
    std::map<std::tuple<std::size_t, int, bool>, std::optional<std::size_t>> certainEnds_;
};

} // namespace

} // namespace leaguemanager205::records

namespace leaguemanager205 {

std::optional<TRecordsFound> FindRecordsAgain(const TMatchdayBlocks& blocks, std::size_t firstDay) {
    if (blocks.slotsPerDay < 1)
        return std::nullopt;
    return records::RecordFinder(blocks).Find(firstDay, 0);
}

std::optional<TRecordsFoundFrom> FindRecordsFrom(const TMatchdayBlocks& blocks, std::size_t from,
                                                 std::size_t to, int slot) {
    if (blocks.slotsPerDay < 1)
        return std::nullopt;
    records::RecordFinder finder(blocks);
    records::SoundReader sound(blocks);
    for (std::size_t line = from; line <= std::min(to, blocks.lines.size()); ++line) {
        // The records found read on from there. Two lines 0 inside a damaged
        // record pass for a slot without game: records found from there may
        // be that record's lines read out of step, the lost steps made up by
        // further damage.
        const records::SoundRun run = sound.Run(line, slot);
        if (!records::readsOn(run, blocks.slotsPerDay) ||
            records::OpensWithoutGame(run, slot, blocks.slotsPerDay))
            continue;
        if (std::optional<TRecordsFound> found = finder.Find(line, slot))
            return TRecordsFoundFrom{line, std::move(*found)};
    }
    return std::nullopt;
}

} // namespace leaguemanager205
