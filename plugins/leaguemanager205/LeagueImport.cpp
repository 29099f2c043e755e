// The import of one League Manager 2.05 league file and its team files.
#include "LeagueConvert.h"
#include "LeagueFile.h"
#include "LeagueManagerText.h"
#include "TeamFile.h"

#include "LeagueName.h"
#include "PluginDescription.h"

#include "CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace leaguemanager205 {

namespace {

// A team whose name its file does not give is named by its number.
constexpr int teamNumberText = 14100;
// The values of a game kept that its file does not prove, named in the box
// that ends the import.
constexpr int dateText = 64406;
constexpr int crowdText = 64407;
constexpr int scorerText = 64408;
constexpr int scorersText = 64409;
constexpr int minuteText = 64410;
constexpr int minutesText = 64411;
constexpr int unknownScorersText = 64412;
// The league's values that a file may not prove: the points of a home win,
// draw and defeat, then away, and its Champions League places.
constexpr std::array<int, 6> pointsTexts = {64427, 64428, 64429, 64430, 64431, 64432};
constexpr int championsLeagueText = 64433;
// The sides of a game the league's own rules, or a reading of the season,
// placed (SidesTaken).
constexpr int freeTeamsText = 64601;
constexpr int otherMeetingText = 64602;
constexpr int teamTwiceText = 64603;
constexpr int teamTwiceResultText = 64604;
constexpr int teamItselfText = 64820;
// A game of a damaged record turned round, as its teams meet the way it
// reads them elsewhere in a double round: both readings, and why this one.
constexpr int turnedText = 64651;
// A game of a damaged record whose home and away nothing proves, kept
// without a result.
constexpr int sidesUnprovenText = 64821;
// A game of a team read at two sides of its matchday, one of which stood for
// the only team without a game, nothing proving which: read against itself,
// or one of two games holding the team; kept without a result.
constexpr int teamItselfUnprovenText = 64830;
constexpr int teamTwiceUnprovenText = 64831;
// A head whose lines cannot be read in their places (THeadLineCount::Kind),
// and a team whose line names no team file, among the league's values left
// out.
constexpr std::array<int, 3> headLineCountTexts = {64800, 64801, 64802};
constexpr int unnamedTeamFileText = 64803;
// A team whose line names a file that is not its own by its code, where the
// head names one team file twice.
constexpr int fileNamedTwiceText = 64810;

// The largest files the format holds, lines ended by CR LF: a text line of
// up to 255 characters between its quotation marks, a number of up to 6
// digits. A league file has its head for 255 teams and 255 matchdays of
// 127 games, each game with its date, 17 numbers and the lines of 40 goals
// and 15 cards a side; a team file its head and 35 player slots.
constexpr long long byteLimit = 255;
constexpr qint64 textLine = 259;
constexpr qint64 numberLine = 8;
constexpr qint64 largestGame = textLine + (17 + 2 * (2 * 40 + 15)) * numberLine;
constexpr qint64 largestLeagueFile =
    (3 + byteLimit + 10) * textLine + byteLimit * (textLine + byteLimit / 2 * largestGame);
constexpr qint64 largestTeamFile = (5 + 35 * 5) * textLine;

// The date a game's date line gives: nothing for one that does not read as
// a date, nor for one a damaged record does not prove; an empty one is the
// format's date of none.
std::optional<TLeagueManagerDate> dateOf(const std::optional<std::string>& line, int firstYear) {
    if (!line)
        return std::nullopt;
    if (WithoutQuotationMarks(*line).empty())
        return ParseLeagueManagerDate(*line, firstYear);
    return ReadLeagueManagerDate(*line, firstYear);
}

// The country, league and years of a title line "Italia Serie A 2001/2002"
// (quotation marks included).
plugin::TLeagueNameValues proposal(const std::string& line) {
    plugin::TLeagueNameValues values;
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space < 2)
        return values;
    values.country = line.substr(1, space - 1);
    const std::string rest = line.substr(space + 1);
    if (rest.size() <= 10)
        return values;
    values.league = rest.substr(0, rest.size() - 11);
    const QByteArray years = QByteArray::fromStdString(rest.substr(rest.size() - 10, 9));
    bool firstOk = false, secondOk = false;
    const uint first = years.left(4).toUInt(&firstOk);
    const uint second = years.mid(5, 4).toUInt(&secondOk);
    if (firstOk && secondOk && first <= 65535 && second <= 65535) {
        values.firstYear = std::uint16_t(first);
        values.secondYear = std::uint16_t(second);
    }
    return values;
}

// The team's texts as the league keeps them, through the one rule of
// imports; those its file `file` does not give are named, a name not read
// stored as `unnamed` in its place.
void TakeTexts(Team& team, int number, const QString& file, const QString& unnamed,
               TImportedTexts& texts) {
    using Kind = TImportedTexts::Kind;
    if (team.nameRead) {
        team.name = texts.TakeBytes({Kind::Team, number}, team.name);
    } else {
        team.name = texts.Take({Kind::Team, number}, unnamed);
        // What was stored is named as standing in for the name.
        texts.Replaced({Kind::Team, number});
        texts.Unread({Kind::Team, number}, file, platform::fromAnsi(team.name));
    }
    if (team.stadiumRead)
        team.stadium = texts.TakeBytes({Kind::Stadium, number}, team.stadium);
    else
        texts.Unread({Kind::Stadium, number}, file);
    for (Player& player : team.players)
        player.name = texts.TakeBytes({Kind::Player, number, player.slot}, player.name);
    for (const int slot : team.unreadSlots)
        texts.Unread({Kind::Player, number, slot}, file);
}

// The scorers and minutes a game's file does not prove, left out.
struct ScorersLeftOut {
    int scorers = 0;
    int minutes = 0;
};

// Takes into game `slot` of matchday `day` the scorers of `game` that its
// file proves, each with its minute where the file proves it.
ScorersLeftOut takeScorers(plugin::TDataInterface& data, plugin::LeagueHandle league,
                           std::int16_t day, std::int16_t slot, const Game& game) {
    ScorersLeftOut leftOut;
    for (std::int16_t side = 1; side <= 2; ++side) {
        std::int16_t k = 0;
        for (const Goal& goal : game.goals[std::size_t(side - 1)]) {
            if (!goal.player) {
                ++leftOut.scorers;
                continue;
            }
            ++k;
            data.SetScorerName(league, day, slot, side, k, std::uint16_t(*goal.player));
            if (goal.minute)
                data.SetScorerMinute(league, day, slot, side, k, std::int16_t(*goal.minute));
            else
                ++leftOut.minutes;
            data.SetScorerType(league, day, slot, side, k, std::uint16_t(goal.kind));
        }
    }
    return leftOut;
}

} // namespace

bool TLeagueConvert::Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                            const std::string& dataFolder) {
    const std::optional<QByteArray> bytes = ReadForeignFile(foreignFileName, largestLeagueFile);
    if (!bytes)
        return false;
    // A league no league file holds is refused from the counts its head
    // proves, before the rest of the file is read.
    const THeadCounts counts = ReadHeadCounts(*bytes);
    if (!FitsALeagueFile(foreignFileName, counts.teams, counts.matchdays))
        return false;
    // The league file is read whole before the user is asked anything.
    LeagueFile file(*bytes);
    const QString folder = QFileInfo(foreignFileName).absolutePath() + u'/';
    if (!file.ReadHead())
        return false;
    if (const std::optional<THeadLineCount>& head = file.headUnreadable())
        return Refuse(Text(headLineCountTexts[std::size_t(head->kind)], {head->first, head->last},
                           {foreignFileName}));
    // Else from the counts of the head as read, before its records are read.
    const bool read =
        file.ReadTeamFiles(folder) && FitsALeagueFile(foreignFileName, file.teamCount(), 0) &&
        file.ReadGames([&](int days) { return FitsALeagueFile(foreignFileName, 0, days); });
    if (file.overran())
        return RefuseDamaged(foreignFileName);
    if (!read)
        return false;
    const std::string& title = file.title();
    plugin::TLeagueNameValues values = proposal(title);
    if (!AskLeagueName(platform::fromAnsi(WithoutQuotationMarks(title)), values,
                       plugin::TFormLeagueName::Layout::TallButtons))
        return Cancel();
    if (values.country.empty() || values.league.empty() || values.firstYear == 0 ||
        values.secondYear == 0)
        return false;
    std::map<std::pair<int, int>, int> scorersLeftOut;
    // The teams whose lines tell no team file of theirs, named among the
    // league's values left out.
    QStringList teamFilesUnnamed;
    // Such a team is kept under its number, without a file's stadium and
    // players: its scorers are left out of their games, named. `text`
    // names it, with its line and the name stored in its place.
    const auto keepWithoutFile = [&](int number, int text, std::initializer_list<int> numbers) {
        const LeagueFile::TTeamFileLine& line = file.teamFileLines()[std::size_t(number - 1)];
        Team team;
        // No file read: each of its player slots may have held a player.
        for (int slot = 1; slot <= playerSlots; ++slot)
            team.unreadSlots.push_back(slot);
        team.name = importedTexts().Take({TImportedTexts::Kind::Team, number},
                                         Text(teamNumberText, {number}));
        importedTexts().Replaced({TImportedTexts::Kind::Team, number});
        teamFilesUnnamed << Text(text, numbers,
                                 {platform::fromAnsi(line.read), platform::fromAnsi(team.name)});
        file.AddTeam(team, scorersLeftOut);
    };
    for (const QString& path : file.teamFiles()) {
        const int number = int(file.teams().size()) + 1;
        const int line = file.teamFileLines()[std::size_t(number - 1)].line;
        if (path.isEmpty()) {
            keepWithoutFile(number, unnamedTeamFileText, {number, line});
            continue;
        }
        const std::optional<QByteArray> team = ReadForeignFile(path, largestTeamFile);
        // A team file refused for its kind or size is named already.
        if (!team)
            return Refused() ? false : RefuseMissing(path);
        std::optional<Team> teamRead = ReadTeamFile(*team);
        if (!teamRead)
            return RefuseDamaged(path);
        // Where the head names a file twice, a team's line may name another
        // team's file (its own line changed, or a line before it lost or
        // written twice): the file is the team's where it gives its code.
        if (const std::optional<std::pair<int, int>>& twice = file.teamFileNamedTwice();
            twice && teamRead->code != TeamCode(number)) {
            keepWithoutFile(number, fileNamedTwiceText,
                            {number, line, twice->first, twice->second, number});
            continue;
        }
        TakeTexts(*teamRead, number, path, Text(teamNumberText, {number}), importedTexts());
        file.AddTeam(*teamRead, scorersLeftOut);
    }
    if (TextsRefused())
        return false;
    for (const auto& [game, count] : scorersLeftOut)
        NameScorersUnread(game.first, game.second, count);

    plugin::TTargetLeague target(data());
    if (!FindTargetLeague(foreignFileName, foreignFileTime, dataFolder, values, target))
        return false;
    if (!target.league.handle)
        data().CreateDataFile(values.country, values.league, values.firstYear, values.secondYear,
                              std::uint8_t(file.teamCount()), std::uint8_t(file.dayCount()),
                              target.league.handle, target.name);
    else
        EmptyGames(target.league.handle);
    if (!target.league.handle)
        return RefuseUncreated(target);
    const plugin::LeagueHandle l = target.league.handle;

    // A value the file does not prove leaves the league's own, named.
    QStringList leagueValuesLeftOut;
    const std::array<std::pair<std::uint8_t, std::uint8_t>, 6> points = {
        {{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}};
    for (std::size_t i = 0; i < points.size(); ++i)
        if (const std::optional<long long>& value = file.points()[i])
            data().SetPoints(l, points[i].first, points[i].second,
                             std::uint8_t(std::clamp(*value, 0LL, 255LL)));
        else
            leagueValuesLeftOut << Text(pointsTexts[i]);
    // The Champions League places the export writes come back too.
    if (const std::optional<int> places = file.championsLeague())
        data().SetNumberTeamsQualification(l, 1, std::int16_t(*places));
    else
        leagueValuesLeftOut << Text(championsLeagueText);
    leagueValuesLeftOut << teamFilesUnnamed;
    if (!leagueValuesLeftOut.isEmpty())
        NameLeagueValuesLeftOut(leagueValuesLeftOut.join(QStringLiteral(", ")));
    for (int i = 1; i <= file.teamCount(); ++i) {
        const Team& team = file.teams()[std::size_t(i - 1)];
        data().SetTeamName(l, std::uint8_t(i), team.name);
        if (!team.stadium.empty())
            data().SetStadiumName(l, std::uint8_t(i), team.stadium);
        for (const Player& player : team.players)
            data().SetPlayerName(l, std::uint8_t(i), std::uint8_t(player.slot), player.name,
                                 std::uint8_t(player.position));
    }
    const auto teamName = [&](int team) {
        return platform::fromAnsi(data().GetTeamName(l, std::uint8_t(team)));
    };
    // The line naming how the league's own rules, or a reading of the
    // season, placed sides of `game`.
    const auto sidesTaken = [&](const Game& game, int day, int slot) {
        const QString result = game.played ? u' ' + Text(teamTwiceResultText) : QString();
        if (game.sidesTaken == SidesTaken::teamTwice)
            return Text(teamTwiceText, {day, slot},
                        {foreignFileName, teamName(game.teamReplaced), teamName(game.teamTaken)}) +
                   result;
        if (game.sidesTaken == SidesTaken::teamItself)
            return Text(teamItselfText, {day, slot},
                        {foreignFileName, teamName(game.teamReplaced), teamName(game.home),
                         teamName(game.away), teamName(game.teamTaken)}) +
                   result;
        return Text(game.sidesTaken == SidesTaken::freeTeams ? freeTeamsText : otherMeetingText,
                    {day, slot}, {foreignFileName, teamName(game.home), teamName(game.away)});
    };
    // The line naming a game of a team read at two sides of its matchday
    // (Game::teamUnprovenWith), with its teams and `score` as read.
    const auto teamUnproven = [&](const Game& game, int day, int slot, const QString& score) {
        const auto read = [&](int team) {
            return teamName(team == game.teamTaken ? game.teamReplaced : team);
        };
        const QString twice = teamName(game.teamReplaced), without = teamName(game.teamTaken);
        const QStringList asRead = {foreignFileName, read(game.home), read(game.away), score};
        const QStringList kept = {teamName(game.home), teamName(game.away)};
        const int other = *game.teamUnprovenWith;
        if (other == slot)
            return Text(teamItselfUnprovenText, {day, slot}, asRead + QStringList{without} + kept);
        return Text(teamTwiceUnprovenText, {day, slot, other},
                    asRead + QStringList{twice, without, without, twice} + kept);
    };
    const int firstYear = values.firstYear;
    for (std::size_t d = 0; d < file.days().size(); ++d)
        for (std::size_t g = 0; g < file.days()[d].size(); ++g) {
            const Game& game = file.days()[d][g];
            const auto day = std::int16_t(d + 1), slot = std::int16_t(g + 1);
            if (game.home == 0 && game.away == 0)
                continue;
            // A game one of whose sides is team 0 is handed over with it and
            // with its events: the league's own rule may prove which team it
            // is, else the game is left out with them, which the box names.
            if (game.home == 0)
                UnreadSide(day, slot, true, game.sideAsRead[0]);
            if (game.away == 0)
                UnreadSide(day, slot, false, game.sideAsRead[1]);
            data().SetCalendarMatch(l, day, slot, std::uint8_t(game.home), std::uint8_t(game.away));
            // The teams its readings allow without another game on the
            // matchday are proven; the rest reads the season as each pair
            // of teams meeting once at each home.
            if (game.sidesTaken == SidesTaken::freeTeams)
                NameTaken(sidesTaken(game, day, slot));
            else if (game.sidesTaken != SidesTaken::no)
                NameRead(sidesTaken(game, day, slot));
            // The score as read, home goals first, where the game keeps it.
            const QString score =
                day <= file.lastDay() && game.homeGoals >= 0
                    ? QStringLiteral(" %1:%2").arg(game.homeGoals).arg(game.awayGoals)
                    : QString();
            if (const std::optional<std::pair<int, int>> turned = game.turnedAs) {
                const QString home = teamName(game.home), away = teamName(game.away);
                NameRead(Text(turnedText, {day, slot, turned->first, turned->second},
                              {foreignFileName, away, home, score, home, away, home, away, score,
                               away, home, away, home, score}));
            }
            // A game whose home and away nothing proves keeps no result: its
            // goals may be the other side's. Its sides as kept are named.
            const bool resultKept = !game.sidesUnproven && !game.teamUnprovenWith;
            if (game.sidesUnproven)
                NameResultLeftOut(
                    Text(sidesUnprovenText, {day, slot},
                         {foreignFileName, teamName(game.home), teamName(game.away), score}));
            if (const std::optional<int> other = game.teamUnprovenWith) {
                NameResultLeftOut(teamUnproven(game, day, slot, score));
                // Told once, by the first of its games.
                if (*other >= slot)
                    TeamsUnproven(day, game.teamReplaced, game.teamTaken);
            }
            // What the file does not prove is left out, and named.
            QStringList leftOut;
            // A game without a date has day, month and year 0.
            const std::optional<TLeagueManagerDate> date = dateOf(game.date, firstYear);
            data().SetMatchDay(l, day, slot, std::uint16_t(date ? date->day : 0),
                               std::uint16_t(date ? date->month : 0),
                               std::uint16_t(date ? date->year : 0));
            if (!date)
                leftOut << Text(dateText);
            // An update keeps the older copy's date where the file gives none.
            if (!date || WithoutQuotationMarks(*game.date).empty())
                DateLeftOut(day, slot);
            // A played game whose record does not prove its result leaves
            // an update the older copy's game.
            if (game.played && (game.homeGoals < 0 || !resultKept) && day <= file.lastDay())
                RecordDamaged(day, slot);
            if (game.sidesUnproven)
                SidesUnproven(day, slot);
            if (day <= file.lastDay() && game.homeGoals >= 0 && resultKept) {
                data().SetFixtures(l, day, slot, std::int8_t(game.homeGoals),
                                   std::int8_t(game.awayGoals));
                if (game.crowd)
                    data().SetCrowds(l, day, slot, *game.crowd);
                else
                    leftOut << Text(crowdText);
                const ScorersLeftOut scorers = takeScorers(data(), l, day, slot, game);
                if (game.moreGoals)
                    leftOut << Text(unknownScorersText);
                else if (scorers.scorers > 0)
                    leftOut << (scorers.scorers == 1 ? Text(scorerText)
                                                     : Text(scorersText, {scorers.scorers}));
                if (scorers.minutes > 0)
                    leftOut << (scorers.minutes == 1 ? Text(minuteText)
                                                     : Text(minutesText, {scorers.minutes}));
            }
            if (!leftOut.isEmpty())
                NameValuesLeftOut(day, slot, leftOut.join(QStringLiteral(", ")));
        }
    // Told before the games are counted: an update keeps the older copy's
    // games where the file went unread.
    if (const std::optional<std::pair<int, int>> unread = file.unreadFrom()) {
        const TUnreadCount& count = file.unreadCount();
        if (count.most.games == 0 && count.most.results == 0)
            NameUnreadFrom(unread->first, unread->second);
        else
            CountUnread(unread->first, unread->second, count.known.games + count.most.games,
                        count.known.results + count.most.results);
    }
    if (!CountSkipped(l, file.gameCount(), file.resultCount()))
        return false;
    return SaveTargetLeague(target);
}

} // namespace leaguemanager205
