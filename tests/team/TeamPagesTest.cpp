#include "PlayerFixture.h"

#include "CodePage.h"
#include "shell/factory/WindowKinds.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "WindowDump.h"
#include "windows/framework/VyrStreak.h"
#include "windows/team/TeamStatistics.h"

#include <QDir>
#include <QImage>

#include <functional>
#include <sstream>

namespace playertest {
namespace {

constexpr int ordinaryGoal = 255;

// The pages of the team window as windowdump writes them, over leagues the
// tests write and the build's sample league of the full 2025/26 season.
class TeamPagesTest : public PlayerTest {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        PlayerTest::SetUp();
    }
    // The file of the league the fixture wrote last.
    QString LastFile() const {
        return folder_.filePath(QStringLiteral("league%1.chp").arg(files_));
    }
    static QString SampleFile() { return testsupport::programDir() + "/sample/es-2025-26.chp"; }
    // Dumps one page ("all" for every page) of a team; the folder written.
    QString Dump(const QString& file, int team, const QString& page,
                 const char* language = "brezolen") {
        const QString out = dumps_.filePath(
            QStringLiteral("%1-%2-%3-%4").arg(++dumpCount_).arg(team).arg(page).arg(language));
        std::ostringstream errors;
        QStringList arguments{file, "17"};
        for (int value : {page == "all" ? 1 : page.toInt(), 1, 0, 1, 1, team})
            arguments << "--param" << QString::number(value);
        arguments << "--page" << page << "--language" << language << "--out" << out;
        EXPECT_EQ(windowdump::Run(arguments, CWindowKinds::Program(), errors), windowdump::Made)
            << errors.str();
        return out;
    }
    static QString Read(const QString& out, const QString& file) {
        return QString::fromUtf8(testsupport::readFile(QDir(out).filePath(file)));
    }

    testsupport::TempFolder dumps_;
    int dumpCount_ = 0;
};

// Team 1 draws twice with team 2 (2 points of 6) before 23,450 and 31,000.
TEST_F(TeamPagesTest, PointsShareAndCrowdAverageOfTwoGames) {
    ASSERT_TRUE(OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 1);
        w.SetFixtures(2, 1, 2, 2);
        w.SetFixtures(1, 2, 0, 3);
        w.SetCrowds(1, 1, 23450);
        w.SetCrowds(2, 1, 31000);
    }));
    const QString file = LastFile();

    const QString points = Read(Dump(file, 1, "24"), "17-24.txt");
    EXPECT_TRUE(points.contains("\nTeam 2 2/6 33.33%\n")) << points.toStdString();
    EXPECT_TRUE(points.contains("\nTeam 3 not played\n")) << points.toStdString();
    EXPECT_FALSE(points.contains("\nTeam 1 ")) << "the team itself has no row";
    const QString greek = Read(Dump(file, 1, "24", "brezolgr"), "17-24.txt");
    EXPECT_TRUE(greek.contains(" 2/6 33,33%\n")) << greek.toStdString();

    const QString out = Dump(file, 1, "4");
    const QString crowds = Read(out, "17-4.txt");
    EXPECT_TRUE(crowds.contains("\n54,450 spectators, on average 27,225 spectators/match.\n"))
        << crowds.toStdString();
    EXPECT_TRUE(crowds.contains("1st matchday 01/01 Team 1 - Team 2 23,450\n"))
        << crowds.toStdString();
    const QString html = Read(out, "17-4.html");
    EXPECT_TRUE(html.contains("clsCrowdsHighest\">&nbsp;31,000")) << html.toStdString();
    EXPECT_TRUE(html.contains("clsCrowdsLowest\">&nbsp;23,450"));
    EXPECT_TRUE(html.contains("clsTotalCrowds\">&nbsp;54,450 spectators"));
}

// Team 1 withdraws from matchday 2, whose game alone had a crowd: the page
// charts and lists no crowd, so there is no average to divide into and the
// summary is left out instead of dividing by zero.
TEST_F(TeamPagesTest, CrowdsWithoutAnyGameCountedHaveNoAverage) {
    ASSERT_TRUE(OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        w.SetFixtures(2, 1, 0, 2);
        w.SetCrowds(2, 1, 9000);
        w.SetWithdrawal(1, 3, 0, 2, 2);
    }));
    const QString out = Dump(LastFile(), 1, "4");
    const QString text = Read(out, "17-4.txt");
    EXPECT_TRUE(text.contains("Team 1 - Team 2 Unknown\n\nWithdrawal from 2nd matchday.\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("spectators")) << text.toStdString();
    EXPECT_FALSE(Read(out, "17-4.html").contains("class=\"clsTotalCrowds\""));
    EXPECT_GT(QImage(QDir(out).filePath("17-4.png")).height(), 50);
}

// The streak page lists the engine's runs of each kind for the team.
TEST_F(TeamPagesTest, StreaksPageListsTheEnginesRuns) {
    const auto league = OpenFile(SampleFile());
    ASSERT_TRUE(league);
    const int team = 5;
    TVyrStreak streaks(*league);
    streaks.ComputeStreaks(team);
    const QString text = Read(Dump(SampleFile(), team, "3"), "17-3.txt");
    const QStringList sections = text.split("\n\n");
    const int kinds[] = {1, 3, 9, 10, 5, 6, 7};
    ASSERT_GE(sections.size(), 8) << text.toStdString();
    for (int k = 0; k < 7; ++k) {
        const QStringList lines = sections[k + 1].split('\n', Qt::SkipEmptyParts);
        const int runs = streaks.GetStreakCount(1, kinds[k]);
        if (runs == 0) {
            EXPECT_EQ(lines.value(1), "None") << kinds[k];
            continue;
        }
        ASSERT_EQ(lines.size(), runs + 1) << kinds[k];
        for (int i = 0; i < runs; ++i) {
            const TStreakRecord& run = *streaks.GetStreak(1, kinds[k], i);
            const QString& line = lines[i + 1];
            EXPECT_TRUE(line.contains(QStringLiteral(": %1 (").arg(run.Length)) ||
                        line.contains(QStringLiteral(" %1 (").arg(run.Length)))
                << line.toStdString();
            EXPECT_TRUE(line.endsWith(run.Ended ? "(s.o.)." : "(s.n.o.).")) << line.toStdString();
            EXPECT_TRUE(line.trimmed().startsWith(QString::number(run.FirstDay)))
                << line.toStdString();
        }
    }
}

// Team 1 beats team 2 2-0 at home on matchday 1 (goals at 50 and 93) and its
// return game is postponed; teams 3 and 4 draw, then team 3 wins away.
std::function<void(TLeagueFileWriter&)> PostponedReturnGame() {
    return [](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 2, 0);
        w.SetScorer(1, 1, 1, 1, 1, 50, ordinaryGoal);
        w.SetScorer(1, 1, 1, 2, 1, 93, ordinaryGoal);
        w.SetFixtures(1, 2, 1, 1);
        w.SetFixtures(2, 2, 0, 1);
    };
}

TEST_F(TeamPagesTest, RankingProgressionNextMatchesAndGoalPeriodsOfAShortSeason) {
    ASSERT_TRUE(OpenSmall(PostponedReturnGame()));
    const QString file = LastFile();

    const QString places = Read(Dump(file, 1, "7"), "17-7.txt");
    EXPECT_TRUE(places.contains("\n01. 1 (W - Team 2)\n02. 2 (- - Team 2)\n"))
        << places.toStdString();
    const QString attack = Read(Dump(file, 1, "8"), "17-8.txt");
    EXPECT_TRUE(attack.contains("\n01. 1 (2 - Team 2)\n02. ")) << attack.toStdString();

    // The season is played out but for the postponed game: only the delayed block.
    const QString out = Dump(file, 1, "11");
    const QString next = Read(out, "17-11.html");
    EXPECT_TRUE(next.contains(">Delayed matches<")) << next.toStdString();
    EXPECT_TRUE(next.contains("clsLateGameDay\">&nbsp;2nd matchday&nbsp;</td>"
                              "<td class=\"clsLateGameTeamHomeOpponent\">&nbsp;Team 2"))
        << next.toStdString();
    EXPECT_FALSE(next.contains("No match."));

    // The goal at 90+3 counts in the last quarter of an hour: six periods,
    // no added-time bar; nothing conceded.
    const QString scored = Read(Dump(file, 1, "13"), "17-13.html");
    EXPECT_TRUE(scored.contains(">2, 0 (0.00 %) during the 1st half.<")) << scored.toStdString();
    EXPECT_EQ(scored.count("class=\"clsTime\""), 6);
    EXPECT_TRUE(scored.contains(">46 - 60</td><td class=\"clsGoalsMax\">&nbsp;1<"));
    EXPECT_TRUE(scored.contains(">76 - 90</td><td class=\"clsGoalsMax\">&nbsp;1<"));
    const QString conceded = Read(Dump(file, 1, "14"), "17-14.html");
    EXPECT_TRUE(conceded.contains(">Goals conceded:</td><td class=\"clsGoalsNone\">&nbsp;None<"))
        << conceded.toStdString();
    const QString positions = Read(Dump(file, 1, "12"), "17-12.html");
    EXPECT_TRUE(positions.contains(">Defender</td><td class=\"clsGoalsMax\">&nbsp;2<"))
        << positions.toStdString();
}

// A league that gives no point for a win steps the gap axis by one point
// instead of dividing by zero.
TEST_F(TeamPagesTest, PointGapOfALeagueWithoutPointsForAWin) {
    ASSERT_TRUE(OpenSmall([](TLeagueFileWriter& w) {
        PostponedReturnGame()(w);
        w.SetPoints(1, 0);
        w.SetFixtures(2, 1, 1, 1);
    }));
    const QString out = Dump(LastFile(), 3, "10");
    EXPECT_GT(QImage(QDir(out).filePath("17-10.png")).height(), 100);
    const QString html = Read(out, "17-10.html");
    EXPECT_TRUE(html.contains("<title>Points gap between 1st and team ranking Team 3"))
        << html.left(600).toStdString();
    EXPECT_TRUE(html.contains(">&nbsp;2nd matchday&nbsp;</td><td class=\"clsPointsGap"))
        << html.toStdString();
}

} // namespace
} // namespace playertest
