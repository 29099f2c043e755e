#include "CodePage.h"
#include "ProgramFolder.h"
#include "SeasonReader.h"
#include "shell/factory/WindowKinds.h"
#include "TableFixture.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "WindowDump.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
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
    QString Dump(int startPage, const char* language,
                 const QString& league = QStringLiteral("es-2015-16.chp")) {
        const QString out =
            folder_.filePath(QStringLiteral("%1-%2-%3").arg(league).arg(startPage).arg(language));
        std::ostringstream errors;
        const QStringList arguments{testsupport::programDir() + "/sample/" + league,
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
    const QByteArray html = testsupport::readFile(
        QDir(folder_.filePath("es-2015-16.chp-2-brezolen")).filePath("16-2.html"));
    EXPECT_TRUE(html.contains("<title>General statistics about league Spain"))
        << html.toStdString();
    // 380 games: 183 home wins, 92 draws, 105 away wins; 1,043 goals.
    EXPECT_TRUE(
        html.contains("&nbsp;183&nbsp;</td><td class=\"clsFixturesPercentage\">&nbsp;(48.16%)"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("1,043 goals scored, for an average of 2.74 goals/match."))
        << html.toStdString();
}

// The page titles agree with the league word that follows them in every
// language (case, gender and contraction of the article).
TEST_F(ChampionshipDumpTest, PageTitlesAgreeWithTheLeagueWord) {
    const struct {
        const char* language;
        const char* title;
    } cases[] = {
        {"brezolfr", "Tableau des résultats du championnat Espagne - "},
        {"brezolesp", "Tabla de resultados de la liga España - "},
        {"BrezolPort", "Tabela dos resultados da liga Espanha - "},
        {"brezolde", "Ergebnistabelle der Liga Spanien - "},
        {"brezolgr", "Πίνακας αποτελεσμάτων του πρωταθλήματος Ισπανία - "},
        {"brezolgren", "Pinakas apotelesmaton tou protathlimatos "},
    };
    for (const auto& c : cases) {
        const QDir out(Dump(13, c.language));
        const QString text =
            QString::fromUtf8(testsupport::readFile(out.filePath(QStringLiteral("16-13.txt"))));
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.title)))
            << c.language << ": " << text.section(u'\n', 0, 0).toStdString();
    }
}

// The finished season opens on its outcome: the champion, the best attack
// and defence and the zones of the final table.
TEST_F(ChampionshipDumpTest, AFinishedSeasonShowsItsOutcome) {
    const QDir out(Dump(1, "brezolen"));
    EXPECT_GT(QImage(out.filePath(QStringLiteral("16-1.png"))).height(), 150);
    const QByteArray html = testsupport::readFile(out.filePath(QStringLiteral("16-1.html")));
    EXPECT_TRUE(html.contains("<title>Results of league Spain")) << html.toStdString();
    EXPECT_TRUE(
        html.contains("&nbsp;Champion:&nbsp;</td><td class=\"clsTeam\">&nbsp;Barcelona&nbsp;"))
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
    // Barcelona led from the 11th matchday to the end: 30 matchdays in all.
    EXPECT_TRUE(
        html.contains("&nbsp;30&nbsp;</td><td class=\"clsCaptionTeamName\">&nbsp;Barcelona&nbsp;"))
        << html.toStdString();
    EXPECT_EQ(html.count("38th matchday"), 1);
}

// The cross table's text holds the score of every game of the season, in
// the row of its home team and the column of its away team (named as the
// build names the sample's clubs).
TEST_F(ChampionshipDumpTest, TheCrossTableTextHoldsEveryResultOfTheSeason) {
    TSeasonReader reader;
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(season);
    const auto name = [](const QString& team) {
        return platform::fromAnsi(tabletest::SampleClubName(team));
    };
    std::map<std::pair<QString, QString>, QString> results;
    for (const TSeasonGame& game : season->games)
        results[{name(game.homeTeam), name(game.awayTeam)}] =
            QStringLiteral("%1-%2").arg(game.homeGoals).arg(game.awayGoals);

    const QDir out(Dump(13, "brezolen"));
    const QStringList lines =
        QString::fromUtf8(testsupport::readFile(out.filePath(QStringLiteral("16-13.txt"))))
            .split(QLatin1Char('\n'));
    // Rows: the name, two blanks, then a cell per team, " --" on the diagonal.
    std::vector<QString> teams;
    std::vector<QStringList> rows;
    for (const QString& line : lines) {
        const int end = line.indexOf(QStringLiteral("  "));
        if (end <= 0 || !line.contains(QStringLiteral(" --")))
            continue;
        teams.push_back(line.left(end));
        rows.push_back(line.mid(end + 2).split(QLatin1Char(' ')));
    }
    ASSERT_EQ(teams.size(), 20u);
    std::size_t cells = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), teams.size()) << teams[r].toStdString();
        for (std::size_t c = 0; c < teams.size(); ++c) {
            if (r == c) {
                EXPECT_EQ(rows[r][c], QStringLiteral("--"));
                continue;
            }
            const auto found = results.find({teams[r], teams[c]});
            ASSERT_NE(found, results.end())
                << teams[r].toStdString() << " " << teams[c].toStdString();
            EXPECT_EQ(rows[r][c], found->second)
                << teams[r].toStdString() << " - " << teams[c].toStdString();
            ++cells;
        }
    }
    EXPECT_EQ(cells, season->games.size());
}

// Every page of the season with every game's events, as picture and HTML,
// in English and Greek; the page of the first half's goals names their
// share.
TEST_F(ChampionshipDumpTest, EveryPageOfAFullSeasonIsWritten) {
    for (const char* language : {"brezolen", "brezolgr"}) {
        const QDir out(Dump(4, language, QStringLiteral("es-2025-26.chp")));
        for (int page = 4; page <= 14; ++page) {
            const QString base = QStringLiteral("16-%1").arg(page);
            EXPECT_GT(QImage(out.filePath(base + ".png")).height(), 200) << language << " " << page;
            EXPECT_TRUE(out.exists(base + ".html")) << language << " " << page;
        }
        EXPECT_TRUE(out.exists(QStringLiteral("16-13.txt")));
    }
    const QByteArray quarters = testsupport::readFile(
        QDir(folder_.filePath("es-2025-26.chp-4-brezolen")).filePath("16-5.html"));
    EXPECT_TRUE(quarters.contains("goals scored, ")) << quarters.data();
    EXPECT_TRUE(quarters.contains("%) during 1st half")) << quarters.data();
}

} // namespace
