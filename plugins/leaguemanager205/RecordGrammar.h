#pragma once

#include "GameRecords.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// The record grammar of the matchday blocks of a league file, which the
// sound reading, the readings of a damaged record and the search for the
// next sound record all hold a record to.
namespace leaguemanager205::records {

constexpr long long goalLimit = 127;
// The most lines a game's record takes: 18 of flags, teams, score, date,
// crowd and counts, then two for each of up to 4 × 127 scored goals and one
// for each of up to 6 × 127 own goals and cards.
constexpr std::size_t longestRecord = 18 + 2 * 4 * goalLimit + 6 * goalLimit;

// A line of a file, or nothing for a line that a damage changed, which
// passes for whatever a record holds there.
using Line = const QByteArray*;

using Kind = TRecordKind;

// The lines of `blocks`, each as itself.
std::vector<Line> LinesOf(const TMatchdayBlocks& blocks);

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

    // Whether line `at` is a date line, or a changed one.
    bool Date(std::size_t at) const;
    // The record from line `from` and the line after it; one that ends at
    // `end` when it is given, which a changed line among its counts needs.
    std::optional<std::pair<Kind, std::size_t>> Record(std::size_t from,
                                                       std::optional<std::size_t> end) const;
    // A record of kind `kind` from line `at`, and the line after it.
    std::optional<std::size_t> Body(Kind kind, std::size_t at,
                                    std::optional<std::size_t> end) const;
    // Line `at` as a number from `low` to `high`.
    Value Number(std::size_t at, long long low, long long high) const;

private:
    // Whether each scorer line of the details from line `at` names a player
    // slot of a team file, as far as the counts before it are known.
    bool Scorers(std::size_t at, const std::array<Value, 10>& counts) const;
    // The detail lines after the counts from line `at`, own goals taken for
    // the side they score for or, with `ownGoalsOfScorer`, for the side of
    // their scorer; nothing when the counts do not fit the score so.
    std::optional<long long> Details(const std::array<Value, 2>& score,
                                     const std::array<Value, 10>& counts, std::size_t at,
                                     std::optional<std::size_t> end, bool ownGoalsOfScorer) const;
    bool Numbers(std::size_t& at, long long count, long long low, long long high) const;

    LineView lines_;
    int teams_;
};

// The games and results a record of kind `kind` counts.
inline TSlotCount Counted(Kind kind) {
    return {kind != Kind::NoGame, kind == Kind::Played};
}

} // namespace leaguemanager205::records
