#include "SeasonConverter.h"
#include "SeasonReader.h"
#include "TableFixture.h"
#include "TeamName.h"

#include <TestPaths.h>

namespace tabletest {
namespace {

TEST(TeamNameTest, ShortensToWhatALeagueFileHolds) {
    const struct {
        const char* name; // UTF-8
        std::string shortName;
    } cases[] = {
        {"Deportivo La Coruña", "Deportivo La Coru\xF1"
                                "a"}, // 19 characters: kept
        {"West Bromwich Albion", "West Bromwich"},
        {"Wolverhampton Wanderers", "Wolverhampton"},
        {"Borussia-Mönchengladbach", "Borussia-M\xF6"
                                     "nchengla"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortTeamName(QString::fromUtf8(c.name)), c.shortName) << c.name;
}

TEST(SeasonReaderTest, ReadsBothLayoutsWithTheirDates) {
    TSeasonReader reader;
    const auto spain =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(spain) << reader.ErrorText().toStdString();
    EXPECT_EQ(spain->games.size(), 380u);
    EXPECT_EQ(spain->competition, QString::fromUtf8("Primera División de España"));
    EXPECT_EQ(spain->firstYear, 2015);
    EXPECT_EQ(spain->secondYear, 2016);

    const auto england =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/en-2011-12.txt")));
    ASSERT_TRUE(england) << reader.ErrorText().toStdString();
    ASSERT_EQ(england->games.size(), 380u);
    const TSeasonGame& first = england->games.front();
    EXPECT_EQ(first.matchday, 1);
    EXPECT_EQ(first.date, QDate(2011, 8, 13));
    EXPECT_EQ(first.homeTeam, QStringLiteral("Blackburn Rovers"));
    EXPECT_EQ(first.awayTeam, QStringLiteral("Wolverhampton Wanderers"));
    EXPECT_EQ(first.homeGoals, 1);
    EXPECT_EQ(first.awayGoals, 2);
    EXPECT_EQ(england->games.back().date, QDate(2012, 5, 13));
}

TEST(SeasonReaderTest, ReportsTheLineItDoesNotUnderstand) {
    testsupport::TempFolder folder;
    const QString path = folder.write(QStringLiteral("bad.txt"),
                                      "= League 2020/21\nMatchday 1\n[Sat Aug/1]\n  A 1-0 B\n"
                                      "  A beat B\n");
    TSeasonReader reader;
    EXPECT_FALSE(reader.Read(path));
    EXPECT_TRUE(reader.ErrorText().startsWith(QStringLiteral("line 5:")))
        << reader.ErrorText().toStdString();
}

using SeasonConverterTest = TableTest;

TEST_F(SeasonConverterTest, RefusesAnIncompleteMatchdayAndAnExistingFile) {
    testsupport::TempFolder folder;
    TSeasonReader reader;
    const auto incomplete = reader.Read(
        folder.write(QStringLiteral("short.txt"),
                     "= League 2020/21\nMatchday 1\n[Sat Aug/1]\n  A 1-0 B\n  C 0-0 D\nMatchday 2\n"
                     "[Sat Aug/8]\n  B 2-2 A\n"));
    ASSERT_TRUE(incomplete);
    QString error;
    EXPECT_FALSE(ConvertSeason(*incomplete, "Testland", {2}, NewFileName(), *writer_, error));
    EXPECT_EQ(error, QStringLiteral("matchday 2 does not have every team once"));

    const QString existing = folder.write(QStringLiteral("kept.chp"), "keep me");
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(season);
    EXPECT_FALSE(ConvertSeason(*season, "Spain", {2}, existing, *writer_, error));
    EXPECT_EQ(testsupport::readFile(existing), QByteArray("keep me"));
}

} // namespace
} // namespace tabletest
