#include "DamagedReadings.h"

#include "LeagueManagerText.h"

#include <algorithm>
#include <vector>

namespace leaguemanager205::records {

namespace {

// A number line of a reading of a record, nothing where the reading takes
// it as damaged; the grammar read every other one as a number.
std::optional<long long> numberOf(Line line) {
    return line ? std::optional(line->toLongLong()) : std::nullopt;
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

// The lines from a played record's home goals to its first count (the
// score, the date and the crowd), and to its first detail line.
constexpr std::size_t firstCount = 4;
constexpr std::size_t scoreToDetails = firstCount + 10;

// The line of a played record's home goals, after its two flags and two
// team lines, and its matchday's date line where it opens one.
std::size_t scoreLine(bool opensMatchday) {
    return (opensMatchday ? 1 : 0) + 4;
}

// The ten counts of a played record, from line `at` of a reading of it:
// ordinary and penalty goals of each side, own goals, then cards. The one
// count a damaged line leaves unknown takes the lines the others leave, as
// the grammar read it; with more, they stay unknown.
using Counts = std::array<std::optional<long long>, 10>;
Counts countsOf(const LineView& view, std::size_t at) {
    Counts counts;
    std::vector<std::size_t> unknown;
    long long lines = 0;
    for (std::size_t list = 0; list < counts.size(); ++list)
        if ((counts[list] = numberOf(view[at + list])))
            lines += *counts[list] * (list < 4 ? 2 : 1);
        else
            unknown.push_back(list);
    const long long left = (long long)view.size() - (long long)(at + counts.size()) - lines;
    if (unknown.size() == 1)
        counts[unknown[0]] = left / (unknown[0] < 4 ? 2 : 1);
    return counts;
}

// Whether the goals the counts of the played record `record` list, as the
// reading `view` lays it out, make up its score, each side's own goals
// counted under the side they score for or, alike for both sides, under
// their scorer's.
bool goalsMakeScore(const TDamagedRecord& record, const LineView& view) {
    const auto& score = record.score;
    if (record.kind != Kind::Played || !score[0] || !score[1])
        return false;
    const Counts counts = countsOf(view, scoreLine(record.opensMatchday) + firstCount);
    if (std::count(counts.begin(), counts.begin() + 6, std::nullopt) > 0)
        return false;
    const auto made = [&](std::size_t side, std::size_t ownGoals) {
        return *counts[side] + *counts[side + 2] + *counts[ownGoals] == *score[side];
    };
    return (made(0, 4) && made(1, 5)) || (made(0, 5) && made(1, 4));
}

// Of a played game's record that holds a damaged line, what no other line
// checks left out: a second line changed unseen, a number made another,
// may have given its crowd, scorers and minutes, and its score unless
// `scoreMadeUp`, the goals its counts list making it up. The number of its
// goals stays.
void leaveOutUnchecked(TDamagedRecord& record, bool scoreMadeUp) {
    if (record.kind != Kind::Played)
        return;
    record.crowd.reset();
    for (TGoalList& list : record.goals)
        for (TGoalRead& goal : list.goals)
            goal = TGoalRead();
    if (!scoreMadeUp)
        record.score = {};
}

// The lines `from` to `to` of `blocks` as the readings of a damaged record
// take them: each line, and each that a damaged line end joined split in
// two at its carriage return.
struct RecordLines {
    RecordLines(const TMatchdayBlocks& blocks, std::size_t from, std::size_t to)
        : joins(to - from) {
        for (std::size_t at = from; at < to; ++at) {
            lines.push_back(&blocks.lines[at]);
            if (blocks.lines[at].contains('\r'))
                joins[at - from] = JoinedLines(blocks.lines[at]);
        }
    }
    std::vector<Line> lines;
    std::vector<std::array<QByteArray, 2>> joins;
};

// The kind of record lines `these` hold as the grammar reads them, with the
// date line of its matchday first when it opens one; nothing when they hold
// none.
std::optional<Kind> kindHeld(const LineView& these, int teams, bool opensMatchday) {
    const RecordReader reader(these, teams);
    if (opensMatchday && !reader.Date(0))
        return std::nullopt;
    const auto record = reader.Record(opensMatchday ? 1 : 0, these.size());
    return record ? std::optional(record->first) : std::nullopt;
}

// A way a reading takes the lines of a damaged record: the place of a line
// it takes as lost or one too many.
struct Edit {
    std::optional<std::size_t> lostOrAddedAt;
};

// Hands `take` each way the lines of `record` are a record but for one
// damaged line, as ReadDamagedRecord lists them: the lines as that reading
// lays them out, and its edit. `take` answers whether the reading fits the
// grammar.
template <class Take> void eachReading(const RecordLines& record, bool joinedLast, Take take) {
    const std::vector<Line>& lines = record.lines;
    const std::size_t count = lines.size();
    if (joinedLast) {
        if (!take(LineView(lines, count - 1, 1, {&record.joins.back()[0]}), Edit()))
            take(LineView(lines, count - 1, 1, {nullptr}), Edit());
        return;
    }
    for (std::size_t at = 0; at <= count; ++at) {
        // Nothing stands where a line was lost.
        take(LineView(lines, at, 0, {nullptr}), Edit{at});
        if (at == count)
            break;
        take(LineView(lines, at, 1, {}), Edit{at});
        take(LineView(lines, at, 1, {nullptr}), Edit());
        const QByteArray& line = *lines[at];
        // Two lines joined: parted again where a damaged line end left its
        // carriage return between them and that reads, else both unknown;
        // an editor's join leaves nothing between them, each place it may
        // have joined them parted again.
        if (line.contains('\r')) {
            const std::array<QByteArray, 2>& parts = record.joins[at];
            if (!take(LineView(lines, at, 1, {&parts[0], &parts[1]}), Edit()))
                take(LineView(lines, at, 1, {nullptr, nullptr}), Edit());
        } else
            for (qsizetype cut = 1; cut < line.size(); ++cut) {
                const std::array<QByteArray, 2> parts = {line.first(cut), line.sliced(cut)};
                take(LineView(lines, at, 1, {&parts[0], &parts[1]}), Edit());
            }
        // A line swapped with the next.
        if (at + 1 < count && line != *lines[at + 1])
            take(LineView(lines, at, 2, {lines[at + 1], lines[at]}), Edit());
        // A date cut in two by a line end.
        if (at + 1 < count && line.startsWith('"') && !line.endsWith('"') &&
            lines[at + 1]->endsWith('"') && !lines[at + 1]->startsWith('"'))
            take(LineView(lines, at, 2, {nullptr}), Edit());
    }
}

} // namespace

TDamagedRecord ValuesOf(Kind kind, const LineView& view, bool opensMatchday) {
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
    const Counts counts = countsOf(view, at);
    at += counts.size();
    const bool unknown = std::count(counts.begin(), counts.end(), std::nullopt) > 0;
    for (std::size_t list = 0; list < record.goals.size(); ++list) {
        if (unknown) {
            record.goals[list].more = true;
            continue;
        }
        for (long long goal = 0; goal < *counts[list]; ++goal, at += 2)
            record.goals[list].goals.push_back({numberOf(view[at]), numberOf(view[at + 1])});
    }
    return record;
}

TDamagedRecord DamagedValuesOf(Kind kind, const LineView& view, bool opensMatchday) {
    TDamagedRecord record = ValuesOf(kind, view, opensMatchday);
    leaveOutUnchecked(record, goalsMakeScore(record, view));
    return record;
}

std::optional<TDamagedRecord> ReadDamagedRecord(const TMatchdayBlocks& blocks, std::size_t from,
                                                std::size_t to, bool opensMatchday,
                                                bool joinedLast) {
    const RecordLines record(blocks, from, to);
    // A sound record is no damaged one.
    if (!joinedLast && kindHeld(LineView(record.lines), blocks.teams, opensMatchday))
        return std::nullopt;
    std::optional<TDamagedRecord> values;
    bool agreed = true;
    // Whether the goals a reading lists make up the score they agree on.
    bool scoreMadeUp = false;
    eachReading(record, joinedLast, [&](const LineView& view, const Edit& edit) {
        const std::optional<Kind> kind = kindHeld(view, blocks.teams, opensMatchday);
        if (!kind)
            return false;
        const TDamagedRecord reading = ValuesOf(*kind, view, opensMatchday);
        // A reading that takes a line as lost or too many between the two
        // goals of the score, or among the counts, gives them out of the
        // places the file holds them in: the lines it takes as counts may
        // fit the score by chance, and check nothing of it.
        const std::size_t score = scoreLine(opensMatchday);
        const std::optional<std::size_t>& at = edit.lostOrAddedAt;
        const bool reordered =
            at && (*at == score + 1 || (*at >= score + firstCount && *at < score + scoreToDetails));
        scoreMadeUp = scoreMadeUp || (!reordered && goalsMakeScore(reading, view));
        if (!values)
            values = reading;
        else
            agreed = keepAlike(*values, reading) && agreed;
        if (std::find(values->teamReadings.begin(), values->teamReadings.end(), reading.teams) ==
            values->teamReadings.end())
            values->teamReadings.push_back(reading.teams);
        return true;
    });
    if (!values || !agreed)
        return std::nullopt;
    leaveOutUnchecked(*values, scoreMadeUp);
    // The team lines as the file holds them, where a reading that takes no
    // line as lost or too many reads them.
    const std::size_t firstTeam = (opensMatchday ? 1 : 0) + 2;
    for (std::size_t side = 0; side < 2; ++side)
        if (firstTeam + side < record.lines.size())
            values->sidesAsRead[side] = *record.lines[firstTeam + side];
    return values;
}

TRecordFit FitAsOneRecord(const TMatchdayBlocks& blocks, std::size_t from, std::size_t to,
                          bool opensMatchday, bool joinedLast) {
    const RecordLines record(blocks, from, to);
    if (!joinedLast && kindHeld(LineView(record.lines), blocks.teams, opensMatchday))
        return TRecordFit::fromFirstLine;
    TRecordFit fit = TRecordFit::none;
    eachReading(record, joinedLast, [&](const LineView& view, const Edit& edit) {
        if (fit == TRecordFit::startMoved || !kindHeld(view, blocks.teams, opensMatchday))
            return fit == TRecordFit::startMoved;
        fit = edit.lostOrAddedAt == 0 ? TRecordFit::startMoved : TRecordFit::fromFirstLine;
        return true;
    });
    return fit;
}

} // namespace leaguemanager205::records
