#include "GameRecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace leaguemanager205 {

namespace {

constexpr long long goalLimit = 127;
// The most lines a game's record takes: 18 of flags, teams, score, date,
// crowd and counts, then two for each of up to 4 × 127 scored goals and one
// for each of up to 6 × 127 own goals and cards.
constexpr std::size_t longestRecord = 18 + 2 * 4 * goalLimit + 6 * goalLimit;

// A line of a file, or nothing for a line that a damage changed, which
// passes for whatever a record holds there.
using Line = const QByteArray*;

enum class Kind { NoGame, ToPlay, Played };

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
    RecordReader(const std::vector<Line>& lines, int teams) : lines_(lines), teams_(teams) {}

    bool Date(std::size_t at) const {
        if (at >= lines_.size())
            return false;
        const Line line = lines_[at];
        return !line || (line->size() >= 2 && line->startsWith('"') && line->endsWith('"'));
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
        if (!Numbers(at, 2, 0, goalLimit) || !Date(at++) ||
            !Numbers(at, 1, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        // Scored goals take a player and a minute, own goals and cards a
        // minute; a changed count takes what the record's end leaves.
        long long details = 0, unknownLines = 0;
        bool unknownEven = true;
        for (int list = 0; list < 10; ++list) {
            const Value count = Number(at++, 0, goalLimit);
            if (!count.sound)
                return std::nullopt;
            const int lines = list < 4 ? 2 : 1;
            if (count.known)
                details += *count.known * lines;
            else {
                unknownLines += goalLimit * lines;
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
        if (!Numbers(at, details, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
            return std::nullopt;
        return at;
    }

private:
    Value Number(std::size_t at, long long low, long long high) const {
        if (at >= lines_.size())
            return {};
        const Line line = lines_[at];
        if (!line)
            return {true, std::nullopt};
        if (line->isEmpty() || *line != line->trimmed())
            return {};
        bool ok = false;
        const long long value = line->toLongLong(&ok);
        if (!ok || value < low || value > high)
            return {};
        return {true, value};
    }

    bool Numbers(std::size_t& at, long long count, long long low, long long high) const {
        for (long long i = 0; i < count; ++i)
            if (!Number(at++, low, high).sound)
                return false;
        return true;
    }

    const std::vector<Line>& lines_;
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
    std::vector<Line>& lines;
    std::size_t at;
    Line kept = nullptr;
};

// The matchday blocks from a line to the end of the file, read soundly.
class SoundReader {
public:
    explicit SoundReader(const TMatchdayBlocks& blocks) : blocks_(blocks) {
        for (const QByteArray& line : blocks.lines)
            lines_.push_back(&line);
    }

    // The blocks from line `line`, taken as the start of slot `slot` (0-based
    // over all matchdays; the date line for a matchday's first), to the end
    // of the file: their games and results, or nothing when they are not
    // sound or end elsewhere than after the last slot.
    std::optional<TSlotCount> CountToEnd(std::size_t line, int slot) {
        TSlotCount count;
        // A league of one team has no game slots.
        if (blocks_.slotsPerDay < 1)
            return count;
        const RecordReader reader(lines_, blocks_.teams);
        // The starts passed on the way, each one that fails too when this
        // one fails. Most starts fail at their first record: they are not
        // looked up.
        passed_.clear();
        for (;; ++slot) {
            const std::uint64_t start = (std::uint64_t(line) << 16) | std::uint64_t(slot);
            if (!passed_.empty() && unsound_.contains(start))
                break;
            passed_.push_back(start);
            if (slot % blocks_.slotsPerDay == 0) {
                const bool allRead = blocks_.allSlots > 0 && slot == blocks_.allSlots;
                if (line >= lines_.size() && (blocks_.allSlots == 0 || allRead))
                    return count;
                if (allRead || !reader.Date(line++))
                    break;
            }
            const auto record = reader.Record(line, std::nullopt);
            if (!record)
                break;
            count += counted(record->first);
            line = record->second;
        }
        if (passed_.size() > 1)
            unsound_.insert(passed_.begin(), passed_.end());
        return std::nullopt;
    }

    // The same when line `line` holds the end of the slot before, which a
    // damaged line end joined to it: its own first line is unknown.
    std::optional<TSlotCount> CountToEndAfterJoin(std::size_t line, int slot) {
        if (line >= lines_.size() || (blocks_.allSlots > 0 && slot == blocks_.allSlots) ||
            blocks_.slotsPerDay < 1)
            return std::nullopt;
        const JoinedLine joined(lines_, line);
        const RecordReader reader(lines_, blocks_.teams);
        // The unknown line is the date line of a matchday, or a record's flag.
        const std::size_t record = slot % blocks_.slotsPerDay == 0 ? line + 1 : line;
        for (const Kind kind : {Kind::NoGame, Kind::ToPlay, Kind::Played})
            if (const std::optional<std::size_t> after = reader.Body(kind, record, std::nullopt))
                if (std::optional<TSlotCount> rest = CountToEnd(*after, slot + 1)) {
                    *rest += counted(kind);
                    return rest;
                }
        return std::nullopt;
    }

private:
    const TMatchdayBlocks& blocks_;
    std::vector<Line> lines_;
    std::unordered_set<std::uint64_t> unsound_;
    std::vector<std::uint64_t> passed_;
};

// The record of a damaged slot, lines `from` to `to` of the file (with the
// date line of its matchday when it opens one): what it holds when it is a
// sound record but for one damaged line. That line was changed; or its line
// end was damaged, which joined it with the next one behind the carriage
// return that ends it (with `joinedLast`, the record's last line is joined
// to the next record's first); or, in a text, a letter became a line end
// and cut it in two.
std::optional<TSlotCount> damagedRecord(const TMatchdayBlocks& blocks, std::size_t from,
                                        std::size_t to, bool opensMatchday, bool joinedLast) {
    std::vector<Line> lines;
    for (std::size_t at = from; at < to; ++at)
        lines.push_back(&blocks.lines[at]);
    const auto held = [&](const std::vector<Line>& these) -> std::optional<TSlotCount> {
        const RecordReader reader(these, blocks.teams);
        if (opensMatchday && !reader.Date(0))
            return std::nullopt;
        const auto record = reader.Record(opensMatchday ? 1 : 0, these.size());
        return record ? std::optional(counted(record->first)) : std::nullopt;
    };
    if (joinedLast) {
        lines.back() = nullptr;
        return held(lines);
    }
    if (const std::optional<TSlotCount> sound = held(lines))
        return sound;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const QByteArray& line = *lines[at];
        std::vector<Line> changed = lines;
        changed[at] = nullptr;
        if (const std::optional<TSlotCount> count = held(changed))
            return count;
        if (line.contains('\r')) {
            std::vector<Line> joined = changed;
            joined.insert(joined.begin() + std::ptrdiff_t(at), nullptr);
            if (const std::optional<TSlotCount> count = held(joined))
                return count;
        }
        if (at + 1 < lines.size() && line.startsWith('"') && !line.endsWith('"') &&
            lines[at + 1]->endsWith('"') && !lines[at + 1]->startsWith('"')) {
            changed.erase(changed.begin() + std::ptrdiff_t(at) + 1);
            if (const std::optional<TSlotCount> count = held(changed))
                return count;
        }
    }
    return std::nullopt;
}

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

std::optional<TSlotCount> CountAroundDamage(const TMatchdayBlocks& blocks,
                                            const std::vector<TSlotRead>& read,
                                            std::size_t lastDamaged) {
    // The damaged slot is the first one whose lines, a record but for one
    // damaged line, are followed by sound records that run to the end: the
    // slots before it were read soundly. One after a slot read unsoundly
    // would leave a second damage uncounted.
    if (blocks.slotsPerDay < 1)
        return std::nullopt;
    SoundReader sound(blocks);
    for (std::size_t slot = 0; slot < read.size() && slot <= lastDamaged; ++slot) {
        const std::size_t from = read[slot].line;
        const bool opensMatchday = slot % std::size_t(blocks.slotsPerDay) == 0;
        const std::size_t last = std::min(blocks.lines.size(), from + longestRecord + 2);
        for (std::size_t line = from + 1; line <= last; ++line)
            // The record ends before line `line`, or inside it when its line
            // end joined it to the next record.
            for (const bool joined : {false, true}) {
                if (joined && (line == blocks.lines.size() || !blocks.lines[line].contains('\r')))
                    continue;
                const std::optional<TSlotCount> rest =
                    joined ? sound.CountToEndAfterJoin(line, int(slot) + 1)
                           : sound.CountToEnd(line, int(slot) + 1);
                if (!rest)
                    continue;
                const std::optional<TSlotCount> damaged =
                    damagedRecord(blocks, from, joined ? line + 1 : line, opensMatchday, joined);
                if (!damaged)
                    continue;
                TSlotCount count = read[slot].before;
                count += *damaged;
                count += *rest;
                return count;
            }
    }
    return std::nullopt;
}

std::optional<TSlotCount> CountSoundMatchdays(const TMatchdayBlocks& blocks, std::size_t firstDay) {
    SoundReader sound(blocks);
    if (const std::optional<TSlotCount> whole = sound.CountToEnd(firstDay, 0))
        return whole;
    // A line of the head joined to the next one: the date line of the first
    // matchday is a line earlier, or inside the joined line.
    if (firstDay == 0 || firstDay > blocks.lines.size())
        return std::nullopt;
    const std::size_t earlier = firstDay - 1;
    return blocks.lines[earlier].contains('\r') ? sound.CountToEndAfterJoin(earlier, 0)
                                                : sound.CountToEnd(earlier, 0);
}

} // namespace leaguemanager205
