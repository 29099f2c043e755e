#include "FlippedImports.h"

#include "SeasonUnderWay.h"
#include "TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace plugintest {
namespace {

// A place of a league file: matchday and game.
struct Slot {
    int matchday;
    int game;
    auto operator<=>(const Slot&) const = default;
};

// The start of a line of a box naming a place where the file went unread.
QString UnreadLine() {
    return QStringLiteral("\n(The reading of the file .* stopped at|Matchday \\d+ of the file .* "
                          "could not be read)");
}

// The places that the box of an import names as unread: a matchday and
// game from which the reading stopped, or a matchday. Nothing when it names
// none.
std::optional<std::function<bool(int, int)>> UnreadPlaces(const QString& box) {
    static const QRegularExpression from(
        QStringLiteral("\nThe reading of the file .* stopped at matchday (\\d+), game (\\d+): "
                       "the rest of the file was not read"));
    static const QRegularExpression matchday(
        QStringLiteral("\nMatchday (\\d+) of the file .* could not be read: "));
    std::vector<Slot> stops;
    for (auto it = from.globalMatch(box); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        stops.push_back({match.captured(1).toInt(), match.captured(2).toInt()});
    }
    std::vector<int> matchdays;
    for (auto it = matchday.globalMatch(box); it.hasNext();)
        matchdays.push_back(it.next().captured(1).toInt());
    if (stops.empty() && matchdays.empty())
        return std::nullopt;
    return [stops, matchdays](int day, int game) {
        for (const Slot& stop : stops)
            if (Slot{day, game} >= stop)
                return true;
        return std::find(matchdays.begin(), matchdays.end(), day) != matchdays.end();
    };
}

// The most games and results the box says the file held where it went
// unread, added up over the places it names; nothing where it names a
// matchday unread, which it does not bound.
std::optional<HeldCount> UnreadBound(const QString& box) {
    static const QRegularExpression bound(
        QStringLiteral("\nThe reading of the file .* stopped at matchday \\d+, game \\d+: the "
                       "rest of the file was not read, and up to (\\d+) games and (\\d+) "
                       "results it held there were left out\\."));
    static const QRegularExpression matchday(
        QStringLiteral("\nMatchday \\d+ of the file .* could not be read: "));
    if (box.contains(matchday))
        return std::nullopt;
    HeldCount most;
    for (auto it = bound.globalMatch(box); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        most.games += match.captured(1).toInt();
        most.results += match.captured(2).toInt();
    }
    return most;
}

// The lines of a box counting the games and results left out as no league
// holds them, which head the lines naming each (not counted among those not
// read), the heading of those naming the sides taken as the league's own
// rule proves them, that of those taken by a reading of the season, that of
// the games left out as a file tells who plays whom two ways, and that of
// the games a file tells two ways, kept without their results; all follow
// the counts of what was not read.
const QRegularExpression breachesCounts(
    QStringLiteral("\n(Games|Results) of the file .* left out[^:]*, as no team may "));
const QString provenHeading = QStringLiteral("\nTaken as the league's own rule proves them:");
const QString readHeading =
    QStringLiteral("\nTaken as a reading of the season gives them, which the file does not prove:");
const QString gamesLeftOutHeading = QStringLiteral(
    "\nGames left out, as their file tells who plays whom in ways that contradict one another:");
const QString keptWithoutResultHeading = QStringLiteral(
    "\nGames kept without their results, as their file tells them two ways or not at all:");
// The heading of the games kept some of whose values were left out, which
// follows all the others.
const QString valuesLeftOutHeading =
    QStringLiteral("\nValues left out of games kept, as their file does not prove them:");
// The texts kept in part or not read, and what went with them, follow all
// the games and results named.
const QString textsHeading = QStringLiteral("\nThese texts ");
// The values of the league itself (points, places) left out, named last.
const QString leagueValuesLine = QStringLiteral("\nValues of the league in the file ");

// The games and results the box counts as left out for breaking the rules.
HeldCount RulesLeftOut(const QString& box) {
    // A game left out with its result costs both.
    static const QRegularExpression count(
        QStringLiteral("\n(Games|Results) of the file .* left out( with their results)?[^:]*, as "
                       "no team may [^:]*: (\\d+)\\."));
    HeldCount left;
    for (auto it = count.globalMatch(box); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool games = match.captured(1) == QStringLiteral("Games");
        if (games)
            left.games += match.captured(3).toInt();
        if (!games || !match.captured(2).isEmpty())
            left.results += match.captured(3).toInt();
    }
    return left;
}
// The box's count of results left out where its file gives games both as
// played and as not played: those known, and up to how many more; 0 more
// where it counts none so.
struct ResultsCounted {
    int known = 0;
    int more = 0;
};
ResultsCounted ResultsUnknown(const QString& box) {
    static const QRegularExpression line(
        QStringLiteral("\nResults of the file .* that could not be read and were left out: "
                       "(\\d+), and up to (\\d+) more whose games the file gives both as "
                       "played and as not played\\."));
    const QRegularExpressionMatch match = line.match(box);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}
constexpr std::uint16_t highestScoreLimit = 1;
// The player slots the sweep seasons' scorers take, 1 to 20.
constexpr int scorerSlots = 20;
constexpr std::uint16_t goalEntriesLimit = 9;

// Gives every played game of the open league a crowd, and each goal of a
// side without scorers a scorer, a minute and a kind (every fourth a
// penalty), each drawn apart from the others, so that a value read from
// another line than its own shows.
void GiveEveryGoalAScorer(plugin::TDataInterface& data, plugin::LeagueHandle league) {
    const int entries = data.GetUpperLimit(goalEntriesLimit);
    for (std::int16_t day = 1; day <= data.GetNumberDays(league); ++day)
        for (std::int16_t game = 1; game <= data.GetNumberGames(league); ++game) {
            std::int8_t homeGoals = -1, awayGoals = -1;
            data.GetFixtures(league, day, game, homeGoals, awayGoals);
            if (homeGoals < 0 || awayGoals < 0)
                continue;
            if (data.GetCrowds(league, day, game) == 0)
                data.SetCrowds(league, day, game, 1000 + (day * 977 + game * 131) % 60000);
            for (std::int16_t side = 1; side <= 2; ++side) {
                if (data.GetScorerName(league, day, game, side, 1) != 0)
                    continue;
                const int goals = std::min<int>(side == 1 ? homeGoals : awayGoals, entries);
                for (std::int16_t n = 1; n <= goals; ++n) {
                    data.SetScorerName(
                        league, day, game, side, n,
                        std::uint16_t(1 + (day * 5 + game * 3 + n * 7 + side) % scorerSlots));
                    data.SetScorerMinute(
                        league, day, game, side, n,
                        std::int16_t(1 + (day * 13 + game * 29 + n * 37 + side * 11) % 90));
                    data.SetScorerType(league, day, game, side, n,
                                       std::uint16_t(n % 4 == 0 ? 1 : 255));
                }
            }
        }
}

// Gives each team of the open league a player in each of the slots its
// scorers take (GiveEveryGoalAScorer), where it holds none.
void GiveEveryScorerAPlayer(plugin::TDataInterface& data, plugin::LeagueHandle league) {
    for (std::uint8_t team = 1; team <= data.GetNumberTeams(league); ++team)
        for (std::uint8_t slot = 1; slot <= scorerSlots; ++slot) {
            std::string name;
            std::uint8_t position = 0;
            data.GetPlayerName(league, team, slot, name, position);
            if (name.empty())
                data.SetPlayerName(league, team, slot,
                                   "Player " + std::to_string(team) + "." + std::to_string(slot),
                                   std::uint8_t(1 + slot % 4));
        }
}

// A game of a league: its teams (0 for none) and goals (-1 for none, the
// library's byte 255).
struct Game {
    int home = 0;
    int away = 0;
    int homeGoals = -1;
    int awayGoals = -1;
    bool paired() const { return home != 0 && away != 0; }
    bool played() const { return homeGoals >= 0 && awayGoals >= 0; }
};

std::map<Slot, Game> GamesOf(plugin::TDataInterface& data, const QString& leagueFile) {
    plugin::TOpenedLeague league(data);
    data.SetDataFile(leagueFile.toStdString(), league.handle);
    std::map<Slot, Game> games;
    for (std::int16_t day = 1; day <= data.GetNumberDays(league.handle); ++day)
        for (std::int16_t game = 1; game <= data.GetNumberGames(league.handle); ++game) {
            std::uint8_t home = 0, away = 0;
            data.GetCalendarMatch(league.handle, day, game, home, away);
            std::int8_t homeGoals = -1, awayGoals = -1;
            data.GetFixtures(league.handle, day, game, homeGoals, awayGoals);
            const auto goals = [](std::int8_t value) {
                return value == -1 ? -1 : int(std::uint8_t(value));
            };
            games[{day, game}] = {home, away, goals(homeGoals), goals(awayGoals)};
        }
    return games;
}

// What the imported league holds that no league holds: a team twice in a
// matchday or against itself, a score past the highest; empty when nothing.
QString Unsound(const std::map<Slot, Game>& imported, int highestScore) {
    std::map<std::pair<int, int>, int> playing;
    for (const auto& [slot, game] : imported) {
        const QString place =
            QStringLiteral("matchday %1, game %2: ").arg(slot.matchday).arg(slot.game);
        if (!game.paired())
            continue;
        for (const int team : {game.home, game.away})
            if (++playing[{slot.matchday, team}] > 1)
                return place + QStringLiteral("team %1 plays twice").arg(team);
        if (game.homeGoals > highestScore || game.awayGoals > highestScore)
            return place + QStringLiteral("%1:%2").arg(game.homeGoals).arg(game.awayGoals);
    }
    return {};
}

// What the imported league holds that the original lacks: other teams at a
// place, a result where the original has none; empty when nothing.
QString Invented(const std::map<Slot, Game>& original, const std::map<Slot, Game>& imported) {
    for (const auto& [slot, game] : imported) {
        const QString place =
            QStringLiteral("matchday %1, game %2: ").arg(slot.matchday).arg(slot.game);
        const auto known = original.find(slot);
        const Game was = known == original.end() ? Game{} : known->second;
        if (game.paired() && (game.home != was.home || game.away != was.away))
            return place + QStringLiteral("%1-%2 where the original holds %3-%4")
                               .arg(game.home)
                               .arg(game.away)
                               .arg(was.home)
                               .arg(was.away);
        if (game.paired() && game.played() && !was.played())
            return place + QStringLiteral("%1:%2 where the original holds no result")
                               .arg(game.homeGoals)
                               .arg(game.awayGoals);
    }
    return {};
}

// The results of the original that the opened league does not show.
int LostResults(const std::map<Slot, Game>& original, const std::map<Slot, Game>& imported) {
    int lost = 0;
    for (const auto& [slot, game] : original) {
        const auto held = imported.find(slot);
        lost += game.played() && (held == imported.end() || !held->second.played());
    }
    return lost;
}

// The results of the original at places where the imported league holds a
// game but shows no result, its matchday coming after the last one it shows
// (`shownDays`), but those the box names as past the league's limit: the
// most results read that the league may hide. A result the file's damage
// left unread in such a matchday cannot be told apart from one read and
// hidden.
int MostHiddenResults(const std::map<Slot, Game>& original, const std::map<Slot, Game>& imported,
                      int shownDays, const QString& box) {
    static const QRegularExpression pastLimit(
        QStringLiteral("\nMatchday (\\d+), game (\\d+) of the file .*: the score"));
    std::vector<Slot> cleared;
    for (auto it = pastLimit.globalMatch(box); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        cleared.push_back({match.captured(1).toInt(), match.captured(2).toInt()});
    }
    int hidden = 0;
    for (const auto& [slot, game] : original) {
        const auto held = imported.find(slot);
        hidden += slot.matchday > shownDays && game.played() && held != imported.end() &&
                  held->second.paired() && !held->second.played() &&
                  std::find(cleared.begin(), cleared.end(), slot) == cleared.end();
    }
    return hidden;
}

// The games and results the box names as left out for breaking the rules,
// at places `counted` takes, where the original holds none: the file's own,
// made by the damage.
HeldCount FileOwnLeftOut(const QString& box, const std::map<Slot, Game>& original,
                         const std::function<bool(int, int)>& counted) {
    static const QRegularExpression line(
        QStringLiteral("\nMatchday (\\d+), game (\\d+) of the file .*: (the score|.* plays)"));
    HeldCount own;
    const qsizetype heading = box.indexOf(breachesCounts);
    if (heading < 0)
        return own;
    for (auto it = line.globalMatch(box.mid(heading)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const Slot slot{match.captured(1).toInt(), match.captured(2).toInt()};
        if (!counted(slot.matchday, slot.game))
            continue;
        const auto known = original.find(slot);
        const Game was = known == original.end() ? Game{} : known->second;
        if (match.captured(3) == QStringLiteral("the score"))
            own.results += was.played() ? 0 : 1;
        else
            own.games += was.paired() ? 0 : 1;
    }
    return own;
}

// The values `carried` of each game of a league, beside its teams and
// score, as HeldFacts and EventFacts list them: "date", "score", "crowd"
// and each goal ("home goal" or "away goal"), an empty value left out.
using GameValues = std::map<Slot, std::multiset<QString>>;
GameValues ValuesOf(plugin::TDataInterface& data, const QString& leagueFile,
                    const CarriedValues& carried) {
    static const QRegularExpression game(
        QStringLiteral("^(\\d+)\\.(\\d+) \\d+-\\d+ (\\S+) (-?\\d+:-?\\d+)$"));
    static const QRegularExpression crowd(QStringLiteral("^(\\d+)\\.(\\d+) crowd (\\d+)$"));
    static const QRegularExpression goal(
        QStringLiteral("^(\\d+)\\.(\\d+) side (\\d) goal \\d+ (by .*)$"));
    GameValues values;
    const auto slot = [](const QRegularExpressionMatch& match) {
        return Slot{match.captured(1).toInt(), match.captured(2).toInt()};
    };
    for (const QString& fact : HeldFacts(data, leagueFile)) {
        const QRegularExpressionMatch match = game.match(fact);
        if (!match.hasMatch())
            continue;
        std::multiset<QString>& held = values[slot(match)];
        const bool played = !match.captured(4).contains(u'-');
        if (match.captured(3) != QStringLiteral("0.0.0") &&
            (carried.dates == CarriedValues::Dates::all ||
             (carried.dates == CarriedValues::Dates::played && played)))
            held.insert(QStringLiteral("date ") + match.captured(3));
        if (played)
            held.insert(QStringLiteral("score ") + match.captured(4));
    }
    for (const QString& fact : EventFacts(data, leagueFile)) {
        if (const QRegularExpressionMatch match = crowd.match(fact);
            carried.crowd && match.hasMatch() && match.captured(3) != QStringLiteral("0"))
            values[slot(match)].insert(QStringLiteral("crowd ") + match.captured(3));
        if (const QRegularExpressionMatch match = goal.match(fact);
            carried.scorers && match.hasMatch())
            values[slot(match)].insert((match.captured(3) == QStringLiteral("1")
                                            ? QStringLiteral("home goal ")
                                            : QStringLiteral("away goal ")) +
                                       match.captured(4));
    }
    return values;
}

// The kind of a value as ValuesOf names it: "date", "score", "crowd", "home
// goal" or "away goal".
QString KindOf(const QString& value) {
    return value.section(u' ', 0, value.contains(QStringLiteral(" goal ")) ? 1 : 0);
}

// The games the box names under the heading of the values left out.
std::set<Slot> NamedWithValuesLeftOut(const QString& box) {
    static const QRegularExpression line(QStringLiteral("\nMatchday (\\d+), game (\\d+) "));
    std::set<Slot> named;
    const qsizetype heading = box.indexOf(valuesLeftOutHeading);
    if (heading < 0)
        return named;
    for (auto it = line.globalMatch(box.mid(heading)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        named.insert({match.captured(1).toInt(), match.captured(2).toInt()});
    }
    return named;
}

// The games whose scorers the box names as left out, their team file not
// giving their players.
std::set<Slot> NamedWithScorersLeftOut(const QString& box) {
    static const QRegularExpression line(
        QStringLiteral("\nMatchday (\\d+), game (\\d+) of the file [^\n]*: scorers left out, as "
                       "the team file does not give their players: \\d+\\."));
    std::set<Slot> named;
    for (auto it = line.globalMatch(box); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        named.insert({match.captured(1).toInt(), match.captured(2).toInt()});
    }
    return named;
}

// The values of a game the box names with values left out, less those that
// read back as the library gives a value not stored: a date not stored reads
// as today, a goal's minute not stored as 0+0 (the goal told by its player
// and kind, which the original holds at another minute).
std::multiset<QString> WithoutNone(std::multiset<QString> imported,
                                   const std::multiset<QString>& original) {
    imported.erase(QStringLiteral("date ") +
                   QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
    static const QRegularExpression unstoredMinute(
        QStringLiteral("^(.* goal by \\d+) at 0\\+0( kind .*)$"));
    for (auto it = imported.begin(); it != imported.end();) {
        const QRegularExpressionMatch match = unstoredMinute.match(*it);
        const QRegularExpression same(QStringLiteral("^") +
                                      QRegularExpression::escape(match.captured(1)) +
                                      QStringLiteral(" at \\d+\\+\\d+") +
                                      QRegularExpression::escape(match.captured(2)) + u'$');
        const bool elsewhere =
            match.hasMatch() &&
            std::any_of(original.begin(), original.end(),
                        [&](const QString& value) { return same.match(value).hasMatch(); });
        it = elsewhere ? imported.erase(it) : std::next(it);
    }
    return imported;
}

// `whole` with those bytes alone changed as in `changed` that were a decimal
// digit turned into another: a change no format of digits can check.
QByteArray DigitTurnsOf(const QByteArray& whole, const QByteArray& changed) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    QByteArray turned = whole;
    // A line lost or added moves the bytes after it: none stands for another.
    if (changed.size() != whole.size())
        return turned;
    for (qsizetype at = 0; at < whole.size(); ++at)
        if (digit(whole[at]) && digit(changed[at]))
            turned[at] = changed[at];
    return turned;
}
// Bytes of one of the files, a line (its line end included) or a record:
// the file (its place among them) and its bytes from `from` up to `to`.
struct FileBytes {
    std::size_t file;
    qsizetype from;
    qsizetype to;
};
// The lines of `wholes` in which `turns` turned digits.
std::vector<FileBytes> TurnedLines(const std::vector<QByteArray>& wholes,
                                   const std::vector<QByteArray>& turns) {
    std::vector<FileBytes> lines;
    for (std::size_t in = 0; in < wholes.size(); ++in) {
        const QByteArray& whole = wholes[in];
        for (qsizetype start = 0; start < whole.size();) {
            const qsizetype feed = whole.indexOf('\n', start);
            const qsizetype next = feed < 0 ? whole.size() : feed + 1;
            if (whole.mid(start, next - start) != turns[in].mid(start, next - start))
                lines.push_back({in, start, next});
            start = next;
        }
    }
    return lines;
}

// The bytes of the record of the game of `value` in the files `wholes`;
// nothing for a game whose record `check` does not give.
std::optional<FileBytes> RecordOf(const std::vector<QByteArray>& wholes,
                                  const DigitTurnCheck& check, const QString& value) {
    static const QRegularExpression game(QStringLiteral("^matchday (\\d+), game (\\d+): "));
    const QRegularExpressionMatch match = game.match(value);
    if (!match.hasMatch() || !check.recordFile)
        return std::nullopt;
    const auto lines =
        check.recordLines.find({match.captured(1).toInt(), match.captured(2).toInt()});
    if (lines == check.recordLines.end())
        return std::nullopt;
    const QByteArray& whole = wholes[*check.recordFile];
    // The first byte of line `line`, or the end of the file past its lines.
    const auto startOf = [&whole](qsizetype line) {
        qsizetype at = 0;
        for (; line > 0 && at >= 0; --line) {
            at = whole.indexOf('\n', at);
            at = at < 0 ? -1 : at + 1;
        }
        return at < 0 ? whole.size() : at;
    };
    return FileBytes{*check.recordFile, startOf(lines->second.first),
                     startOf(lines->second.first + lines->second.second)};
}

// Whether the damage that made `changed` of `wholes` touched no byte of
// `record` outside `line`: a file whose size changed has every record
// touched, its bytes standing elsewhere.
bool TouchedAloneBy(const std::vector<QByteArray>& wholes, const std::vector<QByteArray>& changed,
                    const FileBytes& record, const FileBytes& line) {
    const QByteArray& whole = wholes[record.file];
    const QByteArray& now = changed[record.file];
    if (now.size() != whole.size())
        return false;
    for (qsizetype at = record.from; at < record.to; ++at)
        if (now[at] != whole[at] && !(line.file == record.file && at >= line.from && at < line.to))
            return false;
    return true;
}

// A league the sweep compares each import with: its games and the values
// it carries, read once.
struct ComparedLeague {
    std::map<Slot, Game> games;
    GameValues values;
};

// CompareValues of a league read once, for the many imports compared with
// it, and of an imported league's games and values.
ValueChanges Compare(const ComparedLeague& original, const std::map<Slot, Game>& importedGames,
                     const GameValues& is, const QString& box) {
    const std::map<Slot, Game>& originalGames = original.games;
    const GameValues& was = original.values;
    const auto unread = UnreadPlaces(box);
    const std::set<Slot> named = NamedWithValuesLeftOut(box);
    const std::set<Slot> scorersNamed = NamedWithScorersLeftOut(box);
    ValueChanges changes;
    for (const auto& [slot, game] : importedGames) {
        const auto known = originalGames.find(slot);
        const Game before = known == originalGames.end() ? Game{} : known->second;
        // Other teams, or a result where the original has none: told apart.
        if (!game.paired() || game.home != before.home || game.away != before.away ||
            (game.played() && !before.played()))
            continue;
        const auto valuesOf = [](const GameValues& values, const Slot& at) {
            const auto found = values.find(at);
            return found == values.end() ? std::multiset<QString>{} : found->second;
        };
        const std::multiset<QString> originalValues = valuesOf(was, slot);
        const bool isNamed = named.count(slot) > 0;
        const std::multiset<QString> importedValues =
            isNamed ? WithoutNone(valuesOf(is, slot), originalValues) : valuesOf(is, slot);
        const QString place =
            QStringLiteral("matchday %1, game %2: ").arg(slot.matchday).arg(slot.game);
        std::vector<QString> held, lost;
        std::set_difference(importedValues.begin(), importedValues.end(), originalValues.begin(),
                            originalValues.end(), std::back_inserter(held));
        std::set_difference(originalValues.begin(), originalValues.end(), importedValues.begin(),
                            importedValues.end(), std::back_inserter(lost));
        for (const QString& value : held)
            changes.held.push_back(place + value + QStringLiteral(" held"));
        // A game left without its result lacks what the result carries, as
        // the box counts; one the box names lacks what it names.
        const bool accounted =
            !game.played() || (unread && (*unread)(slot.matchday, slot.game)) || isNamed;
        if (accounted)
            continue;
        // A value held in another's place is told as held: of each kind, the
        // game lacks as many as it holds fewer than the original.
        std::map<QString, int> fewer;
        for (const QString& value : originalValues)
            ++fewer[KindOf(value)];
        for (const QString& value : importedValues)
            --fewer[KindOf(value)];
        for (const QString& value : lost)
            if (fewer[KindOf(value)]-- > 0 &&
                !(scorersNamed.count(slot) > 0 && value.contains(QStringLiteral(" goal by "))))
                changes.lost.push_back(place + value + QStringLiteral(" lost"));
    }
    return changes;
}

} // namespace

ValueChanges CompareValues(plugin::TDataInterface& data, const QString& original,
                           const QString& imported, const CarriedValues& carried,
                           const QString& box) {
    return Compare({GamesOf(data, original), ValuesOf(data, original, carried)},
                   GamesOf(data, imported), ValuesOf(data, imported, carried), box);
}

std::vector<QString> DigitTurned(const std::vector<QByteArray>& wholes,
                                 const std::vector<QByteArray>& changed,
                                 const std::vector<QString>& held, const DigitTurnCheck& check) {
    std::vector<QByteArray> turns;
    for (std::size_t in = 0; in < wholes.size(); ++in)
        turns.push_back(DigitTurnsOf(wholes[in], changed[in]));
    if (turns == wholes)
        return {};
    if (!check.grammar) {
        if (turns == changed)
            return held;
        const std::optional<std::vector<QString>> given = check.import(turns);
        std::vector<QString> turned;
        for (const QString& value : held)
            if (given && std::find(given->begin(), given->end(), value) != given->end())
                turned.push_back(value);
        return turned;
    }
    std::vector<QString> turned;
    for (const FileBytes& line : TurnedLines(wholes, turns)) {
        // The line changed by more than its digits is no digit turned.
        const qsizetype length = line.to - line.from;
        if (changed[line.file].mid(line.from, length) != turns[line.file].mid(line.from, length))
            continue;
        std::vector<QByteArray> files = wholes;
        files[line.file].replace(line.from, length, turns[line.file].mid(line.from, length));
        const std::optional<std::vector<QString>> given = check.import(files);
        if (!given)
            continue;
        for (const QString& value : held) {
            const std::optional<FileBytes> record = RecordOf(wholes, check, value);
            if (record && TouchedAloneBy(wholes, changed, *record, line) &&
                std::find(given->begin(), given->end(), value) != given->end() &&
                std::find(turned.begin(), turned.end(), value) == turned.end())
                turned.push_back(value);
        }
    }
    return turned;
}

QByteArray EditLines(const QByteArray& bytes, const std::vector<EditedLine>& edits) {
    QList<QByteArray> lines = bytes.split('\n');
    // The line without the carriage return that ends it, and that return.
    const auto body = [](const QByteArray& line) {
        return line.endsWith('\r') ? line.chopped(1) : line;
    };
    const auto end = [](const QByteArray& line) {
        return line.endsWith('\r') ? QByteArray("\r") : QByteArray();
    };
    std::vector<EditedLine> later = edits;
    std::sort(later.begin(), later.end(),
              [](const EditedLine& a, const EditedLine& b) { return a.line > b.line; });
    for (const auto& [at, edit] : later) {
        if (at < 0 || at >= lines.size())
            continue;
        QByteArray& line = lines[at];
        const bool hasNext = at + 1 < lines.size();
        switch (edit) {
        case LineEdit::deleted:
            lines.removeAt(at);
            break;
        case LineEdit::doubled:
            lines.insert(at, QByteArray(line));
            break;
        case LineEdit::blanked:
            line = end(line);
            break;
        case LineEdit::letter:
            line = "x" + end(line);
            break;
        case LineEdit::otherNumber: {
            bool number = false;
            const long long value = body(line).toLongLong(&number);
            line = (number ? QByteArray::number(value + 1) : QByteArray("1")) + end(line);
            break;
        }
        case LineEdit::swapped:
            if (hasNext)
                std::swap(line, lines[at + 1]);
            break;
        case LineEdit::joined:
            if (hasNext) {
                line = body(line) + lines[at + 1];
                lines.removeAt(at + 1);
            }
            break;
        }
    }
    return lines.join('\n');
}

QString EditName(LineEdit edit) {
    switch (edit) {
    case LineEdit::deleted:
        return QStringLiteral("deleted");
    case LineEdit::doubled:
        return QStringLiteral("doubled");
    case LineEdit::blanked:
        return QStringLiteral("blanked");
    case LineEdit::letter:
        return QStringLiteral("made a letter");
    case LineEdit::otherNumber:
        return QStringLiteral("made another number");
    case LineEdit::swapped:
        return QStringLiteral("swapped with the next");
    case LineEdit::joined:
        return QStringLiteral("joined to the next");
    }
    return {};
}

HeldCount HeldGames(plugin::TDataInterface& data, const QString& leagueFile,
                    const std::function<bool(int, int)>& counted) {
    plugin::TOpenedLeague league(data);
    data.SetDataFile(leagueFile.toStdString(), league.handle);
    HeldCount held;
    if (!league.handle)
        return held;
    for (std::int16_t day = 1; day <= data.GetNumberDays(league.handle); ++day)
        for (std::int16_t game = 1; game <= data.GetNumberGames(league.handle); ++game) {
            if (counted && !counted(day, game))
                continue;
            std::uint8_t home = 0, away = 0;
            data.GetCalendarMatch(league.handle, day, game, home, away);
            std::int8_t homeGoals = -1, awayGoals = -1;
            data.GetFixtures(league.handle, day, game, homeGoals, awayGoals);
            const bool paired = home != 0 && away != 0;
            held.games += paired;
            held.results += paired && homeGoals >= 0 && awayGoals >= 0;
        }
    return held;
}

std::ostream& operator<<(std::ostream& out, const FlipOutcomes& outcomes) {
    out << "refused " << outcomes.refused << " / whole " << outcomes.whole
        << " / whole, a side taken as the league proves it " << outcomes.taken
        << " / warned with exact count " << outcomes.exact << " / warned without count "
        << outcomes.uncounted << " / WRONG count " << outcomes.wrong.size()
        << " (besides, holding a game or result the original lacks: " << outcomes.invented.size()
        << ")";
    if (!outcomes.lost.empty()) {
        std::vector<int> lost = outcomes.lost;
        std::sort(lost.begin(), lost.end());
        out << "; losing results of the original: " << lost.size() << " imports, median "
            << lost[lost.size() / 2] << ", largest " << lost.back() << ", 100 or more "
            << lost.end() - std::lower_bound(lost.begin(), lost.end(), 100);
    }
    out << "; asked first: " << outcomes.asked << " / HOLDING A VALUE the original lacks, unsaid "
        << outcomes.heldUnsaid.size() << " / holding a digit turned into another "
        << outcomes.digitTurned.size() << " / LOSING VALUES unsaid " << outcomes.lostUnsaid.size();
    if (!outcomes.valuesLost.empty()) {
        std::vector<int> lost = outcomes.valuesLost;
        std::sort(lost.begin(), lost.end());
        out << " (values lost: median " << lost[lost.size() / 2] << ", largest " << lost.back()
            << ")";
    }
    if (outcomes.soundByGrammar)
        out << " / sound by the record grammar " << *outcomes.soundByGrammar
            << ", holding a game or value the original lacks " << outcomes.heldSound.size();
    for (const std::string& wrong : outcomes.wrong)
        out << "\n  " << wrong;
    for (const std::string& invented : outcomes.invented)
        out << "\n  holding what the original lacks: " << invented;
    for (const std::string& held : outcomes.heldUnsaid)
        out << "\n  holding a value the original lacks, unsaid: " << held;
    for (const std::string& digit : outcomes.digitTurned)
        out << "\n  holding a digit turned into another: " << digit;
    for (const std::string& lost : outcomes.lostUnsaid)
        out << "\n  losing values unsaid: " << lost;
    for (const std::string& held : outcomes.heldSound)
        out << "\n  sound by the grammar, holding a game or value the original lacks: " << held;
    return out;
}

QString FlippedImportTest::WriteShapedSeason(const SeasonShape& shape) {
    const QString file = WriteRealSeason(QString::fromLatin1(shape.name));
    plugin::TOpenedLeague league(data());
    data().SetDataFile(file.toStdString(), league.handle);
    for (std::int16_t day = 1; day <= data().GetNumberDays(league.handle); ++day)
        for (std::int16_t game = 1; game <= data().GetNumberGames(league.handle); ++game) {
            if (day > shape.lastPlayed)
                data().SetFixtures(league.handle, day, game, -1, -1);
            if (day > shape.lastPlanned) {
                data().SetCalendarMatch(league.handle, day, game, 0, 0);
                data().SetMatchDay(league.handle, day, game, 0, 0, 0);
            }
        }
    GiveEveryGoalAScorer(data(), league.handle);
    if (ScorersArePlayers())
        GiveEveryScorerAPlayer(data(), league.handle);
    EXPECT_TRUE(data().SaveFile(league.handle));
    return file;
}

QString FlippedImportTest::FlipBit(const ExportedFiles& wholes, std::vector<QByteArray>& changed,
                                   qsizetype at, int bit) {
    std::size_t in = 0;
    while (at >= wholes[in].second.size())
        at -= wholes[in++].second.size();
    const QByteArray& whole = wholes[in].second;
    changed[in][at] = char(changed[in][at] ^ (1 << bit));
    const qsizetype line = whole.left(at).lastIndexOf('\n') + 1;
    return QStringLiteral("bit %1 of byte %2 of %3, line \"%4\"; ")
        .arg(bit)
        .arg(at)
        .arg(QFileInfo(wholes[in].first).fileName())
        .arg(QString::fromLatin1(whole.mid(line, whole.indexOf('\n', line) - line)).trimmed());
}

FlipOutcomes
FlippedImportTest::ImportWithBitsFlipped(const QString& league, const QString& extension,
                                         const std::vector<std::pair<qsizetype, int>>& bits) {
    const auto flip = [&bits](int, const ExportedFiles& wholes, std::vector<QByteArray>& changed) {
        QString what;
        for (const auto& [at, bit] : bits)
            what += FlipBit(wholes, changed, at, bit);
        return what;
    };
    return ImportEachDamage(
        league, extension, {extension}, [](const ExportedFiles&) { return 1; }, flip);
}

FlipOutcomes FlippedImportTest::ImportEachFlip(const QString& league, const QString& extension,
                                               int imports, int flips, std::uint32_t seed,
                                               const QStringList& flipped) {
    std::mt19937 draw(seed);
    const auto flip = [&draw, flips](int, const ExportedFiles& wholes,
                                     std::vector<QByteArray>& changed) {
        qsizetype total = 0;
        for (const auto& [file, whole] : wholes)
            total += whole.size();
        QString what;
        for (int flip = 0; flip < flips; ++flip) {
            const auto at = qsizetype(draw() % std::uint32_t(total));
            what += FlipBit(wholes, changed, at, int(draw() % 8));
        }
        return what;
    };
    return ImportEachDamage(
        league, extension, flipped.isEmpty() ? QStringList{extension} : flipped,
        [imports](const ExportedFiles&) { return imports; }, flip);
}

FlipOutcomes FlippedImportTest::ImportEachByteSet(const QString& league, const QString& extension,
                                                  const QString& damaged, qsizetype from,
                                                  qsizetype to, const std::vector<char>& values) {
    const auto set = [&](int import, const ExportedFiles& wholes,
                         std::vector<QByteArray>& changed) {
        const qsizetype at = from + import / qsizetype(values.size());
        const char value = values[std::size_t(import) % values.size()];
        changed.front()[at] = value;
        return QStringLiteral("byte %1 of %2 set to %3; ")
            .arg(at)
            .arg(QFileInfo(wholes.front().first).fileName())
            .arg(int(std::uint8_t(value)));
    };
    const int imports = int((to - from) * qsizetype(values.size()));
    return ImportEachDamage(
        league, extension, {damaged}, [imports](const ExportedFiles&) { return imports; }, set);
}

FlipOutcomes FlippedImportTest::ImportEachLineEdit(const QString& league, const QString& extension,
                                                   const LineEditsOf& editsOf) {
    std::vector<std::vector<EditedLine>> edits;
    const auto count = [&](const ExportedFiles& wholes) {
        edits = editsOf(wholes.front().second);
        return int(edits.size());
    };
    const auto edit = [&](int import, const ExportedFiles& wholes,
                          std::vector<QByteArray>& changed) {
        const QByteArray& whole = wholes.front().second;
        const QList<QByteArray> lines = whole.split('\n');
        changed.front() = EditLines(whole, edits[std::size_t(import)]);
        QString what;
        for (const EditedLine& line : edits[std::size_t(import)])
            what += QStringLiteral("line %1 \"%2\" %3; ")
                        .arg(line.line + 1)
                        .arg(QString::fromLatin1(lines.value(line.line).trimmed()))
                        .arg(EditName(line.edit));
        return what;
    };
    return ImportEachDamage(league, extension, {extension}, count, edit);
}

FlipOutcomes FlippedImportTest::ImportEachDamage(const QString& league, const QString& extension,
                                                 const QStringList& damaged,
                                                 const ImportCount& imports, const Damage& damage) {
    // A folder of its own: the team files of another season would give the
    // export's files other names.
    const QString base = QFileInfo(league).completeBaseName();
    const QString out = folder_.filePath(QStringLiteral("out/") + base);
    answers_.log.clear();
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    // The folder the export went to, as its box names it.
    static const QRegularExpression written(QStringLiteral("\nFolder: (.*)$"));
    const QString box = answers_.log.value(answers_.log.size() - 1);
    const QString folder = written.match(box).captured(1);
    EXPECT_FALSE(folder.isEmpty()) << box.toStdString();
    const auto exported = [&folder](const QString& suffix) {
        const QStringList files = QDir(folder).entryList({u'*' + suffix}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << (folder + u'/' + u'*' + suffix).toStdString();
        return folder + u'/' + files.value(0);
    };
    const QString foreign = exported(extension);
    // The files whose bytes are changed, each with its bytes as exported.
    ExportedFiles wholes;
    // Every file of each extension, as a league's team files are several.
    for (const QString& suffix : damaged)
        for (const QString& name : QDir(folder).entryList({u'*' + suffix}, QDir::Files)) {
            const QString file = folder + u'/' + name;
            wholes.emplace_back(file, testsupport::readFile(file));
            EXPECT_FALSE(wholes.back().second.isEmpty()) << file.toStdString();
        }
    const bool empty = std::all_of(wholes.begin(), wholes.end(),
                                   [](const auto& whole) { return whole.second.isEmpty(); });
    const HeldCount original = HeldGames(data(), league);
    const ComparedLeague compared{GamesOf(data(), league), ValuesOf(data(), league, Carried())};
    const std::map<Slot, Game>& originalGames = compared.games;
    // The values an imported league holds, compared with the original's.
    const auto compare = [&](const QString& imported, const std::map<Slot, Game>& games,
                             const QString& box) {
        return Compare(compared, games, ValuesOf(data(), imported, Carried()), box);
    };
    const int highestScore = data().GetUpperLimit(highestScoreLimit);
    const QString other = folder_.filePath(QStringLiteral("other"));
    const QString created = CreatedWithSkipped(foreign, 0, 0);
    // Imports the files holding `bytes`, each into an empty folder: the box
    // that ends it and the leagues it made.
    const auto importFiles = [&](const std::vector<QByteArray>& bytes, FlipOutcomes& outcomes) {
        for (std::size_t in = 0; in < wholes.size(); ++in) {
            QFile file(wholes[in].first);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        file.write(bytes[in]) == bytes[in].size());
        }
        EXPECT_TRUE(QDir(other).removeRecursively() && QDir().mkpath(other));
        answers_.log.clear();
        // Yes to a question before results read are hidden: the box then
        // counts them.
        answers_.answerYes = true;
        const QStringList before = QDir(DataFolder()).entryList(QDir::Files);
        convert_->ImportFolder(std::string(), other.toStdString(), foreign.toStdString());
        const QString box = answers_.log.value(answers_.log.size() - 1);
        outcomes.asked += answers_.log.filter(QStringLiteral(" would be incomplete, ")).size();
        // The league lands in the folder given, or, for a plug-in that
        // creates it by the library's name, in the data folder.
        QStringList leagues;
        for (const QString& file : QDir(other).entryList(QDir::Files))
            leagues << other + u'/' + file;
        for (const QString& file : QDir(DataFolder()).entryList(QDir::Files))
            if (!before.contains(file))
                leagues << DataFolder() + u'/' + file;
        return std::pair{box, leagues};
    };
    // Read back whole, the files give every value compared: else the format
    // carries less than the test says.
    if (!empty) {
        std::vector<QByteArray> bytes;
        for (const auto& [file, whole] : wholes)
            bytes.push_back(whole);
        FlipOutcomes whole;
        const auto [box, leagues] = importFiles(bytes, whole);
        EXPECT_EQ(leagues.size(), 1) << box.toStdString();
        if (leagues.size() == 1) {
            const ValueChanges changes =
                compare(leagues.front(), GamesOf(data(), leagues.front()), box);
            EXPECT_TRUE(changes.held.empty() && changes.lost.empty())
                << "read back whole: "
                << (changes.held.empty() ? changes.lost : changes.held).front().toStdString();
        }
        for (const QString& made : leagues)
            QFile::remove(made);
    }
    // The values the league made from the files holding `bytes` holds that
    // the original lacks.
    const auto heldBy = [&](const std::vector<QByteArray>& bytes) {
        FlipOutcomes apart;
        const auto [box, leagues] = importFiles(bytes, apart);
        std::vector<QString> held;
        if (leagues.size() == 1 && box.startsWith(created))
            held = compare(leagues.front(), GamesOf(data(), leagues.front()), box).held;
        for (const QString& made : leagues)
            QFile::remove(made);
        return held;
    };
    // Where the test knows the record grammar: the file holding the games'
    // records and the lines of each.
    DigitTurnCheck grammar;
    for (std::size_t in = 0; in < wholes.size(); ++in)
        if (wholes[in].first == foreign) {
            grammar.recordFile = in;
            grammar.recordLines = RecordLinesOf(wholes[in].second);
        }
    FlipOutcomes outcomes;
    const int count = empty ? 0 : imports(wholes);
    for (int import = 0; import < count; ++import) {
        std::vector<QByteArray> changed;
        for (const auto& [file, whole] : wholes)
            changed.push_back(whole);
        QString what = damage(import, wholes, changed);
        ValueChanges changes;
        std::optional<bool> sound;
        {
            const auto made = importFiles(changed, outcomes);
            // The files imported stand in the export's folder until the next import.
            sound = SoundByGrammar(foreign);
            if (sound)
                outcomes.soundByGrammar = outcomes.soundByGrammar.value_or(0) + int(*sound);
            const QString& box = made.first;
            const QStringList& leagues = made.second;
            const auto removed = qScopeGuard([&leagues] {
                for (const QString& league : leagues)
                    QFile::remove(league);
            });
            // Sorts the box against the original, the league it made still there.
            [&] {
                what += box;
                // Refused, or a title without a season left nothing to take.
                if (leagues.isEmpty() &&
                    (box.startsWith(ImportError({})) || box.startsWith("dialog "))) {
                    ++outcomes.refused;
                    return;
                }
                if (leagues.size() != 1 || !box.startsWith(created)) {
                    outcomes.wrong.push_back(what.toStdString());
                    return;
                }
                const QString& imported = leagues.front();
                const std::map<Slot, Game> importedGames = GamesOf(data(), imported);
                if (const int lost = LostResults(originalGames, importedGames); lost > 0)
                    outcomes.lost.push_back(lost);
                const QString unsound = Unsound(importedGames, highestScore);
                if (!unsound.isEmpty()) {
                    outcomes.wrong.push_back(
                        (what + QStringLiteral(" (") + unsound + u')').toStdString());
                    return;
                }
                // A game files sound by the record grammar give (two team
                // lines swapped) no reader can tell from the original's.
                const QString invented = Invented(originalGames, importedGames);
                if (!invented.isEmpty())
                    (sound.value_or(false) ? outcomes.heldSound : outcomes.invented)
                        .push_back((what + QStringLiteral(" (") + invented + u')').toStdString());
                changes = compare(imported, importedGames, box);
                const HeldCount kept = HeldGames(data(), imported);
                const auto unread = UnreadPlaces(box);
                const auto elsewhere = [&unread](int day, int game) {
                    return !unread || !(*unread)(day, game);
                };
                // What the file held that the original did not, named as left out.
                const HeldCount extra = FileOwnLeftOut(box, originalGames, elsewhere);
                QString counted = box;
                for (const QString& heading :
                     {textsHeading, gamesLeftOutHeading, keptWithoutResultHeading, provenHeading,
                      readHeading, valuesLeftOutHeading, leagueValuesLine})
                    if (counted.contains(heading))
                        counted = counted.left(counted.indexOf(heading));
                if (counted.contains(breachesCounts))
                    counted = counted.left(counted.indexOf(breachesCounts));
                // The place where the reading stopped, what the file held
                // from there counted with the rest.
                static const QRegularExpression unreadCounted(
                    QStringLiteral("\nThe file [^\n]* went unread from matchday \\d+, game "
                                   "\\d+ on, where its reading stopped: [^\n]*"));
                counted.remove(unreadCounted);
                // The scorers of a team whose file the head does not name,
                // left out game by game, are values the import compares apart.
                static const QRegularExpression scorersUnread(
                    QStringLiteral("\nMatchday \\d+, game \\d+ of the file [^\n]*: scorers left "
                                   "out, as the team file does not give their players: \\d+\\."));
                counted.remove(scorersUnread);
                // What the box counts under the rules, apart from what was not read.
                const HeldCount rules = RulesLeftOut(box);
                // The matchdays the opened league shows.
                const int shownDays = [&] {
                    plugin::TOpenedLeague opened(data());
                    data().SetDataFile(imported.toStdString(), opened.handle);
                    return int(data().GetLastDay(opened.handle));
                }();
                // The results read that an incomplete matchday hides, which the box
                // counts apart: as many as it says, where the league may hide them.
                static const QRegularExpression hiddenLine(QStringLiteral(
                    "\nResults of the file .* that were read but that the league does not "
                    "show, as matchday \\d+ is incomplete: (\\d+)\\."));
                const int hidden = hiddenLine.match(box).captured(1).toInt();
                // The box the counts of games and results the league lacks
                // give: a count of results that says how many more may be
                // left out stands for each count within it.
                const ResultsCounted unknown = ResultsUnknown(counted);
                const auto countedBox = [&](int games, int results) {
                    const bool within =
                        results >= unknown.known && results <= unknown.known + unknown.more;
                    return CreatedWithResultsUnknown(
                        foreign, games, unknown.more > 0 && within ? unknown.known : results,
                        unknown.more, hidden, shownDays + 1);
                };
                if (hidden > MostHiddenResults(originalGames, importedGames, shownDays, box)) {
                    outcomes.wrong.push_back(
                        (what + QStringLiteral(" (more results hidden than the league may hide)"))
                            .toStdString());
                    return;
                }
                if (unread) {
                    // Elsewhere than where the box says the file went unread, the
                    // count is exact.
                    const HeldCount read = HeldGames(data(), league, elsewhere);
                    const HeldCount readKept = HeldGames(data(), imported, elsewhere);
                    const int gamesRead = read.games - readKept.games;
                    const int resultsRead = read.results - readKept.results;
                    const qsizetype places = counted.indexOf(QRegularExpression(UnreadLine()));
                    // There, no more than the box says the file held.
                    const auto there = [&elsewhere](int day, int game) {
                        return !elsewhere(day, game);
                    };
                    const HeldCount held = HeldGames(data(), league, there);
                    const HeldCount heldKept = HeldGames(data(), imported, there);
                    const std::optional<HeldCount> most = UnreadBound(box);
                    const bool within = !most || (held.games - heldKept.games <= most->games &&
                                                  held.results - heldKept.results <= most->results);
                    if (gamesRead >= 0 && resultsRead >= hidden && within &&
                        counted.left(places) ==
                            countedBox(gamesRead + extra.games - rules.games,
                                       resultsRead - hidden + extra.results - rules.results))
                        ++outcomes.uncounted;
                    else
                        outcomes.wrong.push_back(
                            (what + QStringLiteral(" (lacking %1 games, %2 results elsewhere, %3 "
                                                   "games, %4 results where it went unread)")
                                        .arg(gamesRead)
                                        .arg(resultsRead)
                                        .arg(held.games - heldKept.games)
                                        .arg(held.results - heldKept.results))
                                .toStdString());
                    return;
                }
                const int games = original.games - kept.games;
                const int results = original.results - kept.results;
                if (games < 0 || results < hidden ||
                    counted != countedBox(games + extra.games - rules.games,
                                          results - hidden + extra.results - rules.results))
                    outcomes.wrong.push_back(
                        (what +
                         QStringLiteral(" (lacking %1 games, %2 results)").arg(games).arg(results))
                            .toStdString());
                else
                    ++(games > 0 || results > 0 || unknown.more > 0               ? outcomes.exact
                       : box.contains(provenHeading) || box.contains(readHeading) ? outcomes.taken
                                                                                  : outcomes.whole);
            }();
        }
        if (!changes.held.empty() && sound.value_or(false)) {
            QStringList held;
            for (const QString& value : changes.held)
                held << value;
            outcomes.heldSound.push_back(
                (what + QStringLiteral(" (") + held.join(QStringLiteral("; ")) + u')')
                    .toStdString());
        } else if (!changes.held.empty()) {
            // Of the values held, those the changes of a digit into another
            // give alone: the format cannot check them.
            std::vector<QByteArray> wholeBytes;
            for (const auto& [file, whole] : wholes)
                wholeBytes.push_back(whole);
            DigitTurnCheck check = grammar;
            check.grammar = sound.has_value();
            check.import = [&](const std::vector<QByteArray>& bytes) {
                const std::vector<QString> held = heldBy(bytes);
                return SoundByGrammar(foreign).value_or(true)
                           ? std::optional<std::vector<QString>>(held)
                           : std::nullopt;
            };
            const std::vector<QString> byDigits =
                DigitTurned(wholeBytes, changed, changes.held, check);
            QStringList unsaid, turned;
            for (const QString& value : changes.held)
                (std::find(byDigits.begin(), byDigits.end(), value) != byDigits.end() ? turned
                                                                                      : unsaid)
                    << value;
            if (!unsaid.isEmpty())
                outcomes.heldUnsaid.push_back(
                    (what + QStringLiteral(" (") + unsaid.join(QStringLiteral("; ")) + u')')
                        .toStdString());
            else
                outcomes.digitTurned.push_back(
                    (what + QStringLiteral(" (") + turned.join(QStringLiteral("; ")) + u')')
                        .toStdString());
        }
        if (!changes.lost.empty()) {
            outcomes.valuesLost.push_back(int(changes.lost.size()));
            outcomes.lostUnsaid.push_back(
                (what + QStringLiteral(" (") + changes.lost.front() +
                 (changes.lost.size() > 1 ? QStringLiteral(" and more)") : QStringLiteral(")")))
                    .toStdString());
        }
    }
    return outcomes;
}

QString FlippedImportTest::WriteSeasonUnderWaySwept() {
    const QString underWay = DataFolder() + QStringLiteral("/liga.chp");
    EXPECT_TRUE(WriteSeasonUnderWay(data(), underWay));
    plugin::TOpenedLeague league(data());
    data().SetDataFile(underWay.toStdString(), league.handle);
    GiveEveryGoalAScorer(data(), league.handle);
    if (ScorersArePlayers())
        GiveEveryScorerAPlayer(data(), league.handle);
    EXPECT_TRUE(data().SaveFile(league.handle));
    return underWay;
}

void FlippedImportTest::ImportEachShapeFlipped(const QString& extension, int imports,
                                               const char* program, const QStringList& flipped) {
    struct Season {
        QString name, league;
    };
    std::vector<Season> seasons;
    for (const SeasonShape& shape : seasonShapes)
        seasons.push_back({QString::fromLatin1(shape.name), Compared(WriteShapedSeason(shape))});
    seasons.push_back({QStringLiteral("under way"), Compared(WriteSeasonUnderWaySwept())});
    for (const Season& season : seasons)
        for (const int flips : {1, 3}) {
            SCOPED_TRACE(season.name.toStdString() + ", bits flipped: " + std::to_string(flips));
            const FlipOutcomes outcomes =
                ImportEachFlip(season.league, extension, imports, flips, 2005, flipped);
            if (program)
                std::cout << program << ", " << season.name.toStdString() << ", " << imports
                          << " imports of " << flips << " bits flipped: " << outcomes << std::endl;
            EXPECT_TRUE(outcomes.wrong.empty()) << outcomes;
            EXPECT_TRUE(outcomes.heldUnsaid.empty()) << outcomes;
            EXPECT_TRUE(outcomes.lostUnsaid.empty()) << outcomes;
            if (flips > 1)
                continue;
            if (const std::optional<int> most = MostResultsOneFlipCosts())
                for (const int lost : outcomes.lost)
                    EXPECT_LE(lost, *most) << outcomes;
            EXPECT_GT(outcomes.exact + outcomes.uncounted + outcomes.taken, 0) << outcomes;
            EXPECT_GT(outcomes.whole, 0) << outcomes;
        }
}

} // namespace plugintest
