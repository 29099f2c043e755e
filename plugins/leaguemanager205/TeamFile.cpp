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
constexpr std::size_t nameLine = 0, stadiumLine = 2, numberLine = 3;
// The lines of a slot that tell its player.
constexpr std::size_t playerLine = 0, secondNameLine = 1, positionLine = 2;
constexpr qsizetype teamTextLimit = 255;
constexpr std::array<const char*, 4> positionWords = {"GOALIE", "DEFENDER", "MIDFIELD", "FORWARD"};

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
// written.
bool readsAt(const QByteArray& line, std::size_t at) {
    if (at == numberLine) {
        bool ok = false;
        line.toLongLong(&ok);
        return ok;
    }
    if (!isText(line))
        return false;
    return at < headLines || (at - headLines) % slotLines != positionLine ||
           position(inner(line)) >= 0;
}

// The lines of a file of `whole` lines, as far as `lines` proves them: each
// line from the start up to the first that does not read where it stands,
// and each line from the end down to the last that does not read where it
// stands counted from the end; between them the damage, where lines may be
// joined or cut in two: nothing. A file of its whole length where no line
// end was lost (which leaves its carriage return inside a line) has every
// line in its place, each taken as it reads. Nothing for a file cut short,
// whose every line reads but that ends inside a slot, or whose last line,
// which no line end closes (`closed` false), is the first that does not
// read and holds no carriage return: what it held after is not known.
std::optional<std::vector<std::optional<QByteArray>>>
provenLines(const std::vector<QByteArray>& lines, std::size_t whole, bool closed) {
    std::vector<std::optional<QByteArray>> proven(whole);
    const std::size_t count = lines.size();
    std::size_t first = 0;
    while (first < count && readsAt(lines[first], first))
        ++first;
    if ((first == count && count != whole) ||
        (!closed && first + 1 == count && !lines.back().contains('\r')))
        return std::nullopt;
    // The lines [last, count) are lines [last + whole - count, whole).
    std::size_t last = count;
    if (first < count)
        while (last > first + 1 && last - 1 + whole > count + first &&
               readsAt(lines[last - 1], last - 1 + whole - count))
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
            if (readsAt(lines[at], at))
                proven[at] = lines[at];
    return proven;
}

} // namespace

std::optional<Team> ReadTeamFile(const QByteArray& bytes) {
    const std::vector<QByteArray> lines = TTextReader(bytes).Lines();
    if (lines.size() < headLines)
        return std::nullopt;
    // A line lost or added moves the end by one: the file had the nearest
    // whole number of slots.
    const std::size_t slotCount = (lines.size() - headLines + slotLines / 2) / slotLines;
    const auto proven = provenLines(lines, headLines + slotCount * slotLines, bytes.endsWith('\n'));
    if (!proven)
        return std::nullopt;
    const auto text = [&proven](std::size_t at) -> std::optional<std::string> {
        if (!(*proven)[at])
            return std::nullopt;
        return inner(*(*proven)[at]).left(teamTextLimit).toStdString();
    };
    Team team;
    const std::optional<std::string> name = text(nameLine);
    team.nameRead = name.has_value();
    team.name = name.value_or(std::string());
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
        if (kind > 0 && player && second)
            team.players.push_back(
                {slot, second->empty() ? *player : *player + " " + *second, kind});
        // A slot whose name reads empty holds no player; one with a name
        // and no position holds none the league can take.
        else if (kind > 0 || named || (kind < 0 && !player))
            team.unreadSlots.push_back(slot);
    }
    return team;
}

} // namespace leaguemanager205
