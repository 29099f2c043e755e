#include "ProgramFolder.h"
#include "shell/factory/WindowKinds.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "WindowDump.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The championship window made by the program's factory over the build's
// sample league of the 2015/16 Spanish season, as windowdump writes it.
class ChampionshipDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
    }
    void TearDown() override { platform::setProgramFolder(QString()); }
    QString Dump(int startPage, const char* language) {
        const QString out = folder_.filePath(QStringLiteral("%1-%2").arg(startPage).arg(language));
        std::ostringstream errors;
        const QStringList arguments{testsupport::programDir() + "/sample/es-2015-16.chp",
                                    "16",
                                    "--param",
                                    QString::number(startPage),
                                    "--language",
                                    language,
                                    "--out",
                                    out};
        EXPECT_EQ(windowdump::Run(arguments, CWindowKinds::Program(), errors), windowdump::Made)
            << errors.str();
        return out;
    }

    testsupport::TempFolder folder_;
};

// Start pages out of range or without their page open the general
// statistics, in English and Greek, as picture and HTML.
TEST_F(ChampionshipDumpTest, StartPagesFallBackToTheGeneralStatistics) {
    for (const char* language : {"brezolen", "brezolgr"})
        for (int page : {2, 15, 255}) {
            const QDir out(Dump(page, language));
            EXPECT_TRUE(out.exists(QStringLiteral("16-2.png"))) << language << " " << page;
            EXPECT_TRUE(out.exists(QStringLiteral("16-2.html"))) << language << " " << page;
            EXPECT_GT(QImage(out.filePath(QStringLiteral("16-2.png"))).height(), 150);
        }
    const QByteArray html =
        testsupport::readFile(QDir(folder_.filePath("2-brezolen")).filePath("16-2.html"));
    EXPECT_TRUE(html.contains("<title>General statistics about league Spain"))
        << html.toStdString();
    // 380 games: 183 home wins, 92 draws, 105 away wins; 1,043 goals.
    EXPECT_TRUE(
        html.contains("&nbsp;183&nbsp;</td><td class=\"clsFixturesPercentage\">&nbsp;(48.16%)"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("1,043 goals scored, for an average of 2.74 goals/match."))
        << html.toStdString();
}

// The finished season opens on its outcome: the champion, the best attack
// and defence and the zones of the final table.
TEST_F(ChampionshipDumpTest, AFinishedSeasonShowsItsOutcome) {
    const QDir out(Dump(1, "brezolen"));
    EXPECT_GT(QImage(out.filePath(QStringLiteral("16-1.png"))).height(), 150);
    const QByteArray html = testsupport::readFile(out.filePath(QStringLiteral("16-1.html")));
    EXPECT_TRUE(html.contains("<title>Results of league Spain")) << html.toStdString();
    EXPECT_TRUE(html.contains("&nbsp;Champion:&nbsp;</td><td class=\"clsTeam\">&nbsp;FC Barcelona"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("&nbsp;Best defense:&nbsp;</td><td class=\"clsTeam\">&nbsp;Atl"))
        << html.toStdString();
    EXPECT_TRUE(
        html.contains("&nbsp;Moving down:&nbsp;</td><td class=\"clsTeam\">&nbsp;Rayo Vallecano"))
        << html.toStdString();
}

// The leaders of the season: runs of one leader share a band, and the lead
// counts follow, largest first.
TEST_F(ChampionshipDumpTest, TheLeadingTeamPageListsRunsAndCounts) {
    const QDir out(Dump(3, "brezolen"));
    EXPECT_GT(QImage(out.filePath(QStringLiteral("16-3.png"))).height(), 600);
    const QByteArray html = testsupport::readFile(out.filePath(QStringLiteral("16-3.html")));
    EXPECT_TRUE(html.contains("<title>Leading team of the league Spain")) << html.toStdString();
    // FC Barcelona led from the 11th matchday to the end: 30 matchdays in all.
    EXPECT_TRUE(
        html.contains("&nbsp;30&nbsp;</td><td class=\"clsCaptionTeamName\">&nbsp;FC Barcelona"))
        << html.toStdString();
    EXPECT_EQ(html.count("38th matchday"), 1);
}

} // namespace
