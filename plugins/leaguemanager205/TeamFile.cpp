// A League Manager 2.05 team file: a head of five lines (the team's name,
// its code, the stadium, 0, an empty text), then player slots of five lines
// (name, second name part, position word, "NAT", an empty text), an empty
// slot all empty texts but "NAT".
#include "TeamFile.h"

#include "LeagueManagerText.h"

#include <algorithm>
#include <array>

namespace leaguemanager205 {

namespace {

constexpr std::size_t headLines = 5;
constexpr std::size_t slotLines = 5;
constexpr std::size_t nameLine = 0, codeLine = 1, stadiumLine = 2, numberLine = 3;
// The lines of a slot that tell its player.
constexpr std::size_t playerLine = 0, secondNameLine = 1, positionLine = 2;
constexpr std::size_t nationLine = 3, closingLine = 4;
constexpr const char* emptyText = "\"\"";
constexpr const char* nationText = "\"NAT\"";
// A file of more lines than every slot of the format takes holds lines too
// many: no file cut short.
constexpr std::size_t wholeFileLines = headLines + std::size_t(playerSlots) * slotLines;
constexpr qsizetype teamTextLimit = 255;
constexpr std::array<const char*, 4> positionWords = {"GOALIE", "DEFENDER", "MIDFIELD", "FORWARD"};

// The lines of a file as one reading of it takes them, in their places:
// nothing where it does not know a line.
using Reading = std::vector<std::optional<QByteArray>>;

// A text line: between quotation marks, with no control character (a line
// end the damage moved leaves its carriage return inside a line).
bool isText(const QByteArray& line) {
    return line.size() >= 2 && line.front() == '"' && line.back() == '"' &&
           std::none_of(line.begin(), line.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

QByteArray inner(const QByteArray& line) {
    return line.mid(1, line.size() - 2);
}

// 1..4 for a position word, 0 for the empty text of an empty slot, -1 for
// any other text.
int position(const QByteArray& text) {
    if (text.isEmpty())
        return 0;
    const QByteArray word = text.toUpper();
    for (std::size_t p = 0; p < positionWords.size(); ++p)
        if (word == positionWords[p])
            return int(p) + 1;
    return -1;
}

// Whether `line` reads as line `at` of a team file (counted from 0) is
// written. An empty position is an empty slot's, whose name lines (`name`
// and `second`, where known) are empty too: a slot that the lines of
// another moved into, a line lost or written twice before it, holds a name
// without a position.
bool readsAt(const QByteArray& line, std::size_t at, const QByteArray* name,
             const QByteArray* second) {
    if (at == numberLine) {
        bool ok = false;
        line.toLongLong(&ok);
        return ok;
    }
    if (!isText(line))
        return false;
    if (at < headLines || (at - headLines) % slotLines != positionLine)
        return true;
    const int kind = position(inner(line));
    const auto empty = [](const QByteArray* text) { return !text || *text == emptyText; };
    return kind > 0 || (kind == 0 && empty(name) && empty(second));
}

// Whether line `i` of `lines` reads at place `at`, the lines before it in
// its slot standing just before it.
bool readsAt(const std::vector<QByteArray>& lines, std::size_t i, std::size_t at) {
    return readsAt(lines[i], at, i >= 2 ? &lines[i - 2] : nullptr,
                   i >= 1 ? &lines[i - 1] : nullptr);
}

// Whether `line` is at line `at` what every file writes there: "NAT" and
// the empty text closing each slot, the empty text closing the head. A line
// moved there by a line lost or written twice is told by them.
bool writtenAt(const QByteArray& line, std::size_t at) {
    if (at < headLines)
        return at != headLines - 1 || line == emptyText;
    const std::size_t slotLine = (at - headLines) % slotLines;
    return slotLine == nationLine ? line == nationText
                                  : slotLine != closingLine || line == emptyText;
}

// Whether each line a reading knows reads at its place, as written.
bool readsWhole(const Reading& reading) {
    const auto known = [&reading](std::size_t at) { return reading[at] ? &*reading[at] : nullptr; };
    for (std::size_t at = 0; at < reading.size(); ++at)
        if (reading[at] && !(readsAt(*reading[at], at, at >= 2 ? known(at - 2) : nullptr,
                                     at >= 1 ? known(at - 1) : nullptr) &&
                             writtenAt(*reading[at], at)))
            return false;
    return true;
}

// The readings that explain a file of `whole` lines by one whole line
// written twice (one line more) or lost (one line fewer), each line they
// know then reading at its place as written. The line edited stands at or
// before `written`, the first line not standing as written. None for a
// file whose every line stands as written short of the format's last slot:
// so looks a file cut short, and what the slots after it held is not known.
std::vector<Reading> lineEditReadings(const std::vector<QByteArray>& lines, std::size_t whole,
                                      std::size_t written) {
    std::vector<Reading> readings;
    const std::size_t count = lines.size();
    const auto take = [&readings](Reading reading) {
        if (readsWhole(reading))
            readings.push_back(std::move(reading));
    };
    if (count == whole + 1 && (written < count || count > wholeFileLines))
        for (std::size_t twice = 1; twice < count && twice <= written; ++twice) {
            if (lines[twice] != lines[twice - 1])
                continue;
            Reading reading(lines.begin(), lines.end());
            reading.erase(reading.begin() + std::ptrdiff_t(twice));
            take(std::move(reading));
        }
    if (count + 1 == whole && (written < count || whole == wholeFileLines))
        for (std::size_t lost = 0; lost <= written; ++lost) {
            Reading reading(lines.begin(), lines.end());
            reading.insert(reading.begin() + std::ptrdiff_t(lost), std::nullopt);
            take(std::move(reading));
        }
    return readings;
}

// The lines of a file of `whole` lines, as far as `lines` proves them: each
// line from the start up to `first`, the first that does not read where it
// stands, and each line from the end down to the last that does not read
// where it stands counted from the end; between them the damage, where
// lines may be joined or cut in two: nothing. A file of its whole length
// where no line end was lost (which leaves its carriage return inside a
// line) has every line in its place, each taken as it reads. Nothing for a
// file cut short, whose every line reads but that ends inside a slot, or
// whose last line, which no line end closes (`closed` false), is the first
// that does not read and holds no carriage return: what it held after is
// not known.
std::optional<Reading> provenLines(const std::vector<QByteArray>& lines, std::size_t whole,
                                   std::size_t first, bool closed) {
    Reading proven(whole);
    const std::size_t count = lines.size();
    if ((first == count && count != whole) ||
        (!closed && first + 1 == count && !lines.back().contains('\r')))
        return std::nullopt;
    // The lines [last, count) are lines [last + whole - count, whole).
    std::size_t last = count;
    if (first < count)
        while (last > first + 1 && last - 1 + whole > count + first &&
               readsAt(lines, last - 1, last - 1 + whole - count))
            --last;
    const std::size_t damagedEnd = std::min(std::max(last + whole - count, first + 1), whole);
    for (std::size_t at = 0; at < std::min(first, whole); ++at)
        proven[at] = lines[at];
    for (std::size_t at = damagedEnd; at < whole; ++at)
        proven[at] = lines[at + count - whole];
    const bool inPlace =
        count == whole && std::none_of(lines.begin(), lines.end(),
                                       [](const QByteArray& line) { return line.contains('\r'); });
    if (inPlace)
        for (std::size_t at = first; at < damagedEnd; ++at)
            if (readsAt(lines, at, at))
                proven[at] = lines[at];
    return proven;
}

// What a slot holds: its player, nothing for an empty slot, or unread.
struct SlotRead {
    std::optional<Player> player;
    bool unread = false;
    bool operator==(const SlotRead&) const = default;
};

// The team as one reading of its file gives it.
Team teamOf(const Reading& proven, std::size_t slotCount, std::vector<SlotRead>& slotsRead) {
    const auto text = [&proven](std::size_t at) -> std::optional<std::string> {
        if (!proven[at])
            return std::nullopt;
        return inner(*proven[at]).left(teamTextLimit).toStdString();
    };
    Team team;
    const std::optional<std::string> name = text(nameLine);
    team.nameRead = name.has_value();
    team.name = name.value_or(std::string());
    team.code = text(codeLine);
    const std::optional<std::string> stadium = text(stadiumLine);
    team.stadiumRead = stadium.has_value();
    team.stadium = stadium.value_or(std::string());
    for (std::size_t s = 0; s < slotCount; ++s) {
        const std::size_t at = headLines + s * slotLines;
        const int slot = int(s) + 1;
        const std::optional<std::string> player = text(at + playerLine);
        const std::optional<std::string> second = text(at + secondNameLine);
        const std::optional<std::string> word = text(at + positionLine);
        const int kind = word ? position(QByteArray::fromStdString(*word)) : -1;
        const bool named = (player && !player->empty()) || (second && !second->empty());
        SlotRead held;
        if (kind > 0 && player && second)
            held.player = Player{slot, second->empty() ? *player : *player + " " + *second, kind};
        // A slot whose name reads empty holds no player; one with a name
        // and no position holds none the league can take.
        else
            held.unread = kind > 0 || named || (kind < 0 && !player);
        slotsRead.push_back(held);
    }
    return team;
}

// The team that every reading gives alike: a value they give otherwise
// left out, a slot they fill otherwise unread.
Team teamOfAll(const std::vector<Reading>& readings, std::size_t slotCount) {
    std::vector<SlotRead> slotsRead;
    Team team = teamOf(readings.front(), slotCount, slotsRead);
    for (std::size_t r = 1; r < readings.size(); ++r) {
        std::vector<SlotRead> other;
        const Team alike = teamOf(readings[r], slotCount, other);
        if (!alike.nameRead || alike.name != team.name) {
            team.nameRead = false;
            team.name.clear();
        }
        if (alike.code != team.code)
            team.code.reset();
        if (!alike.stadiumRead || alike.stadium != team.stadium) {
            team.stadiumRead = false;
            team.stadium.clear();
        }
        for (std::size_t s = 0; s < slotsRead.size(); ++s)
            if (other[s] != slotsRead[s])
                slotsRead[s] = SlotRead{std::nullopt, true};
    }
    for (std::size_t s = 0; s < slotsRead.size(); ++s)
        if (slotsRead[s].player)
            team.players.push_back(*slotsRead[s].player);
        else if (slotsRead[s].unread)
            team.unreadSlots.push_back(int(s) + 1);
    return team;
}

} // namespace

std::optional<Team> ReadTeamFile(const QByteArray& bytes) {
    const std::vector<QByteArray> lines = TTextReader(bytes).Lines();
    if (lines.size() < headLines)
        return std::nullopt;
    // A line lost or added moves the end by one: the file had the nearest
    // whole number of slots.
    const std::size_t slotCount = (lines.size() - headLines + slotLines / 2) / slotLines;
    const std::size_t whole = headLines + slotCount * slotLines;
    std::size_t first = 0;
    while (first < lines.size() && readsAt(lines, first, first))
        ++first;
    std::size_t written = 0;
    while (written < first && writtenAt(lines[written], written))
        ++written;
    std::vector<Reading> readings = lineEditReadings(lines, whole, written);
    if (readings.empty()) {
        std::optional<Reading> proven = provenLines(lines, whole, first, bytes.endsWith('\n'));
        if (!proven)
            return std::nullopt;
        readings.push_back(std::move(*proven));
    }
    return teamOfAll(readings, slotCount);
}

std::string TeamCode(int team) {
    return (team < 10 ? "T0" : "T") + std::to_string(team);
}

} // namespace leaguemanager205
