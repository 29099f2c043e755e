#include "LeagueArchive.h"
#include "ZipFixture.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>

namespace {

// Small limits stand for the real ones: four entries, ten bytes a league
// file, twenty-five bytes an archive.
constexpr leaguearchive::Limits limits{4, 10, 25};

TEST(LeagueArchiveTest, AnArchivePastItsLimitsGivesNothing) {
    const QByteArray ten(10, 'x');
    const struct {
        const char* name;
        QList<QPair<QByteArray, QByteArray>> entries;
        int count;
        QStringList kept;
    } cases[] = {
        {"within", {{"a.chp", ten}, {"b.chp", ten}, {"read.txt", ten}}, 2, {"a.chp", "b.chp"}},
        {"exactly the total", {{"a.chp", ten}, {"b.chp", ten}, {"c.chp", "12345"}}, 3,
         {"a.chp", "b.chp", "c.chp"}},
        {"a league file too large", {{"a.chp", ten + 'x'}, {"b.chp", "1"}}, 1, {"b.chp"}},
        {"an unsafe name", {{"../a.chp", "1"}, {"b.chp", "1"}}, 1, {"b.chp"}},
        {"too many entries",
         {{"a.chp", "1"}, {"b.chp", "1"}, {"c.chp", "1"}, {"d.chp", "1"}, {"e.txt", "1"}},
         -1,
         {}},
        {"past the total", {{"a.chp", ten}, {"b.chp", ten}, {"c.chp", "123456"}}, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder folder;
        const QString path = folder.write(QStringLiteral("a.zip"), zipOf(c.entries));
        const QDir work(folder.filePath(QStringLiteral("work")));
        ASSERT_TRUE(work.mkpath(QStringLiteral(".")));
        int error = 0;
        const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(
            zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error), zip_discard);
        ASSERT_TRUE(zip);

        EXPECT_EQ(leaguearchive::ExtractLeagueFiles(zip.get(), QStringLiteral(".chp"), work, limits),
                  c.count);
        EXPECT_EQ(work.entryList(QDir::Files | QDir::Hidden, QDir::Name), c.kept);
    }
}

} // namespace
