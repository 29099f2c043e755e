#include "GameRecords.h"

#include "LeagueManagerText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace leaguemanager205 {

namespace {

constexpr long long goalLimit = 127;
// The player slots of a team file, which a scorer line names.
constexpr long long playerSlots = 35;
// The most lines a game's record takes: 18 of flags, teams, score, date,
// crowd and counts, then two for each of up to 4 × 127 scored goals and one
// for each of up to 6 × 127 own goals and cards.
constexpr std::size_t longestRecord = 18 + 2 * 4 * goalLimit + 6 * goalLimit;
// The damaged records a damaged file may hold for the records after them to
// be found again.
constexpr int damagesFound = 3;

// A line of a file, or nothing for a line that a damage changed, which
// passes for whatever a record holds there.
using Line = const QByteArray*;

using Kind = TRecordKind;

// The lines of a file as a reading takes them: its own, but for one edit
// that puts up to two lines in place of `removed` lines from line `at` (a
// changed line made unknown, a line lost, a line too many, a joined line
// split in two), without copying them.
class LineView {
public:
    LineView(const std::vector<Line>& lines) : lines_(&lines) {}
    LineView(const std::vector<Line>& lines, std::size_t at, std::size_t removed,
             std::initializer_list<Line> put)
        : lines_(&lines), at_(at), removed_(removed), count_(put.size()) {
        std::copy(put.begin(), put.end(), put_.begin());
    }
    std::size_t size() const { return lines_->size() - removed_ + count_; }
    Line operator[](std::size_t at) const {
        if (at < at_)
            return (*lines_)[at];
        if (at < at_ + count_)
            return put_[at - at_];
        return (*lines_)[at - count_ + removed_];
    }

private:
    const std::vector<Line>* lines_;
    std::size_t at_ = 0;
    std::size_t removed_ = 0;
    std::size_t count_ = 0;
    std::array<Line, 2> put_{};
};

// Whether a character is one that QByteArray::trimmed takes off.
bool whiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A value read from a line: unsound, unknown (a changed line) or known.
struct Value {
    bool sound = false;
    std::optional<long long> known;
};

// Game records as a sound file holds them, and nothing else: flags of 0
// and 1, team numbers of the league, numbers without anything around them,
// dates between quotation marks.
class RecordReader {
public:
    RecordReader(LineView lines, int teams) : lines_(lines), teams_(teams) {}

    bool Date(std::size_t at) const {
        if (at >= lines_.size())
            return false;
        const Line line = lines_[at];
        return !line || QuotedLine(*line);
    }

    // The record from line `from` and the line after it; one that ends at
    // `end` when it is given, which a changed line among its counts needs.
    std::optional<std::pair<Kind, std::size_t>> Record(std::size_t from,
                                                       std::optional<std::size_t> end) const {
        for (const Kind kind : {Kind::NoGame, Kind::ToPlay, Kind::Played}) {
            const std::optional<std::size_t> after = Body(kind, from, end);
            if (after && (!end || *after == *end))
                return std::pair{kind, *after};
        }
        return std::nullopt;
    }

    // A record of kind `kind` from line `at`, and the line after it.
    std::optional<std::size_t> Body(Kind kind, std::size_t at,
                                    std::optional<std::size_t> end) const {
        const std::array<long long, 2> flags = {kind == Kind::Played, kind == Kind::ToPlay};
        for (const long long flag : flags) {
            const Value value = Number(at++, 0, 1);
            if (!value.sound || (value.known && *value.known != flag))
                return std::nullopt;
        }
        if (kind == Kind::NoGame)
            return at;
        if (!Numbers(at, 2, 1, teams_))
            return std::nullopt;
        if (kind == Kind::ToPlay)
            return at;
        const std::array<Value, 2> score = {Number(at, 0, goalLimit), Number(at + 1, 0, goalLimit)};
        at += 2;
        if (!score[0].sound || !score[1].sound || !Date(at++) ||
            !Numbers(at, 1, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        // Scored goals take a player and a minute, own goals and cards a
        // minute; a changed count takes what the record's end leaves, a
        // count of goals no more than its side's score leaves.
        std::array<Value, 10> counts;
        for (Value& count : counts)
            if (!(count = Number(at++, 0, goalLimit)).sound)
                return std::nullopt;
        // Ordinary, penalty and own goals of each side, lists 0 to 5 by turns.
        // A side with more goals counted than its score gives is no record
        // a file writes.
        std::array<long long, 2> goalsLeft = {goalLimit, goalLimit};
        for (std::size_t side = 0; side < 2; ++side)
            if (score[side].known) {
                goalsLeft[side] = *score[side].known;
                for (std::size_t list = side; list < 6; list += 2)
                    goalsLeft[side] -= counts[list].known.value_or(0);
                if (goalsLeft[side] < 0)
                    return std::nullopt;
            }
        long long details = 0, unknownLines = 0;
        bool unknownEven = true;
        for (std::size_t list = 0; list < counts.size(); ++list) {
            const int lines = list < 4 ? 2 : 1;
            if (counts[list].known)
                details += *counts[list].known * lines;
            else {
                unknownLines += std::max(0LL, list < 6 ? goalsLeft[list % 2] : goalLimit) * lines;
                unknownEven = unknownEven && lines == 2;
            }
        }
        if (unknownLines > 0) {
            if (!end || *end < at + std::size_t(details))
                return std::nullopt;
            const long long left = (long long)(*end - at) - details;
            if (left > unknownLines || (unknownEven && left % 2 != 0))
                return std::nullopt;
            details += left;
        }
        // A record that must end elsewhere is none, whatever its details.
        if (end && at + std::size_t(details) != *end)
            return std::nullopt;
        if (!Scorers(at, counts))
            return std::nullopt;
        if (!Numbers(at, details, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
            return std::nullopt;
        return at;
    }

    Value Number(std::size_t at, long long low, long long high) const {
        if (at >= lines_.size())
            return {};
        const Line line = lines_[at];
        if (!line)
            return {true, std::nullopt};
        if (line->isEmpty() || whiteSpace(line->front()) || whiteSpace(line->back()))
            return {};
        bool ok = false;
        const long long value = line->toLongLong(&ok);
        if (!ok || value < low || value > high)
            return {};
        return {true, value};
    }

private:
    // Whether each scorer line of the details from line `at` names a player
    // slot of a team file, as far as the counts before it are known.
    bool Scorers(std::size_t at, const std::array<Value, 10>& counts) const {
        for (std::size_t list = 0; list < 4; ++list) {
            if (!counts[list].known)
                return true;
            for (long long goal = 0; goal < *counts[list].known; ++goal, at += 2)
                if (!Number(at, 1, playerSlots).sound)
                    return false;
        }
        return true;
    }

    bool Numbers(std::size_t& at, long long count, long long low, long long high) const {
        for (long long i = 0; i < count; ++i)
            if (!Number(at++, low, high).sound)
                return false;
        return true;
    }

    LineView lines_;
    int teams_;
};

TSlotCount counted(Kind kind) {
    return {kind != Kind::NoGame, kind == Kind::Played};
}

// A line of a list taken as unknown while the object lives.
struct JoinedLine {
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

// The slots read soundly from a start: the line each one starts on and the
// games and results before it, the last one where the reading stopped
// unless it ran to the end of the file.
struct SoundRun {
    std::vector<std::size_t> starts;
    std::vector<TSlotCount> before;
    bool toEnd = false;
};

// The matchday blocks from a line on, read soundly as far as they go.
class SoundReader {
public:
    explicit SoundReader(const TMatchdayBlocks& blocks) : blocks_(blocks) {
        for (const QByteArray& line : blocks.lines)
            lines_.push_back(&line);
    }

    // The slots from line `line`, taken as the start of slot `slot` (0-based
    // over all matchdays; the date line for a matchday's first), as far as
    // they read as sound records; to the end when they end after the last
    // slot (after a whole matchday when the file gives no number of slots).
    SoundRun Run(std::size_t line, int slot) {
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
            count += counted(record->first);
            line = record->second;
        }
        if (passed.size() > 1)
            Keep(passed, run);
        return run;
    }

    // The same when line `line` holds the end of the slot before, which a
    // damaged line end joined to it: its own first line is unknown. Slot
    // `slot` then holds the record of kind `kind` to line `after`.
    struct AfterJoin {
        Kind kind;
        std::size_t after;
        SoundRun rest;
    };
    std::vector<AfterJoin> RunAfterJoin(std::size_t line, int slot) {
        std::vector<AfterJoin> runs;
        if (line >= lines_.size() || (blocks_.allSlots > 0 && slot == blocks_.allSlots) ||
            blocks_.slotsPerDay < 1)
            return runs;
        const JoinedLine joined(lines_, line);
        const RecordReader reader(lines_, blocks_.teams);
        // The unknown line is the date line of a matchday, or a record's flag.
        const std::size_t record = slot % blocks_.slotsPerDay == 0 ? line + 1 : line;
        for (const Kind kind : {Kind::NoGame, Kind::ToPlay, Kind::Played})
            if (const std::optional<std::size_t> after = reader.Body(kind, record, std::nullopt))
                runs.push_back({kind, *after, Run(*after, slot + 1)});
        return runs;
    }

private:
    // A run kept: passing start `at` of it, the slots from there on.
    struct Kept {
        std::shared_ptr<const SoundRun> run;
        std::size_t at;
    };

    void Keep(const std::vector<std::uint64_t>& passed, const SoundRun& run) {
        const auto shared = std::make_shared<const SoundRun>(run);
        for (std::size_t i = 0; i < passed.size(); ++i)
            known_.emplace(passed[i], Kept{shared, i});
    }

    static void Append(SoundRun& run, const TSlotCount& count, const Kept& kept) {
        const SoundRun& tail = *kept.run;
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

    const TMatchdayBlocks& blocks_;
    std::vector<Line> lines_;
    std::unordered_map<std::uint64_t, Kept> known_;
};

// A number line of a reading of a record, nothing where the reading takes
// it as damaged; the grammar read every other one as a number.
std::optional<long long> numberOf(Line line) {
    return line ? std::optional(line->toLongLong()) : std::nullopt;
}

// The values of a record of kind `kind` as one reading lays out its lines
// `view` (with the date line of its matchday first when it opens one),
// nothing for a line the reading takes as damaged. The one count such a line
// leaves unknown takes the lines the other counts leave, as the grammar
// read it; with more, the goals are unknown.
TDamagedRecord valuesOf(Kind kind, const LineView& view, bool opensMatchday) {
    TDamagedRecord record;
    record.kind = kind;
    record.opensMatchday = opensMatchday;
    std::size_t at = 0;
    if (opensMatchday && view[at++])
        record.date = *view[0];
    at += 2;
    if (kind == Kind::NoGame)
        return record;
    for (std::optional<long long>& team : record.teams)
        team = numberOf(view[at++]);
    if (kind == Kind::ToPlay)
        return record;
    for (std::optional<long long>& goals : record.score)
        goals = numberOf(view[at++]);
    if (view[at++])
        record.gameDate = *view[at - 1];
    record.crowd = numberOf(view[at++]);
    std::array<std::optional<long long>, 10> counts;
    std::vector<std::size_t> unknown;
    long long lines = 0;
    for (std::size_t list = 0; list < counts.size(); ++list)
        if ((counts[list] = numberOf(view[at++])))
            lines += *counts[list] * (list < 4 ? 2 : 1);
        else
            unknown.push_back(list);
    if (unknown.size() == 1)
        counts[unknown[0]] = ((long long)(view.size() - at) - lines) / (unknown[0] < 4 ? 2 : 1);
    for (std::size_t list = 0; list < record.goals.size(); ++list) {
        if (unknown.size() > 1) {
            record.goals[list].more = true;
            continue;
        }
        for (long long goal = 0; goal < *counts[list]; ++goal, at += 2)
            record.goals[list].goals.push_back({numberOf(view[at]), numberOf(view[at + 1])});
    }
    return record;
}

// A value two readings give: kept where both give it alike.
template <class T> void keepAlike(std::optional<T>& value, const std::optional<T>& other) {
    if (value != other)
        value.reset();
}

// `record` keeps of each value what the reading `other` gives alike; false
// when they are not records of one kind.
bool keepAlike(TDamagedRecord& record, const TDamagedRecord& other) {
    if (record.kind != other.kind)
        return false;
    keepAlike(record.date, other.date);
    for (std::size_t side = 0; side < 2; ++side) {
        keepAlike(record.teams[side], other.teams[side]);
        keepAlike(record.score[side], other.score[side]);
    }
    keepAlike(record.gameDate, other.gameDate);
    keepAlike(record.crowd, other.crowd);
    for (std::size_t list = 0; list < record.goals.size(); ++list) {
        TGoalList& goals = record.goals[list];
        const TGoalList& others = other.goals[list];
        goals.more = goals.more || others.more || goals.goals.size() != others.goals.size();
        goals.goals.resize(std::min(goals.goals.size(), others.goals.size()));
        for (std::size_t goal = 0; goal < goals.goals.size(); ++goal) {
            keepAlike(goals.goals[goal].player, others.goals[goal].player);
            keepAlike(goals.goals[goal].minute, others.goals[goal].minute);
        }
    }
    return true;
}

// The record of a damaged slot, lines `from` to `to` of the file (with the
// date line of its matchday when it opens one): what it holds when it is a
// sound record but for one damaged line. That line was changed; or its line
// end was damaged, which joined it with the next one behind the carriage
// return that ends it, both read again where they read so (with
// `joinedLast`, the record's last line is joined to the next record's
// first); or, in a text, a letter became a line end and cut it in two; or
// it was lost, nothing standing where it stood; or it is a line too many.
// Of each value, what every reading that fits gives alike; nothing when the
// readings disagree on the kind of record.
std::optional<TDamagedRecord> damagedRecord(const TMatchdayBlocks& blocks, std::size_t from,
                                            std::size_t to, bool opensMatchday, bool joinedLast) {
    std::vector<Line> lines;
    // The lines a damaged line end joined, each split in two.
    std::vector<std::array<QByteArray, 2>> joins(to - from);
    for (std::size_t at = from; at < to; ++at) {
        lines.push_back(&blocks.lines[at]);
        if (blocks.lines[at].contains('\r'))
            joins[at - from] = JoinedLines(blocks.lines[at]);
    }
    const auto held = [&](const LineView& these) -> std::optional<Kind> {
        const RecordReader reader(these, blocks.teams);
        if (opensMatchday && !reader.Date(0))
            return std::nullopt;
        const auto record = reader.Record(opensMatchday ? 1 : 0, these.size());
        return record ? std::optional(record->first) : std::nullopt;
    };
    std::optional<TDamagedRecord> record;
    bool agreed = true;
    const auto take = [&](const LineView& view) {
        const std::optional<Kind> kind = held(view);
        if (!kind)
            return false;
        const TDamagedRecord values = valuesOf(*kind, view, opensMatchday);
        if (!record)
            record = values;
        else
            agreed = keepAlike(*record, values) && agreed;
        return true;
    };
    const std::size_t count = lines.size();
    if (joinedLast) {
        if (!take(LineView(lines, count - 1, 1, {&joins.back()[0]})))
            take(LineView(lines, count - 1, 1, {nullptr}));
    } else if (held(lines)) {
        // A sound record is no damaged one.
        return std::nullopt;
    } else
        for (std::size_t at = 0; at <= count; ++at) {
            // Nothing stands where a line was lost.
            take(LineView(lines, at, 0, {nullptr}));
            if (at == count)
                break;
            take(LineView(lines, at, 1, {}));
            take(LineView(lines, at, 1, {nullptr}));
            const QByteArray& line = *lines[at];
            if (line.contains('\r') &&
                !take(LineView(lines, at, 1, {&joins[at][0], &joins[at][1]})))
                take(LineView(lines, at, 1, {nullptr, nullptr}));
            if (at + 1 < count && line.startsWith('"') && !line.endsWith('"') &&
                lines[at + 1]->endsWith('"') && !lines[at + 1]->startsWith('"'))
                take(LineView(lines, at, 2, {nullptr}));
        }
    if (!record || !agreed)
        return std::nullopt;
    // The team lines as the file holds them, where a reading that takes no
    // line as lost or too many reads them.
    const std::size_t firstTeam = (opensMatchday ? 1 : 0) + 2;
    for (std::size_t side = 0; side < 2; ++side)
        if (firstTeam + side < lines.size())
            record->sidesAsRead[side] = *lines[firstTeam + side];
    return record;
}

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
                        AroundSlot(run.starts[i], soundEnd, damaged, run.before[i], damages))
                    return found;
            if (i > 0)
                if (std::optional<TRecordsFound> found = Repeated(
                        run.starts[i - 1], run.starts[i], damaged, run.before[i - 1], damages))
                    return found;
            if (pastLast)
                break;
        }
        if (const std::size_t last = slot + soundSlots;
            blocks_.allSlots > 0 && last + 1 == std::size_t(blocks_.allSlots))
            if (std::optional<TRecordsFound> cut =
                    CutShort(run.starts[soundSlots], last, run.before[soundSlots]))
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
                if (const auto reading = damagedRecord(blocks_, from, line, opensMatchday, false))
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
            const auto reading = damagedRecord(blocks_, from, line + 1, opensMatchday, true);
            if (!reading)
                continue;
            std::optional<TRecordsFound> rest = Find(next.after, slot + 2, damages - 1, false);
            if (!rest)
                continue;
            // Its first line is the text after the damaged line feed.
            std::vector<Line> view;
            for (std::size_t at = line; at < next.after; ++at)
                view.push_back(at == line ? nullptr : &blocks_.lines[at]);
            TDamagedRecord joined = valuesOf(next.kind, LineView(view), nextOpens);
            const std::size_t firstTeam = line + (nextOpens ? 1 : 0) + 2;
            for (std::size_t side = 0; side < 2 && firstTeam + side < next.after; ++side)
                joined.sidesAsRead[side] = blocks_.lines[firstTeam + side];
            rest->count += counted(next.kind);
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
        return Joined(valuesOf(kind->first, LineView(lines), opensMatchday), slot - 1, resume,
                      before, std::move(*rest));
    }

    // The last slot when the file ends inside its record, from line `from`:
    // a game when its flags read whole (a played one without its result),
    // with its teams and date where their lines read whole; the last line
    // may be cut itself.
    std::optional<TRecordsFound> CutShort(std::size_t from, std::size_t slot,
                                          const TSlotCount& before) const {
        std::vector<Line> lines;
        for (std::size_t at = from; at < blocks_.lines.size(); ++at)
            lines.push_back(&blocks_.lines[at]);
        if (lines.empty())
            return std::nullopt;
        lines.back() = nullptr;
        const bool opensMatchday = slot % std::size_t(blocks_.slotsPerDay) == 0;
        const RecordReader reader(lines, blocks_.teams);
        const std::size_t first = opensMatchday ? 1 : 0;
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
        found.count += counted(record.kind);
        return found;
    }

    static TRecordsFound Joined(const TDamagedRecord& record, int slot, std::size_t resume,
                                const TSlotCount& before, TRecordsFound rest) {
        rest.count += before;
        rest.count += counted(record.kind);
        rest.damaged.insert(rest.damaged.begin(), damagedSlot(record, std::size_t(slot), resume));
        return rest;
    }

    const TMatchdayBlocks& blocks_;
    SoundReader sound_;
    // The starts from which Find found nothing, with the damages it had.
    std::unordered_set<std::uint64_t> failed_;
};

} // namespace

std::size_t FirstUnsoundSlot(const TMatchdayBlocks& blocks, const std::vector<TSlotRead>& read) {
    if (blocks.slotsPerDay < 1 || read.empty())
        return 0;
    std::vector<Line> lines;
    for (const QByteArray& line : blocks.lines)
        lines.push_back(&line);
    const RecordReader reader(lines, blocks.teams);
    for (std::size_t slot = 0; slot + 1 < read.size(); ++slot) {
        std::size_t from = read[slot].line;
        if (slot % std::size_t(blocks.slotsPerDay) == 0 && !reader.Date(from++))
            return slot;
        if (!reader.Record(from, read[slot + 1].line))
            return slot;
    }
    return read.size() - 1;
}

std::optional<TRecordsFound> FindRecordsAgain(const TMatchdayBlocks& blocks, std::size_t firstDay) {
    if (blocks.slotsPerDay < 1)
        return std::nullopt;
    return RecordFinder(blocks).Find(firstDay, 0, damagesFound, true);
}

std::optional<TSoundMatchdays> CountSoundMatchdays(const TMatchdayBlocks& blocks,
                                                   std::size_t firstDay) {
    const SoundRun whole = SoundReader(blocks).Run(firstDay, 0);
    if (!whole.toEnd)
        return std::nullopt;
    // A league of one team has no game slots.
    if (whole.starts.empty())
        return TSoundMatchdays{};
    return TSoundMatchdays{whole.before.back(),
                           int((whole.starts.size() - 1) / std::size_t(blocks.slotsPerDay))};
}

} // namespace leaguemanager205
