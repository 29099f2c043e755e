// Seasons the plug-in exported, read back each with one bit of its league
// file flipped: the games and results the box that ends the import names as
// left out are those the original league holds and the imported one lacks.
#include "ConvertTestSupport.h"
#include "SeasonUnderWay.h"

#include "TestPaths.h"

#include <QDir>
#include <QFileInfo>

#include <random>

namespace plugintest {
namespace {

struct Held {
    int games = 0;
    int results = 0;
};

// The games of a league with both teams and their results with both goals.
Held HeldGames(plugin::TDataInterface& data, const QString& file) {
    plugin::TOpenedLeague league(data);
    data.SetDataFile(file.toStdString(), league.handle);
    Held held;
    if (!league.handle)
        return held;
    for (std::int16_t day = 1; day <= data.GetNumberDays(league.handle); ++day)
        for (std::int16_t game = 1; game <= data.GetNumberGames(league.handle); ++game) {
            std::uint8_t home = 0, away = 0;
            data.GetCalendarMatch(league.handle, day, game, home, away);
            std::int8_t homeGoals = -1, awayGoals = -1;
            data.GetFixtures(league.handle, day, game, homeGoals, awayGoals);
            held.games += home != 0 && away != 0;
            held.results += home != 0 && away != 0 && homeGoals >= 0 && awayGoals >= 0;
        }
    return held;
}

class DamagedSeason : public ConvertTest {
protected:
    struct Outcomes {
        int whole = 0;
        int leftOut = 0;
        int refused = 0;
    };

    // Exports `league`, which holds the games and results `original` counts,
    // as `base`.lge and imports it again once for each of 32 single bits
    // flipped at places a fixed seed picks, each time into an empty folder;
    // checks every end box against what the league imported lacks.
    Outcomes ImportEachFlip(const QString& league, const QString& base, Held original) {
        const QString out = folder_.filePath(QStringLiteral("out"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        const QString lge = out + u'/' + base + QStringLiteral(".lge");
        const QByteArray whole = testsupport::readFile(lge);
        const Held held = HeldGames(data(), league);
        EXPECT_EQ(held.games, original.games);
        EXPECT_EQ(held.results, original.results);
        const QString other = folder_.filePath(QStringLiteral("other"));
        const QString imported = other + u'/' + base + QStringLiteral(".chp");
        Outcomes outcomes;
        std::mt19937 pick(2005);
        for (int flip = 0; flip < 32 && !whole.isEmpty(); ++flip) {
            const auto at = qsizetype(pick() % std::uint32_t(whole.size()));
            const int bit = int(pick() % 8);
            SCOPED_TRACE(QStringLiteral("byte %1 bit %2").arg(at).arg(bit).toStdString());
            QByteArray damaged = whole;
            damaged[at] = char(damaged[at] ^ (1 << bit));
            folder_.write(QStringLiteral("out/") + base + QStringLiteral(".lge"), damaged);
            EXPECT_TRUE(QDir(other).removeRecursively() && QDir().mkpath(other));
            answers_.log.clear();
            convert_->ImportFolder(std::string(), other.toStdString(), lge.toStdString());
            const QString box = answers_.log.value(answers_.log.size() - 1);
            if (!QFileInfo::exists(imported)) {
                // Refused, or a title without a season left nothing to take.
                EXPECT_TRUE(box.startsWith(ImportError(QString())) || box.startsWith("dialog "))
                    << box.toStdString();
                ++outcomes.refused;
                continue;
            }
            const Held kept = HeldGames(data(), imported);
            const int games = original.games - kept.games;
            const int results = original.results - kept.results;
            EXPECT_EQ(box, CreatedWithSkipped(lge, games, results));
            ++(games > 0 || results > 0 ? outcomes.leftOut : outcomes.whole);
        }
        EXPECT_FALSE(whole.isEmpty());
        return outcomes;
    }
};

TEST_F(DamagedSeason, EachBitFlipNamesWhatTheLeagueLacks) {
    const QString underWay = DataFolder() + QStringLiteral("/liga.chp");
    ASSERT_TRUE(WriteSeasonUnderWay(data(), underWay));
    struct Season {
        QString league, base;
        Held original;
    };
    // The full season: 20 teams play 380 games. The season under way: 190
    // games planned, 30 of them played, and 190 slots never planned.
    const Season seasons[] = {{WriteRealSeason(QStringLiteral("es2015")), "es2015", {380, 380}},
                              {underWay, "liga", {190, 30}}};
    for (const Season& season : seasons) {
        SCOPED_TRACE(season.base.toStdString());
        const Outcomes outcomes = ImportEachFlip(season.league, season.base, season.original);
        // Flips that lose games and flips read over both come.
        EXPECT_GE(outcomes.leftOut, 8);
        EXPECT_GE(outcomes.whole, 8);
    }
}

} // namespace
} // namespace plugintest
