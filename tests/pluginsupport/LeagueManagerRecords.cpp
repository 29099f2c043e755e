/*
 * Checks League Manager 2.05 text exports against their line grammar and lists their game records.
 * The bytes are split into CR LF lines, Number reads each number line strictly within bounds, and
 * Records walks the head, then each matchday's date line and game records, pushing one
 * LeagueManagerRecord a record. LeagueManagerRecords reads without team files;
 * SoundLeagueManagerFiles also checks the version line and reads each team file through
 * FilledSlots, so every scorer must name a filled slot; TeamTwiceUnplaced builds on the records.
 */
#include "LeagueManagerRecords.h"

#include "TempFolder.h"

#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace plugintest {
namespace {

constexpr long long goalLimit = 127;
// A team file holds 35 player slots of 5 lines each, and a scorer line names one of them, 1 to 35.
constexpr int playerSlots = 35;
// The head's lines after the team files: six points, the Champions League
// places, the games a matchday, the matchdays and the last one played.
constexpr qsizetype headNumbers = 10;
// The team count is the file's third line; the matchday count is the ninth of the ten head
// numbers.
constexpr qsizetype matchdaysLine = 8, teamsLine = 2;

// The lines of a text file each ended by CR LF, without it; nothing for a
// file with another line end or none at its end.
std::optional<QList<QByteArray>> CrLfLines(const QByteArray& bytes) {
    // Empty bytes or a last line without CR LF fail here. Dropping the final LF keeps split from
    // giving a trailing empty line: "a\r\nb\r\n" becomes "a\r", "b\r", then "a", "b".
    if (!bytes.endsWith("\r\n"))
        return std::nullopt;
    QList<QByteArray> lines = bytes.chopped(1).split('\n');
    for (QByteArray& line : lines) {
        // A line ended by LF alone, or holding a CR of its own, rejects the whole file.
        if (!line.endsWith('\r'))
            return std::nullopt;
        line.chop(1);
        if (line.contains('\r'))
            return std::nullopt;
    }
    return lines;
}

bool Quoted(const QByteArray& line) {
    return line.size() >= 2 && line.front() == '"' && line.back() == '"';
}

// A number line as the export writes it: digits alone.
std::optional<long long> Number(const QList<QByteArray>& lines, qsizetype at, long long low,
                                long long high) {
    // An `at` past the end, an empty line or one with surrounding white space reads as nothing;
    // `low` and `high` are both inclusive.
    if (at >= lines.size() || lines[at].isEmpty() || lines[at].trimmed() != lines[at])
        return std::nullopt;
    bool ok = false;
    const long long value = lines[at].toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The player slots a team file holds a player in; nothing for a file not
// sound as a team file.
std::optional<std::set<long long>> FilledSlots(const QByteArray& bytes) {
    static const std::array<QByteArray, 4> positions = {"GOALIE", "DEFENDER", "MIDFIELD",
                                                        "FORWARD"};
    const std::optional<QList<QByteArray>> lines = CrLfLines(bytes);
    constexpr qsizetype head = 5, slotLines = 5;
    // Five head lines and 35 slots of five lines: exactly 180 lines, or the file fails.
    if (!lines || lines->size() != head + playerSlots * slotLines)
        return std::nullopt;
    std::set<long long> filled;
    for (int slot = 0; slot < playerSlots; ++slot) {
        const qsizetype at = head + slot * slotLines;
        // The first and last characters of the name and position lines are dropped unchecked as
        // quotes; a slot counts when its name is non-empty and its position, in any case, is one
        // of the four. Slots are numbered from 1, as scorer lines name them.
        const QByteArray name = (*lines)[at].mid(1).chopped(1);
        const QByteArray position = (*lines)[at + 2].mid(1).chopped(1).toUpper();
        if (!name.isEmpty() &&
            std::find(positions.begin(), positions.end(), position) != positions.end())
            filled.insert(slot + 1);
    }
    return filled;
}

// Reads the records of a league file's lines from its first matchday,
// listing them in `records`; with the filled slots of each team's file,
// each scorer's slot must be one.
class Records {
public:
    // Keeps a reference to `lines`, which must outlive the reader; a null `players` skips the
    // scorer check.
    Records(const QList<QByteArray>& lines, const std::vector<std::set<long long>>* players)
        : lines_(lines), players_(players) {}

    // Whether the file reads to its end as sound records.
    bool Read(std::vector<LeagueManagerRecord>& records) {
        const std::optional<long long> teams = Number(lines_, teamsLine, 1, 255);
        if (!teams)
            return false;
        teams_ = *teams;
        qsizetype at = teamsLine + 1 + teams_;
        for (qsizetype i = teamsLine + 1; i < at; ++i)
            if (i >= lines_.size() || !Quoted(lines_[i]))
                return false;
        for (qsizetype i = 0; i < headNumbers; ++i)
            if (!Number(lines_, at + i, 0, 0xffff))
                return false;
        const long long days = *Number(lines_, at + matchdaysLine, 0, 0xffff);
        at += headNumbers;
        for (int day = 1; day <= days; ++day) {
            if (at >= lines_.size() || !Quoted(lines_[at++]))
                return false;
            // teams_ / 2 records a matchday, rounded down: 5 teams give 2.
            for (int game = 1; game <= teams_ / 2; ++game) {
                const qsizetype first = at;
                const std::optional<bool> played = Record(at);
                if (!played)
                    return false;
                // Records stay pushed when a later one fails, so the list holds those read before
                // the failure; any line left after the last matchday makes the read false.
                records.push_back({first, at - first, day, game, *played});
            }
        }
        return at == lines_.size();
    }

private:
    // The number lines from line `at` into `values`, `at` moved past them.
    template <std::size_t count>
    bool Numbers(qsizetype& at, std::array<long long, count>& values, long long low,
                 long long high) const {
        for (long long& value : values) {
            const std::optional<long long> read = Number(lines_, at++, low, high);
            if (!read)
                return false;
            value = *read;
        }
        return true;
    }

    // The record from line `at`, `at` moved past it: whether it is a played
    // game's; nothing for none.
    std::optional<bool> Record(qsizetype& at) {
        // Flags 0 0 are an empty slot of two lines, 0 1 a planned game of four with its teams, 1 0
        // a played one with all that follows; 1 1 is rejected.
        const std::optional<long long> played = Number(lines_, at, 0, 1);
        const std::optional<long long> toPlay = Number(lines_, at + 1, 0, 1);
        if (!played || !toPlay || (*played && *toPlay))
            return std::nullopt;
        at += 2;
        if (!*played && !*toPlay)
            return false;
        std::array<long long, 2> sides{};
        if (!Numbers(at, sides, 1, teams_))
            return std::nullopt;
        if (*toPlay)
            return false;
        std::array<long long, 2> score{};
        if (!Numbers(at, score, 0, goalLimit))
            return std::nullopt;
        if (at >= lines_.size() || !Quoted(lines_[at++]) || !Number(lines_, at++, 0, 0x7fffffffLL))
            return std::nullopt;
        // Ten counts, each at most goalLimit; a played game with no details takes 2 + 2 + 2 + 2 +
        // 10 = 18 lines.
        std::array<long long, 10> counts{};
        if (!Numbers(at, counts, 0, goalLimit))
            return std::nullopt;
        // Ordinary, penalty and own goals of a side: lists 0, 2, 4 home,
        // 1, 3, 5 away.
        for (std::size_t side = 0; side < 2; ++side)
            if (counts[side] + counts[side + 2] + counts[side + 4] > score[side])
                return std::nullopt;
        for (std::size_t list = 0; list < counts.size(); ++list)
            for (long long entry = 0; entry < counts[list]; ++entry) {
                // Lists 0 to 3 have a player line before each entry's number line, the others a
                // number line alone. An even list's player belongs to the home team, an odd one's
                // to the away team.
                if (list < 4) {
                    const std::optional<long long> player = Number(lines_, at++, 1, playerSlots);
                    if (!player)
                        return std::nullopt;
                    const long long team = sides[list % 2];
                    // `team` lies within 1 to teams_ and `players` holds one set a team, so the
                    // index stays in range.
                    if (players_ && !(*players_)[std::size_t(team - 1)].count(*player))
                        return std::nullopt;
                }
                if (!Number(lines_, at++, -0x80000000LL, 0x7fffffffLL))
                    return std::nullopt;
            }
        return true;
    }

    const QList<QByteArray>& lines_;
    const std::vector<std::set<long long>>* players_;
    long long teams_ = 0;
};

} // namespace

// No version or team-file check; on a read failure the records before it are still returned, and
// bytes not ended by CR LF give none.
std::vector<LeagueManagerRecord> LeagueManagerRecords(const QByteArray& leagueFile) {
    std::vector<LeagueManagerRecord> records;
    if (const std::optional<QList<QByteArray>> lines = CrLfLines(leagueFile))
        Records(*lines, nullptr).Read(records);
    return records;
}

std::optional<LeagueManagerSide> TeamTwiceUnplaced(const QByteArray& leagueFile, int matchday,
                                                   int game, qsizetype line) {
    // Split on LF only, each line keeps its CR, which trimmed() drops before a team number is
    // read; records of more than two lines are those with teams.
    const QList<QByteArray> lines = leagueFile.split('\n');
    using Pairing = std::pair<int, int>;
    // The teams of each game, by matchday and game.
    std::map<Pairing, Pairing> games;
    for (const LeagueManagerRecord& record : LeagueManagerRecords(leagueFile))
        if (record.lines > 2)
            games[{record.matchday, record.game}] = {
                lines.value(record.first + 2).trimmed().toInt(),
                lines.value(record.first + 3).trimmed().toInt()};
    // Whether the ordered pairing, home first, meets on any matchday other than `matchday`.
    const auto meetsElsewhere = [&](Pairing pairing) {
        return std::ranges::any_of(games, [&](const auto& held) {
            return held.first.first != matchday && held.second == pairing;
        });
    };
    const auto damaged = games.find({matchday, game});
    if (damaged == games.end())
        return std::nullopt;
    const auto [home, away] = damaged->second;
    const int without = line == 2 ? home : away;
    // Walks the matchday's games from the last, so the highest-numbered fitting game is returned;
    // with at most 255 teams, game numbers stay at most 127, under the 255 bound.
    for (auto other = std::make_reverse_iterator(games.upper_bound({matchday, 255}));
         other != games.rend() && other->first.first == matchday; ++other)
        for (const qsizetype side : {2, 3}) {
            const auto [otherHome, otherAway] = other->second;
            const int third = side == 2 ? otherHome : otherAway;
            // Game 2 of matchday 4 is 3-8 and `line` is 3, so `without` is 8; against other game
            // 9-5 at side 2, `third` is 9, and side 2 is returned when neither 3-9 nor 8-5 meets
            // on another matchday.
            if (other->first.second != game &&
                !meetsElsewhere(line == 2 ? Pairing{third, away} : Pairing{home, third}) &&
                !meetsElsewhere(side == 2 ? Pairing{without, otherAway}
                                          : Pairing{otherHome, without}))
                return LeagueManagerSide{other->first.second, side};
        }
    return std::nullopt;
}

bool SoundLeagueManagerFiles(const QString& leagueFile) {
    const std::optional<QList<QByteArray>> lines = CrLfLines(testsupport::readFile(leagueFile));
    // The first line must read "2.05" and the second be a quoted title.
    if (!lines || lines->size() < 3 || (*lines)[0] != "2.05" || !Quoted((*lines)[1]))
        return false;
    const std::optional<long long> teams = Number(*lines, teamsLine, 1, 255);
    if (!teams || lines->size() < teamsLine + 1 + *teams)
        return false;
    // Team files are looked up beside the league file by their quoted names, quotes dropped; an
    // unquoted name or an unsound team file fails the whole check.
    const QString folder = QFileInfo(leagueFile).absolutePath() + u'/';
    std::vector<std::set<long long>> players;
    for (qsizetype i = teamsLine + 1; i <= teamsLine + *teams; ++i) {
        const QByteArray& name = (*lines)[i];
        const std::optional<std::set<long long>> filled =
            Quoted(name) ? FilledSlots(testsupport::readFile(
                               folder + QString::fromLatin1(name.mid(1).chopped(1))))
                         : std::nullopt;
        if (!filled)
            return false;
        players.push_back(*filled);
    }
    std::vector<LeagueManagerRecord> records;
    return Records(*lines, &players).Read(records);
}

} // namespace plugintest
