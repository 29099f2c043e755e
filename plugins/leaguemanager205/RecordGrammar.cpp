#include "RecordGrammar.h"

#include "LeagueManagerText.h"
#include "TeamFile.h"

#include <cstdint>
#include <limits>

namespace leaguemanager205::records {

namespace {

// Whether a character is one that QByteArray::trimmed takes off.
bool whiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::vector<Line> LinesOf(const TMatchdayBlocks& blocks) {
    std::vector<Line> lines;
    lines.reserve(blocks.lines.size());
    for (const QByteArray& line : blocks.lines)
        lines.push_back(&line);
    return lines;
}

bool RecordReader::Date(std::size_t at) const {
    if (at >= lines_.size())
        return false;
    const Line line = lines_[at];
    return !line || QuotedLine(*line);
}

std::optional<std::pair<Kind, std::size_t>>
RecordReader::Record(std::size_t from, std::optional<std::size_t> end) const {
    for (const Kind kind : {Kind::NoGame, Kind::ToPlay, Kind::Played}) {
        const std::optional<std::size_t> after = Body(kind, from, end);
        if (after && (!end || *after == *end))
            return std::pair{kind, *after};
    }
    return std::nullopt;
}

std::optional<std::size_t> RecordReader::Body(Kind kind, std::size_t at,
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
    // A file counts own goals under the side they score for, or under the
    // side of the player who scored them: either reading that fits the
    // score makes a record.
    std::optional<long long> details = Details(score, counts, at, end, false);
    if (!details)
        details = Details(score, counts, at, end, true);
    if (!details)
        return std::nullopt;
    // A record that must end elsewhere is none, whatever its details.
    if (end && at + std::size_t(*details) != *end)
        return std::nullopt;
    if (!Scorers(at, counts))
        return std::nullopt;
    if (!Numbers(at, *details, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
        return std::nullopt;
    return at;
}

Value RecordReader::Number(std::size_t at, long long low, long long high) const {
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

std::optional<long long> RecordReader::Details(const std::array<Value, 2>& score,
                                               const std::array<Value, 10>& counts, std::size_t at,
                                               std::optional<std::size_t> end,
                                               bool ownGoalsOfScorer) const {
    // Ordinary, penalty and own goals of each side, lists 0 to 5 by turns.
    // A side with more goals counted than its score gives is no record
    // a file writes.
    const auto sideOf = [ownGoalsOfScorer](std::size_t list) {
        return list >= 4 && ownGoalsOfScorer ? 1 - list % 2 : list % 2;
    };
    std::array<long long, 2> goalsLeft = {goalLimit, goalLimit};
    for (std::size_t side = 0; side < 2; ++side)
        if (score[side].known)
            goalsLeft[side] = *score[side].known;
    for (std::size_t list = 0; list < 6; ++list)
        if (score[sideOf(list)].known)
            goalsLeft[sideOf(list)] -= counts[list].known.value_or(0);
    if (goalsLeft[0] < 0 || goalsLeft[1] < 0)
        return std::nullopt;
    long long details = 0, unknownLines = 0;
    bool unknownEven = true;
    for (std::size_t list = 0; list < counts.size(); ++list) {
        const int lines = list < 4 ? 2 : 1;
        if (counts[list].known)
            details += *counts[list].known * lines;
        else {
            unknownLines += std::max(0LL, list < 6 ? goalsLeft[sideOf(list)] : goalLimit) * lines;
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
    return details;
}

bool RecordReader::Scorers(std::size_t at, const std::array<Value, 10>& counts) const {
    for (std::size_t list = 0; list < 4; ++list) {
        if (!counts[list].known)
            return true;
        for (long long goal = 0; goal < *counts[list].known; ++goal, at += 2)
            // A scorer line names a player slot of his team file.
            if (!Number(at, 1, playerSlots).sound)
                return false;
    }
    return true;
}

bool RecordReader::Numbers(std::size_t& at, long long count, long long low, long long high) const {
    for (long long i = 0; i < count; ++i)
        if (!Number(at++, low, high).sound)
            return false;
    return true;
}

} // namespace leaguemanager205::records
