/*
 * Tests the form statistics window, built through the fixture's MakeWindow with
 * CreateFormStatWindow and a list of values whose first one picks the mode. In these tests, 1 is
 * one team's sheet, 2 a game of the next matchday, 3 the day forecast, 4 a game also shown as mode
 * 2, and 5 the check of past forecasts. Most tests open HalfSeason, a four-team double round robin
 * played up to matchday 4. They then read the window's title, its sheet entries, its page text or
 * its saved HTML. Html writes the page into its own subfolder, so two saves can be compared byte
 * for byte and the bar pictures land beside their page.
 */
#include "windows/form/FormStatForm.h"
#include "menus/HMIPopupMenu.h"
#include "TableWindowFixture.h"
#include "TestPaths.h"
#include "windows/form/FormSheetHtml.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>

namespace tabletest {
namespace {

using Score = std::pair<int, int>;

class FormStatFormTest : public TableWindowTest {
protected:
    // Casts the fixture's generic window to the form window so the tests can reach Sheet, Mode,
    // Selection and the popup.
    TFormStatForm& Window(TLeagueDataExpanded& league, std::initializer_list<int> values) {
        return static_cast<TFormStatForm&>(MakeWindow(CreateFormStatWindow, league, values));
    }
    QByteArray Html(TFenetreMDI& window, const QString& folder) {
        // SaveAsHTML writes the page and its bar pictures into this subfolder, so the folder must
        // exist before the save.
        QDir().mkpath(out_.filePath(folder));
        const QString page = out_.filePath(folder + QStringLiteral("/week.htm"));
        window.SaveAsHTML(page);
        QFile file(page);
        // EXPECT rather than ASSERT: a page that cannot be opened reads as empty bytes, and the
        // caller's comparison then fails too.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        return file.readAll();
    }
};

// Matchdays 1-4 played (1-2 2:0, 3-4 1:1; 1-3 1:0, 2-4 0:2; 1-4 0:0, 2-3 3:1;
// 2-1 1:1, 4-3 2:0), matchdays 5 and 6 to come: 3-1, 4-2; 4-1, 3-2. The
// table: team 4 and team 1 with 8 points (goal differences +4 and +3),
// team 2 with 4, team 3 with 1.
SmallLeague HalfSeason() {
    // Eight scores fill matchdays 1 to 4, two games each; resizing to 12 covers all six matchdays
    // of four teams, with {-1, -1} marking a game not yet played.
    std::vector<Score> scores{{2, 0}, {1, 1}, {1, 0}, {0, 2}, {0, 0}, {3, 1}, {1, 1}, {2, 0}};
    scores.resize(12, {-1, -1});
    SmallLeague league;
    league.games = RoundRobin(scores);
    // Marks matchday 4 as the last one played, so matchday 5 is the one the forecasts look at.
    league.lastPlayed = 4;
    return league;
}

TEST_F(FormStatFormTest, ModeFourOfTheNextGameIsModeTwo) {
    auto league = Open(HalfSeason());
    // Matchday 5, game 2: team 4 receives team 2, both have played at their venue.
    TFormStatForm& two = Window(*league, {2, 2});
    // The mode-2 title and page are kept as the reference that the mode-4 window must match
    // exactly.
    const QString title = two.Titre_Fenetre();
    const QByteArray page = Html(two, QStringLiteral("two"));
    EXPECT_TRUE(title.startsWith(QStringLiteral("Team 4-Team 2 form - "))) << title.toStdString();
    EXPECT_TRUE(two.Sheet().Entries()[0].forecast);
    // Mode 4 with the game number last ({4, 4, 2}) is expected to come out as mode 2 for game 2,
    // with the same title and a byte-identical page.
    TFormStatForm& four = Window(*league, {4, 4, 2});
    EXPECT_EQ(four.Mode(), 2);
    EXPECT_EQ(four.Titre_Fenetre(), title);
    EXPECT_EQ(Html(four, QStringLiteral("four")), page);
    // Help topic 2066 belongs to the two-team sheet; the one-team sheet below uses 2065.
    EXPECT_EQ(four.HelpTopic, 2066u);
}

TEST_F(FormStatFormTest, DayForecastTitlesTheNextMatchdayAndSaysNoBetWithoutForecast) {
    auto league = Open(HalfSeason());
    // Mode 3 alone forecasts a whole matchday: with matchday 4 last played, it is the 5th, whose
    // two games (3-1, 4-2) give two entries each, four in all.
    TFormStatForm& window = Window(*league, {3});
    EXPECT_TRUE(window.Titre_Fenetre().startsWith(QStringLiteral("5th day forecast")))
        << window.Titre_Fenetre().toStdString();
    EXPECT_EQ(window.Sheet().Entries().size(), 4u);
    const QString text = PageText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Team 4 - Team 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Win"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("No bet.")));

    // Nothing played and lastPlayed 0 leave no forecast to offer, so the same mode-3 page shows
    // "No bet." in place of the games.
    SmallLeague fresh;
    fresh.games = RoundRobin(std::vector<Score>(12, {-1, -1}));
    fresh.lastPlayed = 0;
    auto unplayed = Open(fresh);
    TFormStatForm& none = Window(*unplayed, {3});
    EXPECT_TRUE(PageText(none).contains(QStringLiteral("No bet.")));
}

TEST_F(FormStatFormTest, AfterTheLastMatchdayModesTwoAndThreeSayTheSeasonIsFinished) {
    SmallLeague finished;
    // All twelve games played (1:0 each), so no matchday is left to forecast.
    finished.games = RoundRobin(std::vector<Score>(12, {1, 0}));
    auto league = Open(finished);
    for (int mode : {2, 3}) {
        // The second value picks game or team 1, which must not appear on a finished season's
        // page.
        TFormStatForm& window = Window(*league, {mode, 1});
        EXPECT_TRUE(window.Titre_Fenetre().startsWith(QStringLiteral("Season finished - ")))
            << window.Titre_Fenetre().toStdString();
        EXPECT_TRUE(PageText(window).contains(QStringLiteral("Season finished")));
        EXPECT_FALSE(PageText(window).contains(QStringLiteral("Team 1")));
    }
}

TEST_F(FormStatFormTest, OneTeamSheetShowsItsTableLastAndNextGames) {
    auto league = Open(HalfSeason());
    // Team 2's sheet: third with 4 points after four games, with two games to come, away at team 4
    // on matchday 5 and away at team 3 on matchday 6.
    TFormStatForm& window = Window(*league, {1, 2});
    EXPECT_TRUE(window.Titre_Fenetre().startsWith(QStringLiteral("Team 2 form - ")));
    EXPECT_EQ(window.HelpTopic, 2065u);
    const QString text = PageText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("4 last fixtures"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2 next games"))) << text.toStdString();
    // The next games name the opponents' places, never the sheet's team's own.
    EXPECT_TRUE(text.contains(QStringLiteral("(1)")));
    EXPECT_TRUE(text.contains(QStringLiteral("(4)")));
    EXPECT_FALSE(text.contains(QStringLiteral("(3)"))) << text.toStdString();
}

TEST_F(FormStatFormTest, CheckPopupListsTheTeamsAndTheTeamViewAveragesItsPredictions) {
    auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(league);
    TFormStatForm& window = Window(*league, {5});
    // A full stored season gives the check mode a long sheet of entries, and the popup has one
    // item per team.
    EXPECT_EQ(window.Sheet().Entries().size(), 760u);
    EXPECT_EQ(window.Selection(), TFormStatForm::LeagueItem);
    THMIPopupMenu& popup = *window.PopupMenu();
    EXPECT_EQ(popup.Count(), 22); // "League", a separator, twenty teams
    EXPECT_TRUE(popup.IsChecked(TFormStatForm::LeagueItem));
    EXPECT_TRUE(PageText(window).contains(QStringLiteral("Percentage per day:")));

    // The expected average is worked out from the raw checks: for the team, each check adds 1 to
    // checks and its value to right, so with 20 right out of 38 the page should read "Percentage
    // per day: 52.63".
    const int team = 1;
    ASSERT_TRUE(popup.IsEnabled(TFormStatForm::LeagueItem + team));
    int checks = 0;
    int right = 0;
    for (const TStatFormCheck& check : window.Sheet().Predictions().TeamChecks())
        if (check.team == team) {
            ++checks;
            right += check.value;
        }
    // Picking a team in the popup moves the check mark off "League" and onto the team, and the
    // page then shows that team's own average.
    popup.FindItem(TFormStatForm::LeagueItem + team)->menuItem->trigger();
    EXPECT_EQ(window.Selection(), TFormStatForm::LeagueItem + team);
    EXPECT_FALSE(popup.IsChecked(TFormStatForm::LeagueItem));
    const QString average =
        QStringLiteral("Percentage per day: %1").arg(100.0 * right / checks, 0, 'f', 2);
    EXPECT_TRUE(PageText(window).contains(average)) << average.toStdString();
    // Triggering the same team again keeps it checked rather than toggling back to the league.
    popup.FindItem(TFormStatForm::LeagueItem + team)->menuItem->trigger();
    EXPECT_TRUE(popup.IsChecked(TFormStatForm::LeagueItem + team));
}

TEST_F(FormStatFormTest, CheckWithoutPlayedMatchdaySaysNoBet) {
    SmallLeague fresh;
    fresh.games = RoundRobin(std::vector<Score>(12, {-1, -1}));
    fresh.lastPlayed = 0;
    auto league = Open(fresh);
    TFormStatForm& window = Window(*league, {5});
    // With no played matchday there is nothing to check: no popup, no entries, and the page says
    // "No bet."
    EXPECT_EQ(window.PopupMenu(), nullptr);
    EXPECT_TRUE(window.Sheet().Entries().empty());
    EXPECT_TRUE(PageText(window).contains(QStringLiteral("No bet.")));
}

// The two-team sheet of 4-2 with two earlier seasons in the catalogue, its
// HTML page against a file reviewed by hand: the classes of every block and
// the names of the forecast bars' pictures.
using FormStatFormGoldenTest = FormStatFormTest;

TEST_F(FormStatFormGoldenTest, TwoTeamSheetHtmlWithMeetingsAndForecastBars) {
    // 4-2 on matchday 5: 2-2 in 2017/18, 1-0 in 2018/19.
    std::vector<Score> older(10, {0, 0});
    older[9] = {2, 2};
    std::vector<Score> last(10, {0, 0});
    last[9] = {1, 0};
    SmallLeague olderSeason;
    olderSeason.games = RoundRobin(older);
    SmallLeague lastSeason;
    lastSeason.games = RoundRobin(last);
    // Catalogue seasons 2017 and 2018 stand before the opened season, giving 4-2 its two earlier
    // meetings.
    AddSeason(olderSeason, 2017);
    AddSeason(lastSeason, 2018);
    auto league = Open(HalfSeason());
    TFormStatForm& window = Window(*league, {2, 2});
    const TStatFormTeam& home = window.Sheet().Entries()[0];
    ASSERT_EQ(home.previousMeetings.size(), 2u);
    ASSERT_TRUE(home.forecast);
    const QByteArray page = Html(window, QStringLiteral("golden"));
    QFile expected(testsupport::fixturePath(QStringLiteral("form/formsheet-two-teams.html")));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(page, expected.readAll());
    // One picture per bar, each named after the entry, the bar and its value.
    for (int bar = 1; bar <= 3; ++bar) {
        // Bar 1 is the home win, bar 2 the draw and bar 3 the away win, and each picture is named
        // after the truncated value: a home win of 53.7 gives golden/week_2_1_53.png. A bar of 0
        // must leave no picture.
        const double value = bar == 1 ? home.homeWin : bar == 2 ? home.draw : home.AwayWin();
        const QString picture = QStringLiteral("golden/week_2_%1_%2.png").arg(bar).arg(int(value));
        EXPECT_EQ(QFile::exists(out_.filePath(picture)), value > 0) << picture.toStdString();
    }
    // Without the earlier season just before this one, no meeting is gathered.
    Catalogue().ClearCatalogue();
    AddSeason(olderSeason, 2017);
    EXPECT_TRUE(Window(*league, {2, 2}).Sheet().Entries()[0].previousMeetings.empty());
}

TEST(FormSheetHtmlNames, TwoBarsOfOneGameNeverShareAPicture) {
    // The page's suffix is dropped and the game, bar and value are appended, so game 4, bar 1,
    // value 53 of week.htm becomes week_4_1_53.
    EXPECT_EQ(TFormSheetHtml::BarPictureName(QStringLiteral("/d/Sheets/week.htm"), 4, 1, 53),
              QStringLiteral("/d/Sheets/week_4_1_53"));
    // Same game and value, different bar: the bar number alone keeps the two names apart.
    EXPECT_NE(TFormSheetHtml::BarPictureName(QStringLiteral("/d/week.htm"), 4, 1, 50),
              TFormSheetHtml::BarPictureName(QStringLiteral("/d/week.htm"), 4, 2, 50));
    // Percent signs and "%1" in the path come through untouched, so the path is never used as a
    // format string.
    EXPECT_EQ(TFormSheetHtml::BarPictureName(QStringLiteral("/d/%1 %d/w%2%%.htm"), 4, 1, 53),
              QStringLiteral("/d/%1 %d/w%2%%_4_1_53"));
}

// week.htm and week.old.htm in one folder: each page shows its own bars,
// none overwritten by the other page's.
TEST_F(FormStatFormTest, TwoPagesOfOneFolderKeepTheirOwnBarPictures) {
    auto league = Open(HalfSeason());
    TFormStatForm& window = Window(*league, {2, 2});
    const QDir folder(out_.filePath(QStringLiteral("pages")));
    QDir().mkpath(folder.path());
    std::map<QString, QStringList> pictures;
    for (const QString& page : {QStringLiteral("week.htm"), QStringLiteral("week.old.htm")}) {
        // Both pages are saved by the same window into one folder, one after the other.
        window.SaveAsHTML(folder.filePath(page));
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
        for (auto match = source.globalMatch(html); match.hasNext();)
            pictures[page] << match.next().captured(1);
    }
    ASSERT_FALSE(pictures[QStringLiteral("week.htm")].isEmpty());
    for (const auto& [page, names] : pictures) {
        // completeBaseName keeps everything up to the last suffix, so week.old.htm's pictures must
        // start with "week.old_" and week.htm's with "week_".
        const QString stem = QFileInfo(page).completeBaseName() + QLatin1Char('_');
        for (const QString& name : names) {
            EXPECT_TRUE(name.startsWith(stem)) << page.toStdString() << " " << name.toStdString();
            EXPECT_TRUE(folder.exists(name)) << name.toStdString();
        }
    }
    // As many PNG files as links on both pages: no picture is shared between the pages, and none
    // is left over.
    EXPECT_EQ(folder.entryList({QStringLiteral("*.png")}).size(),
              pictures[QStringLiteral("week.htm")].size() +
                  pictures[QStringLiteral("week.old.htm")].size());
}

} // namespace
} // namespace tabletest
