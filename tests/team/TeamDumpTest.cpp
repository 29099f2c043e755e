/*
 * Runs windowdump over the sample league as the program would, with window kind 17, six
 * parameters, one page, a language and an output folder. It then checks the written picture, text
 * and HTML files. Each dump goes to its own folder under the temporary folder, named from team,
 * page and language, so later checks can read an earlier dump back by that name. SetUp points the
 * program folder at the build's directory, and TearDown clears it again.
 */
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

// The window made by the program's factory over the build's sample league of
// the 2015/16 Spanish season (team 3 Barcelona, champion; team 7 Levante
// UD, last), as windowdump writes it.
class TeamDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
    }
    void TearDown() override { platform::setProgramFolder(QString()); }
    QString Dump(int team, int page, const char* language) {
        const QString out =
            folder_.filePath(QStringLiteral("%1-%2-%3").arg(team).arg(page).arg(language));
        std::ostringstream errors;
        // Window kind 17 comes after the league file; the six parameters are the page, 1, 0, 1, 1
        // and the team, and the page is also passed to --page.
        const QStringList arguments{testsupport::programDir() + "/sample/es-2015-16.chp",
                                    "17",
                                    "--param",
                                    QString::number(page),
                                    "--param",
                                    "1",
                                    "--param",
                                    "0",
                                    "--param",
                                    "1",
                                    "--param",
                                    "1",
                                    "--param",
                                    QString::number(team),
                                    "--page",
                                    QString::number(page),
                                    "--language",
                                    language,
                                    "--out",
                                    out};
        // A run that does not return Made fails the test and shows what the tool wrote to errors.
        EXPECT_EQ(windowdump::Run(arguments, CWindowKinds::Program(), errors), windowdump::Made)
            << errors.str();
        return out;
    }
    static QByteArray Read(const QString& out, const QString& file) {
        return testsupport::readFile(QDir(out).filePath(file));
    }

    testsupport::TempFolder folder_;
};

TEST_F(TeamDumpTest, BothPagesAreWrittenAsPictureTextAndHtmlInEnglishAndGreek) {
    // Two languages, two teams and two pages make eight dumps, each checked for its three files.
    for (const char* language : {"brezolen", "brezolgr"})
        for (int team : {3, 7})
            for (int page : {1, 2}) {
                const QString out = Dump(team, page, language);
                const QString base = QStringLiteral("17-%1").arg(page);
                for (const char* extension : {".png", ".txt", ".html"})
                    EXPECT_TRUE(QFile::exists(QDir(out).filePath(base + extension)))
                        << base.toStdString() << extension << " " << language;
                // The picture must be taller than 150 pixels, so an almost empty page fails.
                EXPECT_GT(QImage(QDir(out).filePath(base + ".png")).height(), 150);
            }

    // "3-1-brezolen" is the folder Dump named for team 3, page 1 in English, so this reads the
    // first loop's output without dumping again.
    const QByteArray champion = Read(folder_.filePath("3-1-brezolen"), "17-1.txt");
    EXPECT_TRUE(champion.startsWith("General information on Barcelona - 2015/16 - Spain"))
        << champion.left(100).toStdString();
    EXPECT_TRUE(champion.contains("\n - League table 1\n")) << champion.toStdString();
    EXPECT_TRUE(champion.contains("\nNumber of wins 29\nNumber of draws  4\n"))
        << champion.toStdString();
    const QByteArray championHtml = Read(folder_.filePath("3-1-brezolen"), "17-1.html");
    EXPECT_TRUE(championHtml.contains("clsTablePlaceValue\">&nbsp;1st&nbsp;"));

    const QByteArray last = Read(folder_.filePath("7-2-brezolen"), "17-2.txt");
    EXPECT_TRUE(last.contains("\n38th matchday 05/15 Rayo Vallecano      (19) Levante UD"))
        << last.toStdString();
    EXPECT_TRUE(
        last.contains("\nBest win: 3 - 0 (Sporting Gij\xC3\xB3n (12th), Getafe CF (25th)).\n"))
        << last.toStdString();
    EXPECT_TRUE(last.contains("\nWorst loss: 5 - 1 (Granada CF (34th)).\n"));

    // The champion's picture: the cup and the star beside its place.
    const QImage picture(QDir(folder_.filePath("3-1-brezolen")).filePath("17-1.png"));
    const QImage plain(QDir(folder_.filePath("7-1-brezolen")).filePath("17-1.png"));
    // The champion's page is compared with the same page of team 7 in the same language, so only
    // the cup's extra lines can make it taller.
    EXPECT_GT(picture.height(), plain.height()) << "the cup's three lines";
}

// In HTML the best win and the worst loss give the score of their first game
// in one cell and the games in the next; the general page's places take the
// gender of "matchday" ("1\xC3\xA8re" in French where the painted page has
// "1er").
TEST_F(TeamDumpTest, HtmlCellsOfTheBestWinAndGenderOfThePlaces) {
    // Dump returns the folder it wrote, so the HTML is read straight from the new dump.
    const QByteArray last = Read(Dump(7, 2, "brezolen"), "17-2.html");
    EXPECT_TRUE(last.contains("<td class=\"clsHighestWinFixture\">&nbsp;3 - 0&nbsp;</td>"
                              "<td class=\"clsHighestWinDay\">&nbsp; (Sporting Gij"))
        << last.toStdString();
    EXPECT_TRUE(last.contains("<td class=\"clsHighestLossFixture\">&nbsp;5 - 1&nbsp;</td>"
                              "<td class=\"clsHighestLossDay\">&nbsp; (Granada CF (34th)).&nbsp;"
                              "</td></tr>"));

    const QByteArray champion = Read(Dump(3, 1, "brezolfr"), "17-1.html");
    // Exactly two cells must carry the feminine ordinal, not one and not three.
    EXPECT_EQ(champion.count("clsTablePlaceValue\">&nbsp;1&egrave;re&nbsp;"), 2)
        << champion.toStdString();
    // The second place takes the same gendered ending in its own form.
    EXPECT_TRUE(champion.contains("clsTablePlaceValue\">&nbsp;2&egrave;me&nbsp;"));
}

} // namespace
