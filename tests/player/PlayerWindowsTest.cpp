/*
 * Runs windowdump over the program's window factory and the sample league shipped in the program
 * folder, then checks the files it writes for each page. Each run names a window kind and its
 * parameters and writes HTML, PNG, text and XML files named kind-page into its own temporary
 * folder. Every XML file is checked against the DTD named in its DOCTYPE and against the one
 * shipped with the program. SetUp sets the program folder that Run and the DTD paths depend on,
 * and TearDown clears it so no later test inherits it. Dump runs the player statistics window over
 * every page.
 */
#include "ProgramFolder.h"
#include "shell/factory/WindowKinds.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "WindowDump.h"
#include "XmlValidity.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <sstream>

namespace {

// The three windows made by the program's factory over the build's sample
// league of the full-event season, as windowdump writes them.
class PlayerWindowsTest : public ::testing::Test {
protected:
    // A GUI application must exist before any window is drawn to PNG.
    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
    }
    void TearDown() override { platform::setProgramFolder(QString()); }
    int Run(QStringList arguments, const QString& out) {
        // Clears earlier output so a failure message shows only this run's errors.
        errors_.str(std::string());
        // The league file goes first and the output folder last, around the caller's kind,
        // parameters and options.
        arguments.prepend(testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp"));
        arguments << QStringLiteral("--out") << out;
        return windowdump::Run(arguments, CWindowKinds::Program(), errors_);
    }
    // The player statistics window (kind 24) on page 1 for a team and a
    // player's number in it, every page.
    QString Dump(int team, int player, const char* language) {
        // One folder per team, player and language, so each dump keeps its own files.
        const QString out =
            folder_.filePath(QStringLiteral("%1-%2-%3").arg(team).arg(player).arg(language));
        EXPECT_EQ(Run({"24", "--param", "1", "--param", QString::number(team), "--param",
                       QString::number(player), "--page", "all", "--language", language},
                      out),
                  windowdump::Made)
            << errors_.str();
        return out;
    }
    QByteArray Read(const QString& out, const char* file) const {
        return testsupport::readFile(QDir(out).filePath(QLatin1String(file)));
    }
    // Every XML document of a dump names the DTD of its root (on the web
    // site, as fresh settings have it) and is valid against the one the
    // program ships.
    static void ExpectValidDocuments(const QString& out) {
        for (const QFileInfo& file : QDir(out).entryInfoList({QStringLiteral("*.xml")})) {
            // XML_PARSE_NONET keeps the parser off the network, since the DOCTYPE names a web
            // address; XML_PARSE_NOENT replaces entities with their text.
            xmlDocPtr document = xmlReadFile(file.filePath().toUtf8().constData(), nullptr,
                                             XML_PARSE_NOENT | XML_PARSE_NONET);
            ASSERT_NE(document, nullptr) << file.filePath().toStdString();
            // The root element's name picks both the expected DTD name and the shipped DTD file.
            const std::string root =
                reinterpret_cast<const char*>(xmlDocGetRootElement(document)->name);
            // The internal subset holds the DOCTYPE, whose SystemID must end with XML/<root>.dtd.
            const xmlDtdPtr named = xmlGetIntSubset(document);
            ASSERT_NE(named, nullptr) << file.filePath().toStdString();
            EXPECT_TRUE(QString::fromUtf8(reinterpret_cast<const char*>(named->SystemID))
                            .endsWith(QStringLiteral("XML/%1.dtd").arg(root.c_str())))
                << named->SystemID;
            const QString shipped =
                testsupport::programDir() + '/' + QString::fromStdString(root) + ".dtd";
            // The document is freed before validating, which reads the file again against the
            // shipped DTD.
            xmlFreeDoc(document);
            EXPECT_TRUE(testsupport::isValidXml(file.filePath(), shipped))
                << file.filePath().toStdString();
        }
    }

    testsupport::TempFolder folder_;
    std::ostringstream errors_;
};

// Each entry lists a window kind with its parameters and some files it must write; each window is
// dumped in both languages.
TEST_F(PlayerWindowsTest, EveryPageOfEachWindowIsWrittenInEnglishAndGreek) {
    struct Window {
        QStringList arguments;
        QStringList files;
    };
    const Window windows[] = {
        {{"8", "--param", "1", "--param", "1"},
         {"8-1.html", "8-1.png", "8-1.txt", "8-1.xml", "8-6.html", "8-6.png", "8-6.txt",
          "8-6.xml"}},
        {{"34", "--param", "6", "--param", "2"}, {"8-6.png", "8-6.txt", "8-6.xml"}},
        {{"9", "--param", "1", "--param", "3"},
         {"9-1.html", "9-1.png", "9-1.xml", "9-2.png", "9-2.xml", "9-3.html", "9-3.png"}},
        {{"22", "--param", "1", "--param", "1"}, {"22-1.html", "22-1.png", "22-1.txt", "22-1.xml"}},
        {{"10", "--param", "2", "--param", "7"},
         {"10-1.html", "10-1.png", "10-1.txt", "10-1.xml", "10-2.html", "10-2.png", "10-2.txt",
          "10-2.xml"}},
        {{"15", "--param", "0"}, {"15-1.html", "15-1.png", "15-1.txt", "15-1.xml"}},
        {{"7", "--param", "2"}, {"7-1.html", "7-1.png", "7-1.txt", "7-1.xml"}},
        {{"14", "--param", "3"}, {"14-1.html", "14-1.png", "14-1.txt", "14-1.xml"}},
        {{"21", "--param", "4"},
         {"21-1.html", "21-1.png", "21-1.txt", "21-1.xml", "21-2.html", "21-2.png", "21-2.txt",
          "21-2.xml"}},
        {{"6", "--param", "3", "--param", "2"},
         {"6-1.html", "6-1.png", "6-1.txt", "6-1.xml", "6-3.html", "6-3.png", "6-3.txt",
          "6-3.xml"}},
        {{"12", "--param", "2", "--param", "0"},
         {"12-1.html", "12-1.png", "12-1.txt", "12-1.xml", "12-2.html", "12-2.png", "12-2.txt",
          "12-2.xml"}},
        {{"5", "--param", "10", "--param", "4", "--param", "2"},
         {"5-1.html", "5-1.png", "5-1.txt", "5-1.xml", "5-4.html", "5-4.png", "5-4.txt",
          "5-4.xml"}},
        {{"13", "--param", "2", "--param", "1"},
         {"13-1.html", "13-1.png", "13-1.txt", "13-1.xml", "13-2.html", "13-2.png", "13-2.txt",
          "13-2.xml"}},
        {{"11", "--param", "1", "--param", "2"}, {"11-1.html", "11-1.png"}},
        {{"23", "--param", "4", "--param", "9"}, {"23-1.html", "23-1.png"}},
    };
    for (const char* language : {"brezolen", "brezolgr"})
        for (const Window& window : windows) {
            // The folder name joins the arguments and the language, so no two runs share a folder.
            const QString out = folder_.filePath(window.arguments.join('_') + language);
            ASSERT_EQ(Run(window.arguments + QStringList{"--language", language}, out),
                      windowdump::Made)
                << errors_.str();
            const QStringList written = QDir(out).entryList(QDir::Files);
            for (const QString& file : window.files) {
                EXPECT_TRUE(written.contains(file)) << file.toStdString() << " " << language;
                if (file.endsWith(QLatin1String(".png"))) {
                    // A height over 40 pixels tells a drawn page from an empty image.
                    EXPECT_GT(QImage(QDir(out).filePath(file)).height(), 40) << file.toStdString();
                }
            }
            ExpectValidDocuments(out);
            // Checked in every window's folder, these two hold for every kind, not only kind 9.
            EXPECT_FALSE(written.contains("9-3.xml")) << "page 3 has no XML";
            EXPECT_FALSE(written.contains("9-1.txt")) << "the window has no text output";
        }

    // The rest of the test reads English output only; windows[0] is kind 8.
    const QString english = folder_.filePath(windows[0].arguments.join('_') + "brezolen");
    const QByteArray scorers = Read(english, "8-1.txt");
    EXPECT_TRUE(scorers.startsWith("Scorers ranking - 2025/26 - Spain"))
        << scorers.left(200).toStdString();
    EXPECT_TRUE(scorers.contains("\n1. Kylian MBAPPE (+1) (Real Madrid)  25\n"));
    EXPECT_TRUE(Read(english, "8-6.txt").contains("\n\nNo scorer.\n"))
        << "minutes per goal only for their type";
    const QString productivity = folder_.filePath(windows[1].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(productivity, "8-6.txt").startsWith("Scorers productivity at home"))
        << Read(productivity, "8-6.txt").left(100).toStdString();
    const QString passes = folder_.filePath(windows[3].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(passes, "22-1.txt").contains("\n\nNo passes.\n"));
    const QString doubles = folder_.filePath(windows[2].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(doubles, "9-2.xml").contains("<tableplayer sort=\"descending\">"));
    // The heading, then the players of the away doubles, in one page.
    const QByteArray page = Read(doubles, "9-1.html");
    EXPECT_TRUE(page.contains(R"(<td class="clsGoalsAmount">Number of players: )"));
    EXPECT_TRUE(page.contains(R"(<tr><td class="clsRank">1.&nbsp;</td><td class="clsPlayers">)"));
    EXPECT_TRUE(page.endsWith("</html>")) << page.right(100).toStdString();

    // Team rankings: a venue out of range shows all games.
    const QString penalties = folder_.filePath(windows[4].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(penalties, "10-2.txt").startsWith("Table of conceded penalties - 2025/26"))
        << Read(penalties, "10-2.txt").left(100).toStdString();
    EXPECT_TRUE(Read(penalties, "10-1.html").contains("clsNumberLine1"));
    const QString crowds = folder_.filePath(windows[5].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(crowds, "15-1.txt").contains("\n 1. Real Madrid        52,197\n"))
        << Read(crowds, "15-1.txt").left(300).toStdString();
    EXPECT_TRUE(Read(crowds, "15-1.xml").contains("<table sort=\"descending\">"));
    const QString substitutions = folder_.filePath(windows[8].arguments.join('_') + "brezolen");
    EXPECT_TRUE(
        Read(substitutions, "21-2.txt").startsWith("Average number of substitutions: table"));
    EXPECT_TRUE(Read(substitutions, "21-2.xml").contains("type=\"real\""));
    // Both pages take the style sheet of page 1.
    EXPECT_TRUE(Read(substitutions, "21-2.html").contains("clsNumberLine1"));
    const QString teamCards = folder_.filePath(windows[9].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(teamCards, "6-3.txt").startsWith("Fair-play table at home - 2025/26"))
        << Read(teamCards, "6-3.txt").left(100).toStdString();
    const QString playerCards = folder_.filePath(windows[10].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(playerCards, "12-2.txt").startsWith("Red cards per player table - 2025/26"))
        << Read(playerCards, "12-2.txt").left(100).toStdString();
    // No ranks: each line opens with its count.
    // Two "Red:" and one "Yellow-Red:" in the season text.
    EXPECT_TRUE(Read(playerCards, "12-2.txt").contains("\n 3 Federico VINAS (Real Oviedo)\n"));
    const QString results = folder_.filePath(windows[11].arguments.join('_') + "brezolen");
    EXPECT_TRUE(
        Read(results, "5-4.txt").startsWith("Goals gap table on 10th matchday at home - 2025/26"))
        << Read(results, "5-4.txt").left(100).toStdString();
    const QString playerMarks = folder_.filePath(windows[12].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(playerMarks, "13-2.txt").startsWith("Mark table for goalkeepers - 2025/26"))
        << Read(playerMarks, "13-2.txt").left(200).toStdString();
    const QString marks = folder_.filePath(windows[6].arguments.join('_') + "brezolen");
    EXPECT_TRUE(Read(marks, "7-1.txt").startsWith("Mark per team table at home - 2025/26"));
}

// Out-of-range parameters still produce a window; all three runs share one folder, so later files
// replace earlier ones.
TEST_F(PlayerWindowsTest, ParametersOutOfRangeOpenTheFirstPageForAllGames) {
    const QString out = folder_.filePath("range");
    ASSERT_EQ(Run({"8", "--param", "99", "--param", "-7", "--page", "1"}, out), windowdump::Made)
        << errors_.str();
    EXPECT_TRUE(Read(out, "8-1.txt").startsWith("Scorers ranking - 2025/26"));
    ASSERT_EQ(Run({"9", "--param", "-1", "--param", "250", "--page", "1"}, out), windowdump::Made);
    // Without --page the run still succeeds.
    ASSERT_EQ(Run({"22", "--param", "5", "--param", "9"}, out), windowdump::Made);
}

// Real Madrid is team 15 and Kylian Mbappé its 10th player in the sample.
TEST_F(PlayerWindowsTest, TheTopScorersPagesInEnglishAndGreek) {
    for (const char* language : {"brezolen", "brezolgr"}) {
        const QString out = Dump(15, 10, language);
        // Pages 1 to 3 must each give a PNG and an HTML file, and page 1 also a text file.
        for (const char* file : {"24-1.png", "24-1.txt", "24-1.html", "24-2.png", "24-2.html",
                                 "24-3.png", "24-3.html"}) {
            ASSERT_TRUE(QFileInfo::exists(QDir(out).filePath(file))) << file << " " << language;
            if (QByteArray(file).endsWith(".png")) {
                EXPECT_GT(QImage(QDir(out).filePath(file)).height(), 100) << file;
            }
        }
        EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath("24-2.txt")))
            << "only the summary has text";
    }
    // Dumps again in English into its own folder to read the text and HTML.
    const QString out = Dump(15, 10, "brezolen");
    const QByteArray summary = Read(out, "24-1.txt");
    EXPECT_TRUE(summary.startsWith("About Kylian MBAPPE (Real Madrid) - 2025/26 - Spain"))
        << summary.left(100).toStdString();
    for (const char* line : {"\nPosition: Forward\n", "\nGoals scored: 25\n", "\nPasses: None\n",
                             "\nMatches played: 31\n"})
        EXPECT_TRUE(summary.contains(line)) << line << summary.toStdString();
    const QByteArray goals = Read(out, "24-3.html");
    EXPECT_TRUE(goals.contains(R"(<td class="clsGoalsTotalTitle">Number of goals: </td>)"));
    EXPECT_TRUE(goals.contains(R"(class="clsGoalsGamesType1")"));
    EXPECT_TRUE(goals.contains(R"(<td class="clsGoalsDistributionPeriod">&nbsp;76 - 90</td>)"));
    // With no goal past minute 90 the goals page shows no extra-time period.
    EXPECT_FALSE(goals.contains("Extra time")) << "no goal past the 90th minute";
    const QByteArray matches = Read(out, "24-2.html");
    EXPECT_TRUE(matches.contains(R"(<td class="clsGamesPlayedValue">&nbsp;31</td>)"));
    EXPECT_TRUE(matches.contains(R"(<td class="clsPlayedTimeFull">&nbsp;90</td>)"));
    EXPECT_TRUE(Read(out, "24-1.html").contains(R"(<td class="clsGoalsScoredMore">&nbsp;25</td>)"));
}

TEST_F(PlayerWindowsTest, ParametersOutOfRangeOpenAWindowWithoutAPlayer) {
    // Team 99 does not exist, so the window opens with an empty name and team and the summary has
    // no goal line.
    const QString out = Dump(99, 1, "brezolen");
    const QByteArray summary = Read(out, "24-1.txt");
    EXPECT_TRUE(summary.startsWith("About  () - 2025/26")) << summary.left(100).toStdString();
    EXPECT_FALSE(summary.contains("Goals scored")) << "a player who never played";
    // A player number the team does not use gives the same empty title.
    EXPECT_TRUE(Read(Dump(15, 41, "brezolen"), "24-1.txt").startsWith("About  ()"));
}

} // namespace
