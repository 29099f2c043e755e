#include "LeagueConvert.h"

#include "DistinctNames.h"
#include "LeagueName.h"
#include "PluginDescription.h"
#include "PluginParameters.h"

#include "CodePage.h"
#include "FileName.h"
#include "SafeFileName.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace goleador {

namespace {

constexpr qsizetype nameLength = 15;
constexpr qsizetype gameLength = 34;
constexpr qsizetype goalLimit = 99;
// Half the mark of a game without a score: no league holds so many goals.
constexpr int noScoreSide = 99;
// The largest file the format holds: four header lines and 255 team lines
// of up to 32 characters, and the game lines of 255 teams (510 matchdays of
// 127 games), each with room for a separator line of its length; all lines
// ended by CR LF.
constexpr qint64 teamLimit = 255;
constexpr qint64 largestFile =
    (4 + teamLimit) * 32 + 2 * (2 * teamLimit) * (teamLimit / 2) * (gameLength + 2);
const QByteArray noScore = "9999";
const QByteArray teamsPrefix = "NB=";
const QByteArray winPrefix = "GA=";
const QByteArray drawPrefix = "NU=";
const QByteArray lossPrefix = "PE=";
constexpr int inOrderText = 63700;
constexpr int halfNoScoreText = 64670;

// Parameter 1 is the folder of the Goleador files.
enum Parameter { yearParameter = 2, countryParameter, leagueParameter };

// A header value; 0 without its prefix, nothing when it is no number.
std::optional<int> header(const QByteArray& line, const QByteArray& prefix) {
    if (!line.startsWith(prefix))
        return 0;
    bool ok = false;
    const int value = line.mid(prefix.size()).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QByteArray trimmedEnd(QByteArray text) {
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// A name in its 15-character field, padded with blanks.
QByteArray padded(const QByteArray& name, qsizetype length) {
    return name.left(length).leftJustified(length, ' ');
}

QByteArray twoDigits(int goals) {
    return QByteArray::number(goals).rightJustified(2, '0');
}

// Whether a line is a team's as the file writes it: its name in its field,
// then its penalty points, or "***" for none.
bool teamLine(const QByteArray& line) {
    const QByteArray points = line.mid(nameLength);
    bool number = false;
    points.toInt(&number);
    return line.size() > nameLength && (points == "***" || number);
}

// The team names of the list from line `first`, `teams` of them, and the
// line after the list; nothing where a name is missing. A byte made a line
// end cuts a team's line in two: where the cut lies past its name, in its
// points, which the import does not take, the name stands whole and the
// piece after the cut is no line of its own.
std::optional<std::pair<std::vector<QByteArray>, qsizetype>>
teamList(const QList<QByteArray>& lines, qsizetype first, int teams) {
    std::vector<QByteArray> names;
    qsizetype at = first;
    for (int t = 0; t < teams && at < lines.size(); ++t, ++at) {
        const QByteArray& line = lines[at];
        if (!teamLine(line) && line.size() >= nameLength && at + 1 < lines.size() &&
            lines[at + 1].size() < nameLength && !teamLine(lines[at + 1]))
            ++at;
        const QByteArray name = trimmedEnd(line.left(nameLength));
        if (name.isEmpty())
            return std::nullopt;
        names.push_back(name);
    }
    if (int(names.size()) != teams)
        return std::nullopt;
    return std::pair{names, at};
}

} // namespace

int TLeagueConvert::MatchdayCount(int teams) {
    return teams % 2 == 0 ? 2 * (teams - 1) : 2 * teams;
}

bool TLeagueConvert::Import(const QString& foreignFileName, const QDateTime&, const std::string&) {
    // Every line is read and checked before the user is asked anything, and
    // before the league is made: a damaged file leaves nothing behind.
    const std::optional<QByteArray> bytes = ReadForeignFile(foreignFileName, largestFile);
    if (!bytes)
        return false;
    QList<QByteArray> lines = bytes->split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (lines.size() < 4)
        return false;
    const std::optional<int> teams = header(lines[0], teamsPrefix);
    const std::optional<int> win = header(lines[1], winPrefix);
    const std::optional<int> draw = header(lines[2], drawPrefix);
    const std::optional<int> loss = header(lines[3], lossPrefix);
    if (!teams || !win || !draw || !loss || *teams < 2 || *teams > teamLimit)
        return false;
    if (lines.size() < 4 + *teams)
        return RefuseDamaged(foreignFileName);
    const auto list = teamList(lines, 4, *teams);
    if (!list)
        return false;
    const std::vector<QByteArray>& names = list->first;
    const std::vector<std::string> heldNames = HeldTeamNames(names);

    const auto team = [&names](const QByteArray& field) {
        const QByteArray name = trimmedEnd(field).toLower();
        for (std::size_t i = 0; i < names.size() && !name.isEmpty(); ++i)
            if (names[i].toLower() == name)
                return std::uint8_t(i + 1);
        return std::uint8_t(0);
    };
    // A side naming no team of the list keeps its text, as the file holds it.
    // A score one side of which is that of the mark "9999" may be the mark
    // damaged as well as a result: the game is kept without it, its result
    // one the file may hold or not.
    struct Game {
        std::uint8_t home, away;
        int homeGoals, awayGoals;
        QByteArray homeText, awayText;
        bool halfNoScore = false;
    };
    std::vector<Game> games;
    const int days = MatchdayCount(*teams);
    const int perDay = *teams / 2;
    for (qsizetype i = list->second; i < lines.size() && int(games.size()) < days * perDay; ++i) {
        const QByteArray& line = lines[i];
        if (line.size() != gameLength)
            continue;
        const QByteArray homeText = trimmedEnd(line.mid(0, nameLength));
        const QByteArray awayText = trimmedEnd(line.mid(nameLength, nameLength));
        Game game{team(homeText), team(awayText), -1, -1, homeText, awayText};
        const QByteArray score = line.mid(2 * nameLength, 4);
        if (score != noScore) {
            bool homeOk = false, awayOk = false;
            game.homeGoals = score.left(2).toInt(&homeOk);
            game.awayGoals = score.mid(2, 2).toInt(&awayOk);
            if (!homeOk || !awayOk || game.homeGoals < 0 || game.awayGoals < 0 ||
                game.homeGoals > goalLimit || game.awayGoals > goalLimit)
                return false;
            game.halfNoScore = game.homeGoals == noScoreSide || game.awayGoals == noScoreSide;
        }
        games.push_back(game);
    }
    // The file holds every game of the season its number of teams makes, or
    // those of a season under way up to its first matchday not planned yet,
    // all its lines ended; one cut short ends inside a line or a matchday.
    if (int(games.size()) < days * perDay &&
        (games.size() % std::size_t(perDay) != 0 || !bytes->endsWith('\n')))
        return RefuseDamaged(foreignFileName);
    if (TextsRefused())
        return false;

    const plugin::TPluginParameters parameters(description(), settingsKey());
    plugin::TLeagueNameValues values;
    values.country = parameters.GetParameter(countryParameter);
    values.league = parameters.GetParameter(leagueParameter);
    values.firstYear =
        std::uint16_t(QByteArray::fromStdString(parameters.GetParameter(yearParameter)).toUInt());
    values.secondYear = std::uint16_t(values.firstYear + 1);
    if (!plugin::TFormLeagueName::Execute(description(), langMgr(),
                                          QFileInfo(foreignFileName).fileName().section(u'.', 0, 0),
                                          values, plugin::TFormLeagueName::Layout::TallButtons))
        return Cancel();

    plugin::TOpenedLeague league(data());
    std::string fileName;
    data().CreateDataFile(values.country, values.league, values.firstYear, values.secondYear,
                          std::uint8_t(*teams), std::uint8_t(days), league.handle, fileName);
    if (!league.handle)
        return false;
    const plugin::LeagueHandle l = league.handle;
    const std::pair<std::uint8_t, int> points[] = {{1, *win}, {2, *draw}, {3, *loss}};
    for (const auto& [result, value] : points)
        for (const std::uint8_t venue : {2, 3})
            data().SetPoints(l, result, venue, std::uint8_t(std::clamp(value, 0, 255)));
    for (int t = 1; t <= *teams; ++t)
        data().SetTeamName(l, std::uint8_t(t), heldNames[std::size_t(t - 1)]);
    // A side as the league names its team, else as the file holds it.
    const auto sideName = [&heldNames](std::uint8_t team, const QByteArray& asRead) {
        return platform::fromAnsi(team ? heldNames[team - 1u] : asRead.toStdString());
    };
    int results = 0, halfMarks = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Game& game = games[i];
        const auto day = std::int16_t(int(i) / perDay + 1);
        const auto slot = std::int16_t(int(i) % perDay + 1);
        data().SetCalendarMatch(l, day, slot, game.home, game.away);
        if (game.home == 0)
            UnreadSide(day, slot, true, game.homeText);
        if (game.away == 0)
            UnreadSide(day, slot, false, game.awayText);
        if (game.halfNoScore) {
            NameResultLeftOut(Text(halfNoScoreText, {day, slot, game.homeGoals, game.awayGoals},
                                   {foreignFileName, sideName(game.home, game.homeText),
                                    sideName(game.away, game.awayText)}));
            ++halfMarks;
        } else if (game.homeGoals >= 0) {
            data().SetFixtures(l, day, slot, std::int8_t(game.homeGoals),
                               std::int8_t(game.awayGoals));
            ++results;
        }
    }
    CountResultsUnknown(halfMarks);
    // A game line naming a team the list does not hold has no place, but
    // where the league's own rule proves which team it is.
    if (!CountSkipped(l, int(games.size()), results))
        return false;
    return data().SaveFile(l);
}

TLeagueConvert::TExportOutcome TLeagueConvert::Export(const std::string& targetFolder,
                                                      const std::string& /*leagueFileName*/,
                                                      plugin::LeagueHandle l) {
    const QString folder = ExportFolder(targetFolder);
    std::uint16_t firstYear = 0, secondYear = 0;
    data().GetYear(l, firstYear, secondYear);
    const QString name = platform::safeFileName(
        QStringLiteral("%1 %2 (%3).dat")
            .arg(platform::fromAnsi(data().GetCountryName(l)),
                 platform::fromAnsi(data().GetLeagueName(l)), QString::number(firstYear)));

    const int teams = data().GetNumberTeams(l);
    QByteArray text = teamsPrefix + QByteArray::number(teams) + "\r\n";
    text += winPrefix + QByteArray::number(data().GetPoints(l, 1, 2)) + "\r\n";
    text += drawPrefix + QByteArray::number(data().GetPoints(l, 2, 2)) + "\r\n";
    text += lossPrefix + QByteArray::number(data().GetPoints(l, 3, 2)) + "\r\n";
    std::vector<QByteArray> names;
    for (int t = 1; t <= teams; ++t)
        names.push_back(QByteArray::fromStdString(data().GetTeamName(l, std::uint8_t(t))));
    const std::vector<QByteArray> written = plugin::DistinctNames(names, nameLength, padded);
    for (int t = 1; t <= teams; ++t) {
        const int penalty = data().GetPenaltyPoint(l, std::uint8_t(t));
        text +=
            written[std::size_t(t - 1)] + (penalty ? QByteArray::number(penalty) : "***") + "\r\n";
    }
    const int lastDay = data().GetLastDay(l);
    // The file places games by their order, so it ends at the first game
    // without its teams: that game must open a matchday, and every game
    // after it be still to plan, or the file would lose or move them.
    bool ended = false;
    for (std::int16_t day = 1; day <= data().GetNumberDays(l); ++day)
        for (std::int16_t game = 1; game <= data().GetNumberGames(l); ++game) {
            std::uint8_t home = 0, away = 0;
            data().GetCalendarMatch(l, day, game, home, away);
            const bool planned = home != 0 && away != 0 && home <= teams && away <= teams;
            if (ended ? planned : !planned && game > 1)
                return RefuseExport(
                    Text(inOrderText, {platform::fromAnsi(description().name),
                                       platform::fromFileName(data().GetLeagueFileName(l))}));
            if (!planned) {
                ended = true;
                continue;
            }
            std::int8_t homeGoals = 0, awayGoals = 0;
            data().GetFixtures(l, day, game, homeGoals, awayGoals);
            const bool played = day <= lastDay && homeGoals != -1 && awayGoals != -1;
            text += written[home - 1u] + written[away - 1u] +
                    (played ? twoDigits(homeGoals) + twoDigits(awayGoals) : noScore) + "\r\n";
        }
    const QString path = folder + name;
    return WriteExport({{path, text}}, true, platform::fromFileName(data().GetLeagueFileName(l)));
}

} // namespace goleador
