// The head of a league file: the version "2.05", the title, the count of
// teams, one line naming each team file, then ten numbers (the points of
// the six results, the Champions League places, the games a matchday, the
// matchdays, the last one played), then the first matchday's date line.
#include "EditedHead.h"

#include "GameRecords.h"
#include "LeagueManagerText.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

namespace leaguemanager205 {

namespace {

constexpr long long countLimit = 255;
constexpr const char* versionLine = "2.05";
constexpr std::size_t titleLine = 1, teamsLine = 2, firstTeamLine = 3;
constexpr std::size_t linesAfterTeams = 10;
constexpr std::size_t gamesAfterTeams = 7, daysAfterTeams = 8, lastAfterTeams = 9;
// The head lines of the largest league, its date line and one more: where
// an edit of the head may stand.
constexpr std::size_t largestHead = firstTeamLine + countLimit + linesAfterTeams + 2;

std::optional<long long> numberOf(const QByteArray& line) {
    bool ok = false;
    const long long value = line.trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A team file's name between quotation marks, none inside.
bool namesFile(const QByteArray& line) {
    return line.size() >= 3 && QuotedLine(line) && line.count('"') == 2;
}

// Whether `line` may stand at line `at` of a head: the title any line, the
// others a number or a text between quotation marks.
bool headLine(const QByteArray& line, std::size_t at) {
    return at == titleLine || numberOf(line) || QuotedLine(line);
}

// Where a head that no edit of one line explains names a team file twice,
// from the first line naming it to the last line of the head its count of
// teams gives: one edit there at least put a line where another belongs.
std::optional<THeadLineCount> namedTwice(const std::vector<QByteArray>& lines) {
    const std::optional<long long> teams =
        lines.size() > teamsLine ? numberOf(lines[teamsLine]) : std::nullopt;
    if (!teams || *teams < 1 || *teams > countLimit)
        return std::nullopt;
    const std::size_t date = firstTeamLine + std::size_t(*teams) + linesAfterTeams;
    const auto twice = FileNamedTwice(lines, firstTeamLine, std::min(date, lines.size()));
    if (!twice)
        return std::nullopt;
    return THeadLineCount{THeadLineCount::Kind::either, int(twice->first) + 1, int(date)};
}

// Whether the head stands where its count of teams puts it: the team file
// lines no numbers, the ten after them no texts, then a date line. A line
// that does not read there costs its own value alone.
bool standsAsCounted(const std::vector<QByteArray>& lines) {
    if (lines.size() <= teamsLine || lines[0] != versionLine)
        return true;
    const std::optional<long long> teams = numberOf(lines[teamsLine]);
    if (!teams || *teams < 1 || *teams > countLimit)
        return false;
    const std::size_t afterTeams = firstTeamLine + std::size_t(*teams);
    const std::size_t date = afterTeams + linesAfterTeams;
    if (date >= lines.size() || !QuotedLine(lines[date]))
        return false;
    for (std::size_t at = firstTeamLine; at < date; ++at)
        if (at < afterTeams ? numberOf(lines[at]).has_value() : QuotedLine(lines[at]))
            return false;
    return true;
}

// The lines of a file as an edit of line `at` of its head is taken to have
// made them: that line written twice, lost just before it, joined to the
// next (parted again into `parts`), or its value changed; the rest as the
// file holds them.
struct Edit {
    enum class Kind { doubled, lost, joined, changed };
    Kind kind;
    std::size_t at;
    std::array<QByteArray, 2> parts = {};
};

class EditedLines {
public:
    EditedLines(const std::vector<QByteArray>& file, Edit edit)
        : file_(file), edit_(std::move(edit)) {}
    std::size_t size() const {
        return edit_.kind == Edit::Kind::doubled   ? file_.size() - 1
               : edit_.kind == Edit::Kind::changed ? file_.size()
                                                   : file_.size() + 1;
    }
    const QByteArray& operator[](std::size_t line) const {
        if (line < edit_.at || edit_.kind == Edit::Kind::changed)
            return file_[line];
        switch (edit_.kind) {
        case Edit::Kind::doubled:
            return file_[line + 1];
        case Edit::Kind::lost:
            return line == edit_.at ? none_ : file_[line - 1];
        default:
            return line - edit_.at < 2 ? edit_.parts[line - edit_.at] : file_[line - 1];
        }
    }
    // Whether the line's value is the file's, not one the edit took.
    bool Known(std::size_t line) const {
        return line != edit_.at ||
               (edit_.kind != Edit::Kind::lost && edit_.kind != Edit::Kind::changed);
    }
    // The last line the edit touched.
    std::size_t Touched() const {
        return edit_.kind == Edit::Kind::joined ? edit_.at + 1 : edit_.at;
    }
    std::vector<QByteArray> Whole() const {
        std::vector<QByteArray> lines;
        lines.reserve(size());
        for (std::size_t line = 0; line < size(); ++line)
            lines.push_back((*this)[line]);
        return lines;
    }
    const Edit& edit() const { return edit_; }

private:
    const std::vector<QByteArray>& file_;
    Edit edit_;
    QByteArray none_;
};

// A head read in its places: the count of teams, and the values from the
// first team file line to the date line (nothing for one the edit took;
// the matchdays, where so taken, those of the blocks).
struct Layout {
    long long teams = 0;
    std::size_t date = 0;
    std::vector<std::optional<QByteArray>> values;
};

// Whether the matchday blocks read soundly to the end, asked once for
// each place they may start from.
class SoundBlocks {
public:
    std::optional<TSoundMatchdays> From(const EditedLines& lines, long long teams,
                                        std::size_t date) {
        const auto key = std::tuple(teams, lines.size() - date, lines[date]);
        if (const auto known = known_.find(key); known != known_.end())
            return known->second;
        const std::vector<QByteArray> whole = lines.Whole();
        return known_[key] = CountSoundMatchdays({whole, int(teams), int(teams / 2), 0}, date);
    }

private:
    std::map<std::tuple<long long, std::size_t, QByteArray>, std::optional<TSoundMatchdays>> known_;
};

// The head of `lines` read in its places, or nothing where a value stands
// where another belongs, the edit taken touched a line after the date
// line, or the blocks do not read soundly after it. The count
// of teams an edit took is the number of team file lines.
std::optional<Layout> layoutOf(const EditedLines& lines, SoundBlocks& blocks) {
    if (lines.size() <= firstTeamLine || lines[0] != versionLine)
        return std::nullopt;
    Layout layout;
    if (lines.Known(teamsLine)) {
        const std::optional<long long> teams = numberOf(lines[teamsLine]);
        if (!teams)
            return std::nullopt;
        layout.teams = *teams;
    } else
        while (firstTeamLine + std::size_t(layout.teams) < lines.size() &&
               (!lines.Known(firstTeamLine + std::size_t(layout.teams)) ||
                namesFile(lines[firstTeamLine + std::size_t(layout.teams)])))
            ++layout.teams;
    if (layout.teams < 1 || layout.teams > countLimit)
        return std::nullopt;
    const std::size_t afterTeams = firstTeamLine + std::size_t(layout.teams);
    layout.date = afterTeams + linesAfterTeams;
    if (lines.Touched() > layout.date || layout.date >= lines.size() ||
        !QuotedLine(lines[layout.date]))
        return std::nullopt;
    // Each team file named once: a file holds one team.
    std::set<QByteArray> files;
    for (std::size_t at = firstTeamLine; at < layout.date; ++at) {
        if (!lines.Known(at)) {
            layout.values.emplace_back();
            continue;
        }
        if (at < afterTeams ? !namesFile(lines[at]) || !files.insert(lines[at]).second
                            : !numberOf(lines[at]))
            return std::nullopt;
        layout.values.emplace_back(lines[at]);
    }
    const auto value = [&](std::size_t after) -> std::optional<QByteArray>& {
        return layout.values[std::size_t(layout.teams) + after];
    };
    if (value(gamesAfterTeams) && numberOf(*value(gamesAfterTeams)) != layout.teams / 2)
        return std::nullopt;
    const std::optional<TSoundMatchdays> sound = blocks.From(lines, layout.teams, layout.date);
    if (!sound)
        return std::nullopt;
    if (!value(daysAfterTeams))
        value(daysAfterTeams) = QByteArray::number(sound->matchdays);
    const long long days = *numberOf(*value(daysAfterTeams));
    if (days < 1 || days > countLimit)
        return std::nullopt;
    if (value(lastAfterTeams)) {
        const long long last = *numberOf(*value(lastAfterTeams));
        if (last < 0 || last > days)
            return std::nullopt;
    }
    return layout;
}

// One reading of the file: the edit taken, and its layout.
struct Reading {
    EditedLines lines;
    Layout layout;
};

bool alike(const Reading& one, const Reading& other) {
    if (one.layout.teams != other.layout.teams || one.layout.values != other.layout.values ||
        one.lines.size() - one.layout.date != other.lines.size() - other.layout.date)
        return false;
    for (std::size_t at = 0; one.layout.date + at < one.lines.size(); ++at)
        if (one.lines[one.layout.date + at] != other.lines[other.layout.date + at])
            return false;
    return true;
}

} // namespace

std::optional<std::pair<std::size_t, std::size_t>>
FileNamedTwice(const std::vector<QByteArray>& lines, std::size_t first, std::size_t end) {
    std::map<QByteArray, std::size_t> named;
    for (std::size_t at = first; at < end; ++at)
        if (namesFile(lines[at]))
            if (const auto [earlier, once] = named.emplace(lines[at], at); !once)
                return std::pair(earlier->second, at);
    return std::nullopt;
}

THeadReadAgain ReadEditedHead(const std::vector<QByteArray>& lines) {
    if (standsAsCounted(lines))
        return {};
    SoundBlocks blocks;
    std::vector<Reading> readings;
    const auto take = [&](Edit edit) {
        EditedLines read(lines, std::move(edit));
        if (std::optional<Layout> layout = layoutOf(read, blocks))
            readings.push_back({std::move(read), std::move(*layout)});
    };
    using Kind = Edit::Kind;
    for (std::size_t line = titleLine; line < std::min(lines.size(), largestHead); ++line) {
        if (lines[line] == lines[line - 1])
            take({Kind::doubled, line});
        take({Kind::lost, line});
        // Joined to the next: parted again at each place that leaves two
        // lines a head holds.
        for (qsizetype cut = 1; cut < lines[line].size(); ++cut)
            if (headLine(lines[line].first(cut), line) &&
                headLine(lines[line].sliced(cut), line + 1))
                take({Kind::joined, line, {lines[line].first(cut), lines[line].sliced(cut)}});
    }
    // The count of teams changed, or no count.
    take({Kind::changed, teamsLine});
    if (readings.empty())
        return {std::nullopt, namedTwice(lines)};
    const Reading& first = readings.front();
    if (std::all_of(readings.begin(), readings.end(),
                    [&first](const Reading& reading) { return alike(first, reading); })) {
        std::vector<QByteArray> mended = first.lines.Whole();
        // The title where the readings that give it a text between
        // quotation marks give one alike.
        std::set<QByteArray> titles;
        for (const Reading& reading : readings)
            if (reading.lines.Known(titleLine) && QuotedLine(reading.lines[titleLine]))
                titles.insert(reading.lines[titleLine]);
        mended[titleLine] = titles.size() == 1 ? *titles.begin() : QByteArray();
        mended[teamsLine] = QByteArray::number(first.layout.teams);
        for (std::size_t value = 0; value < first.layout.values.size(); ++value)
            mended[firstTeamLine + value] = first.layout.values[value].value_or(QByteArray());
        return {std::move(mended), std::nullopt};
    }
    const auto line = [](const Reading& reading) { return reading.lines.edit().at; };
    const auto [fewest, most] = std::minmax_element(
        readings.begin(), readings.end(),
        [&line](const Reading& one, const Reading& other) { return line(one) < line(other); });
    const auto all = [&readings](Edit::Kind kind) {
        return std::all_of(readings.begin(), readings.end(), [kind](const Reading& reading) {
            return reading.lines.edit().kind == kind;
        });
    };
    using Count = THeadLineCount::Kind;
    const bool added = all(Edit::Kind::doubled);
    const bool lost = std::all_of(readings.begin(), readings.end(), [](const Reading& reading) {
        return reading.lines.edit().kind == Edit::Kind::lost ||
               reading.lines.edit().kind == Edit::Kind::joined;
    });
    return {std::nullopt, THeadLineCount{added  ? Count::tooMany
                                         : lost ? Count::tooFew
                                                : Count::either,
                                         int(line(*fewest)) + 1, int(line(*most)) + 1}};
}

} // namespace leaguemanager205
