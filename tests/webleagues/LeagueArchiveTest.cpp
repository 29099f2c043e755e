#include "LeagueArchive.h"
#include "ZipFixture.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QDir>
#include <QFileInfo>

namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Archive openArchive(const QString& path) {
    int error = 0;
    return Archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error), zip_discard);
}

QStringList names(const leaguearchive::Listing& listing) {
    QStringList result;
    for (const leaguearchive::Entry& entry : listing.leagues)
        result << entry.name;
    return result;
}

constexpr quint64 megabyte = 1024 * 1024;

// Small limits stand for the real ones: four entries, ten bytes a league
// file, twenty-five bytes the archives of a scan.
constexpr leaguearchive::Limits limits{4, 10, 25};

TEST(LeagueArchiveTest, TheDirectoryListsTheLeagueFilesWithinTheLimits) {
    const QByteArray ten(10, 'x');
    const struct {
        const char* name;
        QList<QPair<QByteArray, QByteArray>> entries;
        std::optional<QStringList> leagues; // none: the archive is refused
        QStringList tooLarge;
        QStringList refused = {};
    } cases[] = {
        {"within", {{"a.chp", ten}, {"b.chp", ten}, {"read.txt", ten}}, {{"a.chp", "b.chp"}}, {}},
        {"exactly the total",
         {{"a.chp", ten}, {"b.chp", ten}, {"c.chp", "12345"}},
         {{"a.chp", "b.chp", "c.chp"}},
         {}},
        {"a league file too large", {{"a.chp", ten + 'x'}, {"b.chp", "1"}}, {{"b.chp"}}, {"a.chp"}},
        // Other extensions are no league files; a hidden league file is one.
        {"unsafe, hidden or other names",
         {{"../a.chp", "1"}, {"UPPER.CHP", "1"}, {".b.chp", "1"}, {"sub/c.chp", "1"}},
         {{".b.chp"}},
         {},
         {"../a.chp", "sub/c.chp"}},
        {"too many entries",
         {{"a.chp", "1"}, {"b.chp", "1"}, {"c.chp", "1"}, {"d.chp", "1"}, {"e.txt", "1"}},
         std::nullopt,
         {}},
        {"past the total", {{"a.chp", ten}, {"b.chp", ten}, {"c.chp", "123456"}}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder folder;
        const Archive zip = openArchive(folder.write(QStringLiteral("a.zip"), zipOf(c.entries)));
        ASSERT_TRUE(zip);
        std::uint64_t scanned = 0;

        const auto listing =
            leaguearchive::ListLeagueFiles(zip.get(), QStringLiteral(".chp"), limits, scanned);

        ASSERT_EQ(listing.has_value(), c.leagues.has_value());
        if (listing) {
            EXPECT_EQ(names(*listing), *c.leagues);
            EXPECT_EQ(listing->tooLarge, c.tooLarge);
            EXPECT_EQ(listing->refused, c.refused);
        } else {
            EXPECT_EQ(scanned, 0u);
        }
        // Listing inflates nothing.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.zip"});
    }
}

// Archives of large league files, which compress to little: the scan lists
// them up to its total of league bytes and refuses the archive past it.
TEST(LeagueArchiveTest, AScanOfArchivesStaysWithinItsTotal) {
    const testsupport::TempFolder folder;
    const QDateTime date(QDate(2010, 5, 1), QTime(12, 0, 0));
    const QByteArray large = zipOfZeros("big.chp", 60 * megabyte, 60 * megabyte, date);
    std::uint64_t scanned = 0;
    QList<bool> listed;
    for (int i = 0; i < 10; ++i) {
        const Archive zip = openArchive(folder.write(QString("a%1.zip").arg(i), large));
        ASSERT_TRUE(zip);
        listed << leaguearchive::ListLeagueFiles(zip.get(), QStringLiteral(".chp"),
                                                 leaguearchive::installLimits, scanned)
                      .has_value();
    }
    EXPECT_EQ(listed.count(true), 8);
    EXPECT_FALSE(listed[8]);
    EXPECT_EQ(scanned, 8 * 60 * megabyte);
    EXPECT_LE(scanned, leaguearchive::installLimits.totalSize);
}

// A league file is inflated straight into its file with the entry's own
// date; one that brings more than it declares is refused with memory
// holding a block of it at most, and leaves no file.
TEST(LeagueArchiveTest, ALeagueFileIsInflatedIntoItsFileWithItsDate) {
    const QDateTime date(QDate(2010, 5, 1), QTime(12, 0, 0));
    const struct {
        const char* name;
        quint64 declared;
        bool extracted;
    } cases[] = {
        {"honest", 40 * megabyte, true},
        {"lying about its size", 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder folder;
        const QString path = folder.write(QStringLiteral("a.zip"),
                                          zipOfZeros("x.chp", 40 * megabyte, c.declared, date));
        const QString target = folder.filePath(QStringLiteral("x.chp"));
        const auto extract = [&] {
            const Archive zip = openArchive(path);
            std::uint64_t scanned = 0;
            const auto listing = leaguearchive::ListLeagueFiles(
                zip.get(), QStringLiteral(".chp"), leaguearchive::installLimits, scanned);
            return listing && listing->leagues.size() == 1 &&
                   leaguearchive::ExtractLeagueFile(zip.get(), listing->leagues[0], target) ==
                       leaguearchive::Extraction::extracted;
        };
        const qint64 growth = peakMemoryGrowth([&] { extract(); });
        EXPECT_GE(growth, 0);
        EXPECT_LT(growth, 16 * qint64(megabyte));
        QFile::remove(target);

        EXPECT_EQ(extract(), c.extracted);
        EXPECT_EQ(QFileInfo::exists(target), c.extracted);
        if (c.extracted) {
            EXPECT_EQ(QFileInfo(target).size(), qint64(40 * megabyte));
            EXPECT_EQ(QFileInfo(target).lastModified(), date);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(),
                  c.extracted ? 2 : 1);
    }
}

// An entry is inflated again only while the archive still holds it as
// listed; an archive replaced since by one holding another file under the
// same name, an entry whose data were damaged since, or a target that cannot
// be written, leaves no file, each telling its own cause.
TEST(LeagueArchiveTest, AnEntryIsInflatedAgainOnlyAsListed) {
    const testsupport::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.zip"), zipOf({{"x.chp", "league"}}));
    std::optional<leaguearchive::Entry> listed;
    {
        const Archive zip = openArchive(path);
        std::uint64_t scanned = 0;
        const auto listing =
            leaguearchive::ListLeagueFiles(zip.get(), QStringLiteral(".chp"), limits, scanned);
        ASSERT_TRUE(listing && listing->leagues.size() == 1);
        listed = listing->leagues[0];
    }
    const QByteArray asListed = zipOf({{"x.chp", "league"}});
    const struct {
        const char* name;
        QByteArray archive; // at install
        QString target;
        leaguearchive::Extraction outcome;
    } cases[] = {
        {"as listed", asListed, "x.chp", leaguearchive::Extraction::extracted},
        {"another file, same size", zipOf({{"x.chp", "LEAGUE"}}), "x.chp",
         leaguearchive::Extraction::changed},
        {"another entry at its place", zipOf({{"y.chp", "league"}}), "x.chp",
         leaguearchive::Extraction::changed},
        {"its data damaged", withDamagedFirstEntry(asListed), "x.chp",
         leaguearchive::Extraction::damaged},
        {"into no folder", asListed, "none/x.chp", leaguearchive::Extraction::unwritable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("a.zip"), c.archive);
        const Archive zip = openArchive(path);
        ASSERT_TRUE(zip);
        const QString target = folder.filePath(c.target);

        EXPECT_EQ(leaguearchive::ExtractLeagueFile(zip.get(), *listed, target), c.outcome);

        EXPECT_EQ(QFileInfo::exists(target), c.outcome == leaguearchive::Extraction::extracted);
        if (QFileInfo::exists(target))
            EXPECT_EQ(testsupport::readFile(target), "league");
        QFile::remove(target);
    }
}

} // namespace
