/*
 * Converts a league between the data library and three fixed-size binary records, stored as files
 * that share one base name and have the extensions chp, dat and sta. Import reads the first record
 * of each file and validates every count, text and penalty before creating the league. It then
 * fills teams, points, penalties, calendar and scores, and reports sides and results it could not
 * take. Export builds three zero-filled records from the league, derives the statistics from the
 * played results, and writes all three together. It refuses if a league file of ours already
 * exists under that name.
 */
#include "LeagueConvert.h"

#include "DistinctNames.h"
#include "PluginDescription.h"
#include "Records.h"

#include "CodePage.h"
#include "FileName.h"
#include "SafeFileName.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace soccersoft {

namespace {

// (result, venue) of the six points bytes: home and away loss, draw, win.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 6> pointsOrder = {
    {{3, 2}, {3, 3}, {2, 2}, {2, 3}, {1, 2}, {1, 3}}};
constexpr std::array<std::array<std::uint32_t, 3>, 8> colours = {{{222, 255, 210},
                                                                  {253, 254, 197},
                                                                  {254, 234, 203},
                                                                  {227, 225, 223},
                                                                  {186, 218, 233},
                                                                  {253, 230, 147},
                                                                  {255, 0, 0},
                                                                  {255, 255, 255}}};
// These bytes are copied unchanged to the Options area of each exported league record.
constexpr std::array<char, 5> options = {0, 0, 0, 1, 0};

// A score text: empty is no score; nothing when it is not goals.
struct Goals {
    bool empty = false;
    int value = 0;
};
// Empty text gives {true, 0} and "3" gives {false, 3}. "-1", "128" and "x" give nullopt, which
// marks the score as unreadable.
std::optional<Goals> goals(const QByteArray& text) {
    if (text.isEmpty())
        return Goals{true, 0};
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<std::int8_t>::max())
        return std::nullopt;
    return Goals{false, value};
}

// A score the calendar holds, read or not: both goals texts given, or the
// goals of one side beside an empty text (its length byte lost).
bool holdsScore(const QByteArray& home, const QByteArray& away) {
    const auto readsAsGoals = [](const QByteArray& text) {
        const std::optional<Goals> read = goals(text);
        return read && !read->empty;
    };
    // ("", "2") holds a score, while ("", "") and ("x", "") do not.
    return (!home.isEmpty() && !away.isEmpty()) || (home.isEmpty() && readsAsGoals(away)) ||
           (away.isEmpty() && readsAsGoals(home));
}

// A season's counts per team, as the statistics record holds them.
struct TeamCounts {
    int homeWins = 0, homeLosses = 0, homeDraws = 0, awayWins = 0, awayLosses = 0, awayDraws = 0;
    int played = 0, scoredHome = 0, scoredAway = 0, concededHome = 0, concededAway = 0;
    // Scoring 2 and conceding 1 at home adds 2 to scoredHome, adds 1 to concededHome and
    // increments homeWins.
    void add(bool home, int scored, int conceded) {
        ++played;
        (home ? scoredHome : scoredAway) += scored;
        (home ? concededHome : concededAway) += conceded;
        int& count = scored > conceded   ? (home ? homeWins : awayWins)
                     : scored < conceded ? (home ? homeLosses : awayLosses)
                                         : (home ? homeDraws : awayDraws);
        ++count;
    }
};

bool fitsByte(int value) {
    return value >= 0 && value <= std::numeric_limits<std::uint8_t>::max();
}

bool fitsInt8(int value) {
    return value >= std::numeric_limits<std::int8_t>::min() &&
           value <= std::numeric_limits<std::int8_t>::max();
}

bool fitsInt16(int value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

QString TLeagueConvert::ExportFileName(const std::string& country, const std::string& league,
                                       int firstYear, int secondYear, const char* extension) {
    // Country "Italia", league "Serie A", years 2001 and 2002 and extension "chp" produce "Italia
    // 2001-2002 (Serie A).chp" before safeFileName runs.
    return platform::safeFileName(
        QStringLiteral("%1 %2-%3 (%4).%5")
            .arg(platform::fromAnsi(
                     Cut(QByteArray::fromStdString(country), league::CountryLength).toStdString()),
                 QString::number(firstYear), QString::number(secondYear),
                 platform::fromAnsi(
                     Cut(QByteArray::fromStdString(league), league::LeagueLength).toStdString()),
                 QLatin1String(extension)));
}

bool TLeagueConvert::Import(const QString& foreignFileName, const QDateTime&, const std::string&) {
    // base keeps the dot, so each extension is simply appended. A name without any dot is refused.
    const qsizetype dot = foreignFileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString base = foreignFileName.left(dot + 1);
    // The first record of each file; a file shorter than its record is cut.
    const std::array<std::pair<QLatin1String, qsizetype>, 3> files = {
        {{QLatin1String("chp"), league::Size},
         {QLatin1String("dat"), calendar::Size},
         {QLatin1String("sta"), statistics::Size}}};
    std::array<QByteArray, 3> records;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = base + files[i].first;
        // Only the first record is read: a longer file is no fault.
        QFile file;
        if (!OpenForeignFile(file, path))
            return false;
        // read returns at most the record size, so a shorter file gives fewer bytes and is refused
        // as damaged.
        records[i] = file.read(files[i].second);
        if (records[i].size() != files[i].second)
            return RefuseDamaged(path);
    }
    const QByteArray& l = records[0];
    const QByteArray& c = records[1];
    const QByteArray& statisticsRecord = records[2];

    // Everything is read and checked before the league is made: a damaged
    // season leaves nothing behind.
    const std::optional<QByteArray> country = ReadText(l, league::Country, league::CountryLength);
    const std::optional<QByteArray> leagueName = ReadText(l, league::League, league::LeagueLength);
    const std::optional<QByteArray> year = ReadText(l, league::FirstYear, league::FirstYearLength);
    bool yearOk = false;
    const int firstYear = year ? year->toInt(&yearOk) : 0;
    // Bytes are cast to unsigned, so 200 reads as 200, not -56.
    const int teams = static_cast<std::uint8_t>(l[league::Teams]);
    const int days = static_cast<std::uint8_t>(l[league::Days]);
    const int games = static_cast<std::uint8_t>(l[league::Games]);
    const int lastDay = static_cast<std::uint8_t>(statisticsRecord[statistics::LastDay]);
    // firstYear must stay below 65535 because the second year is stored as firstYear + 1 in 16
    // bits. A missing or non-numeric year is refused.
    if (!country || !leagueName || !yearOk || firstYear < 0 ||
        firstYear >= std::numeric_limits<std::uint16_t>::max() || teams < 1 ||
        teams > statistics::MaximumTeams || days < 1 || days > calendar::MaximumDays ||
        games > calendar::MaximumGames)
        return false;
    std::vector<QByteArray> names;
    for (int t = 1; t <= teams; ++t) {
        const std::optional<QByteArray> name =
            ReadText(l, NameEntry(league::TeamNames, t), NameLength);
        if (!name)
            return false;
        // The league record holds fewer teams than it counts.
        if (name->isEmpty())
            return RefuseDamaged(base + files[0].first);
        names.push_back(*name);
    }
    std::vector<std::int16_t> penalties;
    for (int t = 1; t <= teams; ++t) {
        // Each team's penalty takes two bytes in the statistics record, and it must fit a signed
        // byte.
        const std::int16_t penalty =
            ReadInt16(statisticsRecord, statistics::PenaltyPointsAgain + 2 * (t - 1));
        if (!fitsInt8(penalty))
            return false;
        penalties.push_back(penalty);
    }
    // The first team of the name, 0 for none.
    const auto team = [&names](const QByteArray& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return std::uint8_t(i + 1);
        return std::uint8_t(0);
    };
    // A game the calendar holds, read or not: both names given, or a team's
    // name beside an empty one (its length byte lost).
    const auto holdsGame = [&team](const QByteArray& home, const QByteArray& away) {
        return (!home.isEmpty() && !away.isEmpty()) || (home.isEmpty() && team(away) != 0) ||
               (away.isEmpty() && team(home) != 0);
    };
    // The names of a game are kept as the file holds them, for a side that
    // names no team; `held` tells a game the calendar holds.
    struct Game {
        std::int16_t day, game;
        std::uint8_t home, away;
        bool held;
        std::optional<Goals> homeGoals, awayGoals;
        QByteArray homeName, awayName;
    };
    // There is one entry per (day, game) within the counts, ordered by day and then game. Empty
    // slots included.
    std::vector<Game> calendarGames;
    for (int d = 1; d <= days; ++d)
        for (int g = 1; g <= games; ++g) {
            const auto text = [&](qsizetype array) {
                return ReadText(c, GameEntry(array, d, g), NameLength);
            };
            const std::optional<QByteArray> home = text(calendar::HomeNames);
            const std::optional<QByteArray> away = text(calendar::AwayNames);
            const std::optional<QByteArray> homeGoals = text(calendar::HomeGoals);
            const std::optional<QByteArray> awayGoals = text(calendar::AwayGoals);
            // Any unreadable text ends the import before a league exists.
            if (!home || !away || !homeGoals || !awayGoals)
                return false;
            calendarGames.push_back({std::int16_t(d), std::int16_t(g), team(*home), team(*away),
                                     holdsGame(*home, *away), goals(*homeGoals), goals(*awayGoals),
                                     *home, *away});
        }

    // What the calendar record holds, read or not: its games and their
    // scores. A matchday without games is one not planned yet, which a
    // season under way has; but a league record that counts more games a
    // matchday than its teams can play, which no matchday holds, announces
    // games the calendar does not have.
    int fileGames = 0, fileResults = 0, mostGames = 0;
    // The whole record is scanned, not just the counted days and games, so games beyond the counts
    // still add to the totals passed to CountSkipped. Unreadable text counts as empty here.
    for (int d = 1; d <= calendar::MaximumDays; ++d)
        for (int g = 1; g <= calendar::MaximumGames; ++g) {
            const auto text = [&](qsizetype array) {
                return ReadText(c, GameEntry(array, d, g), NameLength).value_or(QByteArray());
            };
            if (!holdsGame(text(calendar::HomeNames), text(calendar::AwayNames)))
                continue;
            ++fileGames;
            if (d <= days)
                mostGames = std::max(mostGames, g);
            if (holdsScore(text(calendar::HomeGoals), text(calendar::AwayGoals)))
                ++fileResults;
        }
    // With 10 teams and 6 games per day, when no counted day holds a sixth game, the record is
    // refused. A count of at most teams / 2 is never refused here.
    if (games > teams / 2 && games > mostGames)
        return RefuseDamaged(base + files[1].first);
    const auto text = [this](TImportedTexts::Kind kind, const QByteArray& bytes) {
        return importedTexts().TakeBytes({kind}, {bytes.constData(), std::size_t(bytes.size())});
    };
    // All texts are taken before TextsRefused is checked, so one check covers the country, the
    // league and every team name.
    const std::string heldCountry = text(TImportedTexts::Kind::Country, *country);
    const std::string heldLeague = text(TImportedTexts::Kind::League, *leagueName);
    const std::vector<std::string> heldNames = HeldTeamNames(names);
    if (TextsRefused())
        return false;

    plugin::TOpenedLeague opened(data());
    std::string fileName;
    data().CreateDataFile(heldCountry, heldLeague, std::uint16_t(firstYear),
                          std::uint16_t(firstYear + 1), std::uint8_t(teams), std::uint8_t(days),
                          opened.handle, fileName);
    // A null handle means creation failed, and fileName names the file that was not written.
    if (!opened.handle)
        return RefuseUnwritten(fileName);
    const plugin::LeagueHandle h = opened.handle;
    // Export writes this byte as 1 for a first league and 0 otherwise (places[0]), so the flag
    // survives a round trip.
    data().SetFirstLeague(h, l[league::FirstLeague] != 0);
    for (int t = 1; t <= teams; ++t)
        data().SetTeamName(h, std::uint8_t(t), heldNames[std::size_t(t - 1)]);
    for (std::size_t i = 0; i < pointsOrder.size(); ++i)
        data().SetPoints(h, pointsOrder[i].first, pointsOrder[i].second,
                         static_cast<std::uint8_t>(l[league::Points + qsizetype(i)]));
    for (int t = 1; t <= teams; ++t)
        if (penalties[std::size_t(t - 1)] != 0)
            data().SetPenaltyPoint(h, std::uint8_t(t), penalties[std::size_t(t - 1)]);
    for (const Game& game : calendarGames) {
        // Every slot is set, including slots whose sides are 0. A held game with a side that names
        // no team reports that side's text.
        data().SetCalendarMatch(h, game.day, game.game, game.home, game.away);
        if (game.held && game.home == 0)
            UnreadSide(game.day, game.game, true, game.homeName);
        if (game.held && game.away == 0)
            UnreadSide(game.day, game.game, false, game.awayName);
    }
    for (const Game& game : calendarGames) {
        // A score that is not goals leaves that one game alone, and so do
        // the games still to come after the last matchday played; one read
        // on a side only leaves its game to be played. Either is a result
        // of the file not read, which CountSkipped counts.
        if (!game.held || !game.homeGoals || !game.awayGoals ||
            (game.day > lastDay && (game.homeGoals->empty || game.awayGoals->empty)))
            continue;
        // A side left empty inside the played days sets the game to -1:-1, which means no result.
        if (game.homeGoals->empty || game.awayGoals->empty)
            data().SetFixtures(h, game.day, game.game, -1, -1);
        else
            data().SetFixtures(h, game.day, game.game, std::int8_t(game.homeGoals->value),
                               std::int8_t(game.awayGoals->value));
    }
    // Both totals cover the whole calendar record. False ends the import before anything is saved.
    if (!CountSkipped(h, fileGames, fileResults))
        return false;
    // A failed save is reported under the league's own file name.
    return data().SaveFile(h) || RefuseUnwritten(data().GetLeagueFileName(h));
}

TLeagueConvert::TExportOutcome TLeagueConvert::Export(const std::string& targetFolder,
                                                      const std::string& /*leagueFileName*/,
                                                      plugin::LeagueHandle h) {
    // Without a $occer$oft folder the files go to a folder of their own in
    // the data folder, never beside our league files of the same extension.
    const QString folder = ExportFolder(targetFolder, QStringLiteral("SoccerSoft"));
    const int teams = data().GetNumberTeams(h);
    const int days = data().GetNumberDays(h);
    const int games = data().GetNumberGames(h);
    const int lastDay = data().GetLastDay(h);
    std::uint16_t firstYear = 0, secondYear = 0;
    data().GetYear(h, firstYear, secondYear);
    // The record sizes are fixed, so counts larger than their arrays cannot be written.
    if (teams < 1 || teams > statistics::MaximumTeams || days > calendar::MaximumDays ||
        games > calendar::MaximumGames)
        return TExportOutcome::Failed;

    // Zero-filled records leave every unset field, unused slot and unplayed score empty.
    QByteArray l(league::Size, '\0');
    QByteArray c(calendar::Size, '\0');
    QByteArray s(statistics::Size, '\0');
    const std::string country = data().GetCountryName(h);
    const std::string leagueName = data().GetLeagueName(h);
    WriteText(l, league::Country, Cut(QByteArray::fromStdString(country), league::CountryLength));
    WriteText(l, league::League, Cut(QByteArray::fromStdString(leagueName), league::LeagueLength));
    WriteText(l, league::FirstYear, Cut(QByteArray::number(firstYear), league::FirstYearLength));
    std::vector<QByteArray> names;
    for (int t = 1; t <= teams; ++t)
        names.push_back(QByteArray::fromStdString(data().GetTeamName(h, std::uint8_t(t))));
    // Names equal in their first 25 characters are kept apart, so that the
    // calendar still tells their games apart.
    const std::vector<QByteArray> written = plugin::DistinctNames(names, NameLength, Cut);
    for (int t = 1; t <= teams; ++t) {
        WriteText(l, NameEntry(league::TeamNames, t), written[std::size_t(t - 1)]);
        // League name entries start at 1, while statistics entries are passed t - 1.
        WriteText(s, NameEntry(statistics::TeamNames, t - 1), written[std::size_t(t - 1)]);
    }
    l[league::Teams] = char(teams);
    l[league::Days] = char(days);
    l[league::Games] = char(games);
    l[league::Games + 1] = 1;
    std::array<int, pointsOrder.size()> points{};
    for (std::size_t i = 0; i < pointsOrder.size(); ++i) {
        points[i] = data().GetPoints(h, pointsOrder[i].first, pointsOrder[i].second);
        l[league::Points + qsizetype(i)] = char(points[i]);
        // The same six points go to both Points and SecondPoints. Import reads only Points.
        l[league::SecondPoints + qsizetype(i)] = char(points[i]);
    }
    const int loved = data().GetLovedTeam(h);
    WriteText(l, league::LovedTeam,
              loved >= 1 && loved <= teams ? written[std::size_t(loved - 1)] : "Aucune");
    for (const qsizetype list : league::Lists)
        WriteText(l, list, "0");
    const bool firstLeague = data().IsFirstLeague(h);
    const auto qualification = [&](std::int16_t zone) {
        return int(data().GetNumberTeamsQualification(h, zone));
    };
    // Six bytes go from FirstLeague on; each value depends on whether the league is a first
    // league.
    const std::array<int, 6> places = {firstLeague ? 1 : 0,
                                       firstLeague ? 3 : 0,
                                       firstLeague ? 0 : qualification(4),
                                       qualification(5),
                                       firstLeague ? qualification(1) : 0,
                                       firstLeague ? qualification(2) : 0};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // A value over 255 fails the export before any file is written.
        if (!fitsByte(places[i]))
            return TExportOutcome::Failed;
        l[league::FirstLeague + qsizetype(i)] = char(places[i]);
    }
    const int third = firstLeague ? qualification(3) : 0;
    if (!fitsByte(third))
        return TExportOutcome::Failed;
    l[league::EuropeanCounts + 2] = char(third);
    for (std::size_t i = 0; i < colours.size(); ++i)
        WriteDword(l, league::Colours + 4 * qsizetype(i),
                   colours[i][0] + 256 * colours[i][1] + 65536 * colours[i][2]);
    for (std::size_t i = 0; i < options.size(); ++i)
        l[league::Options + qsizetype(i)] = options[i];

    std::vector<TeamCounts> counts(static_cast<std::size_t>(teams));
    for (int d = 1; d <= days; ++d)
        for (int g = 1; g <= games; ++g) {
            std::uint8_t home = 0, away = 0;
            data().GetCalendarMatch(h, std::int16_t(d), std::int16_t(g), home, away);
            // A game without both its teams has no names and counts nowhere.
            if (home < 1 || away < 1 || home > teams || away > teams)
                continue;
            WriteText(c, GameEntry(calendar::HomeNames, d, g), written[home - 1u]);
            WriteText(c, GameEntry(calendar::AwayNames, d, g), written[away - 1u]);
            // Names are written for every day, goals only up to lastDay, so later days keep empty
            // goal texts and count for nobody.
            if (d > lastDay)
                continue;
            std::int8_t homeGoals = -1, awayGoals = -1;
            data().GetFixtures(h, std::int16_t(d), std::int16_t(g), homeGoals, awayGoals);
            // -1 on either side means no result, so nothing is written or counted.
            if (homeGoals < 0 || awayGoals < 0)
                continue;
            WriteText(c, GameEntry(calendar::HomeGoals, d, g), QByteArray::number(homeGoals));
            WriteText(c, GameEntry(calendar::AwayGoals, d, g), QByteArray::number(awayGoals));
            counts[home - 1u].add(true, homeGoals, awayGoals);
            // Both teams are counted, each from its own side of the score.
            counts[away - 1u].add(false, awayGoals, homeGoals);
        }
    c[calendar::Constants] = 1;
    c[calendar::Constants + 1] = 1;

    for (int t = 1; t <= teams; ++t) {
        const TeamCounts& n = counts[std::size_t(t - 1)];
        const qsizetype i = t - 1;
        const int penalty = data().GetPenaltyPoint(h, std::uint8_t(t));
        // Penalties are not included. With a win worth 3 and a draw worth 1, two home wins and one
        // away draw give 7.
        const int firstPoints = n.homeWins * points[4] + n.awayWins * points[5] +
                                n.homeDraws * points[2] + n.awayDraws * points[3] +
                                n.homeLosses * points[0] + n.awayLosses * points[1];
        const std::pair<qsizetype, int> bytes[] = {
            {statistics::HomeWins, n.homeWins},
            {statistics::HomeLosses, n.homeLosses},
            {statistics::HomeDraws, n.homeDraws},
            {statistics::AwayWins, n.awayWins},
            {statistics::AwayLosses, n.awayLosses},
            {statistics::AwayDraws, n.awayDraws},
            {statistics::Wins, n.homeWins + n.awayWins},
            {statistics::Losses, n.homeLosses + n.awayLosses},
            {statistics::Draws, n.homeDraws + n.awayDraws},
            {statistics::Played, n.played},
            {statistics::ScoredHome, n.scoredHome},
            {statistics::ScoredAway, n.scoredAway},
            {statistics::Scored, n.scoredHome + n.scoredAway},
            {statistics::ConcededHome, n.concededHome},
            {statistics::ConcededAway, n.concededAway},
            {statistics::Conceded, n.concededHome + n.concededAway}};
        // One byte per team. Any count above 255, such as more than 255 goals scored, fails the
        // export.
        for (const auto& [offset, value] : bytes) {
            if (!fitsByte(value))
                return TExportOutcome::Failed;
            s[offset + i] = char(value);
        }
        const std::pair<qsizetype, int> differences[] = {
            {statistics::DifferenceHome, n.scoredHome - n.concededHome},
            {statistics::DifferenceAway, n.scoredAway - n.concededAway},
            {statistics::Difference,
             n.scoredHome + n.scoredAway - n.concededHome - n.concededAway}};
        // Goal differences must fit a signed byte, -128..127.
        for (const auto& [offset, value] : differences) {
            if (!fitsInt8(value))
                return TExportOutcome::Failed;
            s[offset + i] = char(value);
        }
        if (!fitsInt16(firstPoints))
            return TExportOutcome::Failed;
        WriteInt16(s, statistics::FirstPoints + 2 * i, std::int16_t(firstPoints));
        WriteInt16(s, statistics::SecondPoints + 2 * i, std::int16_t(firstPoints));
        WriteInt16(s, statistics::PenaltyPoints + 2 * i, std::int16_t(penalty));
        // Import reads PenaltyPointsAgain, so the penalty round-trips through this field.
        WriteInt16(s, statistics::PenaltyPointsAgain + 2 * i, std::int16_t(penalty));
    }
    s[statistics::Constant] = 1;
    // Import compares each game's day with this byte to decide which empty scores to keep.
    s[statistics::LastDay] = char(lastDay);

    const auto path = [&](const char* extension) {
        return folder + ExportFileName(country, leagueName, firstYear, secondYear, extension);
    };
    // A league file of ours under the league record's name is never
    // written over.
    if (QFileInfo::exists(path("chp"))) {
        plugin::TOpenedLeague ours(data());
        data().SetDataFile(platform::toFileName(path("chp")), ours.handle);
        if (ours.handle)
            return TExportOutcome::Failed;
    }
    // The three records are replaced together.
    return WriteExport({{path("chp"), l}, {path("dat"), c}, {path("sta"), s}}, true,
                       platform::fromFileName(data().GetLeagueFileName(h)));
}

} // namespace soccersoft
