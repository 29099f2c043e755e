#include "FlippedImports.h"

#include "SeasonUnderWay.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iostream>
#include <optional>
#include <random>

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

} // namespace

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
        << " / warned with exact count " << outcomes.exact << " / warned without count "
        << outcomes.uncounted << " / WRONG count " << outcomes.wrong.size();
    for (const std::string& wrong : outcomes.wrong)
        out << "\n  " << wrong;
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
    EXPECT_TRUE(data().SaveFile(league.handle));
    return file;
}

FlipOutcomes FlippedImportTest::ImportEachFlip(const QString& league, const QString& extension,
                                               int imports, int flips, std::uint32_t seed) {
    // A folder of its own: the team files of another season would give the
    // export's files other names.
    const QString base = QFileInfo(league).completeBaseName();
    const QString out = folder_.filePath(QStringLiteral("out/") + base);
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    const QString foreign = out + u'/' + base + extension;
    const QByteArray whole = testsupport::readFile(foreign);
    EXPECT_FALSE(whole.isEmpty()) << foreign.toStdString();
    const HeldCount original = HeldGames(data(), league);
    const QString other = folder_.filePath(QStringLiteral("other"));
    const QString created = CreatedWithSkipped(foreign, 0, 0);
    FlipOutcomes outcomes;
    std::mt19937 draw(seed);
    for (int import = 0; import < imports && !whole.isEmpty(); ++import) {
        QByteArray bytes = whole;
        QString what;
        for (int flip = 0; flip < flips; ++flip) {
            const auto at = qsizetype(draw() % std::uint32_t(whole.size()));
            const int bit = int(draw() % 8);
            bytes[at] = char(bytes[at] ^ (1 << bit));
            const qsizetype line = whole.left(at).lastIndexOf('\n') + 1;
            what += QStringLiteral("bit %1 of byte %2, line \"%3\"; ")
                        .arg(bit)
                        .arg(at)
                        .arg(QString::fromLatin1(whole.mid(line, whole.indexOf('\n', line) - line))
                                 .trimmed());
        }
        QFile file(foreign);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
        file.close();
        EXPECT_TRUE(QDir(other).removeRecursively() && QDir().mkpath(other));
        answers_.log.clear();
        convert_->ImportFolder(std::string(), other.toStdString(), foreign.toStdString());
        const QString box = answers_.log.value(answers_.log.size() - 1);
        const QStringList leagues = QDir(other).entryList(QDir::Files);
        what += box;
        // Refused, or a title without a season left nothing to take.
        if (leagues.isEmpty() && (box.startsWith(ImportError({})) || box.startsWith("dialog "))) {
            ++outcomes.refused;
            continue;
        }
        if (leagues.size() != 1 || !box.startsWith(created)) {
            outcomes.wrong.push_back(what.toStdString());
            continue;
        }
        const QString imported = other + u'/' + leagues.front();
        const HeldCount kept = HeldGames(data(), imported);
        const int games = original.games - kept.games;
        const int results = original.results - kept.results;
        const auto unread = UnreadPlaces(box);
        if (unread) {
            // Elsewhere than where the box says the file went unread, the
            // count is exact.
            const auto elsewhere = [&unread](int day, int game) { return !(*unread)(day, game); };
            const HeldCount read = HeldGames(data(), league, elsewhere);
            const HeldCount readKept = HeldGames(data(), imported, elsewhere);
            const int gamesRead = read.games - readKept.games;
            const int resultsRead = read.results - readKept.results;
            const qsizetype places = box.indexOf(QRegularExpression(UnreadLine()));
            if (gamesRead >= 0 && resultsRead >= 0 &&
                box.left(places) == CreatedWithSkipped(foreign, gamesRead, resultsRead))
                ++outcomes.uncounted;
            else
                outcomes.wrong.push_back(
                    (what + QStringLiteral(" (lacking %1 games, %2 results elsewhere)")
                                .arg(gamesRead)
                                .arg(resultsRead))
                        .toStdString());
        } else if (games < 0 || results < 0 || box != CreatedWithSkipped(foreign, games, results))
            outcomes.wrong.push_back(
                (what + QStringLiteral(" (lacking %1 games, %2 results)").arg(games).arg(results))
                    .toStdString());
        else
            ++(games > 0 || results > 0 ? outcomes.exact : outcomes.whole);
    }
    return outcomes;
}

void FlippedImportTest::ImportEachShapeFlipped(const QString& extension, int imports,
                                               const char* program) {
    struct Season {
        QString name, league;
    };
    std::vector<Season> seasons;
    for (const SeasonShape& shape : seasonShapes)
        seasons.push_back({QString::fromLatin1(shape.name), WriteShapedSeason(shape)});
    const QString underWay = DataFolder() + QStringLiteral("/liga.chp");
    ASSERT_TRUE(WriteSeasonUnderWay(data(), underWay));
    seasons.push_back({QStringLiteral("under way"), underWay});
    for (const Season& season : seasons)
        for (const int flips : {1, 3}) {
            SCOPED_TRACE(season.name.toStdString() + ", bits flipped: " + std::to_string(flips));
            const FlipOutcomes outcomes =
                ImportEachFlip(season.league, extension, imports, flips, 2005);
            if (program)
                std::cout << program << ", " << season.name.toStdString() << ", " << imports
                          << " imports of " << flips << " bits flipped: " << outcomes << std::endl;
            EXPECT_TRUE(outcomes.wrong.empty()) << outcomes;
            if (flips > 1)
                continue;
            EXPECT_GT(outcomes.exact + outcomes.uncounted, 0) << outcomes;
            EXPECT_GT(outcomes.whole, 0) << outcomes;
        }
}

} // namespace plugintest
