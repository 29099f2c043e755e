#include "SeasonReader.h"
#include "StartedBlazons.h"
#include "TableWindowFixture.h"
#include "TestPaths.h"

#include "menus/HMIPopupMenu.h"
#include "windows/framework/PagePicture.h"
#include "windows/league/championship/StatistiquesChampionnat.h"
#include "windows/team/StatistiquesEquipe.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace tabletest {
namespace {

class ChampionshipPagesTest : public TableWindowTest {
protected:
    // The window on a page with the percentage and home/away options.
    TStatistiquesChampionnat& Window(TLeagueDataExpanded& league, int page, bool percent = false,
                                     bool homeAway = false) {
        auto& window = static_cast<TStatistiquesChampionnat&>(MakeWindow(
            CreateChampionshipStatisticsWindow, league, {page, percent ? 1 : 0, homeAway ? 1 : 0}));
        window.SetPage(page);
        return window;
    }
    // The page printed to a PDF file as the print command prints; its size.
    qint64 Pdf(TStatistiquesChampionnat& window) {
        const QString file = out_.filePath(QStringLiteral("page%1.pdf").arg(window.Page));
        PrintToPdf(window, file, 600);
        return QFileInfo(file).size();
    }
    QByteArray Html(TStatistiquesChampionnat& window) {
        const QString file = out_.filePath(QStringLiteral("page%1.html").arg(window.Page));
        window.SaveAsHTML(file);
        return testsupport::readFile(file);
    }

    // A league of 12 games with crowds, for the crowd charts.
    std::unique_ptr<TLeagueDataExpanded> CrowdLeague() {
        SmallLeague season;
        season.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
        for (std::size_t n = 0; n < season.games.size(); ++n)
            season.games[n].crowd = 20000 + 1000 * int(n);
        return Open(season);
    }
    // A chart picture all of one colour, named by the settings; its path.
    static constexpr QRgb chartColour = qRgb(201, 17, 143);
    QString SetChartPicture() {
        QImage picture(1000, 1000, QImage::Format_RGB32);
        picture.fill(chartColour);
        const QString chart = out_.filePath(QStringLiteral("chart.bmp"));
        EXPECT_TRUE(picture.save(chart, "BMP"));
        environment_->settings->SetChartFileName(1, chart);
        return chart;
    }
    // The pixels of the drawn page in the chart picture's colour.
    static int ChartPicturePixels(TFenetreMDI& window) {
        const QImage page = DrawPagePicture(window).convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                count += page.pixel(x, y) == chartColour ? 1 : 0;
        return count;
    }
};

// Seasons without a played game or without a goal: every page draws and
// writes, the shares are 0 (or whole) and nothing divides by zero.
TEST_F(ChampionshipPagesTest, EveryPageDrawsAndWritesSeasonsWithoutGamesOrGoals) {
    SmallLeague unplayed;
    unplayed.games = RoundRobin(std::vector<std::pair<int, int>>(12, {-1, -1}));
    SmallLeague goalless;
    goalless.games = RoundRobin(std::vector<std::pair<int, int>>(12, {0, 0}));
    for (const SmallLeague* season : {&unplayed, &goalless}) {
        const bool played = season == &goalless;
        SCOPED_TRACE(played ? "goalless" : "unplayed");
        const auto league = Open(*season);
        ASSERT_TRUE(league);
        for (int page = 1; page <= TStatistiquesChampionnat::ChampionshipPageCount; ++page) {
            auto& window = Window(*league, page, true);
            EXPECT_FALSE(DrawPagePicture(window).isNull()) << page;
            EXPECT_GT(Pdf(window), 1000) << page;
            const QByteArray html = Html(window);
            EXPECT_TRUE(html.contains("</html>")) << page;
            if (page == 4) {
                EXPECT_EQ(html.count("class=\"clsGoals\">0</td>"), 6);
            } else if (page == 5) {
                EXPECT_TRUE(html.contains("No goal scored none during 1st half")) << html.data();
            } else if (page == 6) {
                EXPECT_EQ(html.count("&nbsp;0.00%&nbsp;"), 4) << html.data();
            } else if (page == 12) { // 0-0 in every one of the 12 games played, or none played
                EXPECT_TRUE(html.contains(played ? "&nbsp;100.00&nbsp;" : "&nbsp;0.00&nbsp;"))
                    << html.data();
            }
        }
    }
}

// The background picture is offered only when the chart picture the
// settings name can be read; chosen, the crowd bars of the championship and
// the team windows and the team window's progression bars are cut from that
// picture.
TEST_F(ChampionshipPagesTest, ChosenBackgroundPictureFillsTheCrowdAndProgressionBars) {
    const auto league = CrowdLeague();
    ASSERT_TRUE(league);
    TPrmSoftwareBase& settings = *environment_->settings;
    const QString notAPicture = out_.filePath(QStringLiteral("chart.png"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    settings.SetChartFileName(1, notAPicture);
    EXPECT_FALSE(Window(*league, 7).PopupMenu()->IsEnabled(TFenetreMDI::GraphPictureItem));

    SetChartPicture();
    const auto choosePicture = [&](TFenetreMDI& window) {
        ASSERT_TRUE(window.PopupMenu()->IsEnabled(TFenetreMDI::GraphPictureItem));
        EXPECT_EQ(ChartPicturePixels(window), 0) << "a gradient until the picture is chosen";
        window.PopupMenu()->FindItem(TFenetreMDI::GraphPictureItem)->menuItem->trigger();
        EXPECT_EQ(window.GraphBackground, 2);
        EXPECT_GT(ChartPicturePixels(window), 100);
    };
    // The chart pages of the championship window offer the item: the leading
    // team, crowds per matchday, biggest crowds, popular teams and score
    // frequencies (goals per quarter and per position draw through the same
    // chart, from goal events this league has not).
    for (int page : {3, 7, 8, 9, 12}) {
        SCOPED_TRACE("championship, page " + std::to_string(page));
        choosePicture(Window(*league, page));
    }
    // The team window's crowds and its progressions of points, goals scored
    // and goals conceded.
    for (int page : {4, 6, 25, 26}) {
        SCOPED_TRACE("team, page " + std::to_string(page));
        choosePicture(MakeWindow(CreateTeamStatisticsWindow, *league, {page, 1, 0, 1, 1, 1}));
    }
}

// The chosen picture is read when chosen, not on each paint: the chart keeps
// it when the file is gone, and choosing it again reads the file anew.
TEST_F(ChampionshipPagesTest, TheChosenBackgroundPictureIsReadWhenChosenNotOnEachPaint) {
    const auto league = CrowdLeague();
    ASSERT_TRUE(league);
    const QString chart = SetChartPicture();
    auto& window = Window(*league, 7);
    window.GraphBackgroundClick(TFenetreMDI::GraphPictureItem);
    ASSERT_GT(ChartPicturePixels(window), 100);
    ASSERT_TRUE(QFile::remove(chart));
    EXPECT_GT(ChartPicturePixels(window), 100);
    window.GraphBackgroundClick(TFenetreMDI::GraphPictureItem);
    window.GraphBackgroundClick(TFenetreMDI::GraphPictureItem);
    EXPECT_EQ(window.GraphBackground, 2);
    EXPECT_EQ(ChartPicturePixels(window), 0);
}

// Scores without the venue: 3-1 at home and 1-3 away count together, a pair
// without a game before the last one that occurred keeps its row, a 9-0
// counts among the other results only; the best results of all games, home
// and away wins follow with their games.
TEST_F(ChampionshipPagesTest, ScoreFrequencyCombinesVenuesAndListsTheBestResults) {
    SmallLeague season;
    season.games = RoundRobin({{3, 1},
                               {1, 3},
                               {6, 0},
                               {0, 0},
                               {2, 0},
                               {9, 0},
                               {0, 6},
                               {1, 1},
                               {0, 0},
                               {6, 0},
                               {1, 1},
                               {2, 2}});
    const auto league = Open(season);
    ASSERT_TRUE(league);
    auto& list = Window(*league, 12, true);
    const QByteArray html = Html(list);
    const auto row = [](int k, int l, const char* valueClass, const char* value) {
        return QByteArray("&nbsp;") + QByteArray::number(k) +
               "&nbsp;</td><td class=\"clsGoalMinus\">-</td><td class=\"clsGoalAway\">&nbsp;" +
               QByteArray::number(l) + "&nbsp;</td><td class=\"" + valueClass + "\">&nbsp;" +
               value + "%&nbsp;";
    };
    // 12 games: 3-1 twice (16.67 %), 6-0 three times (25 %), 1-0 never.
    EXPECT_TRUE(html.contains(row(3, 1, "clsGamesNumber", "16.67"))) << html.data();
    EXPECT_TRUE(html.contains(row(6, 0, "clsGamesNumberMax", "25.00"))) << html.data();
    EXPECT_TRUE(html.contains(row(1, 0, "clsGamesNumberMin", "0.00"))) << html.data();
    EXPECT_FALSE(html.contains(row(6, 1, "clsGamesNumberMin", "0.00"))) << html.data();
    EXPECT_TRUE(html.contains("Best results: </td><td class=\"clsHighestFixtureTitleGoalHome\">"
                              "&nbsp;9&nbsp;"));
    EXPECT_TRUE(html.contains("&nbsp;3rd matchday:&nbsp;</td><td class=\"clsHighestFixtureGame\">"
                              "&nbsp;Team 2 - Team 3&nbsp;"))
        << html.data();
    EXPECT_TRUE(html.contains("Away: </td><td class=\"clsHighestFixtureTitleGoalHome\">&nbsp;6"));
    EXPECT_TRUE(html.contains("&nbsp;4th matchday:&nbsp;</td><td class=\"clsHighestFixtureGame\">"
                              "&nbsp;Team 1 - Team 2&nbsp;"));

    auto& grid = Window(*league, 12, false, true);
    const QByteArray gridHtml = Html(grid);
    EXPECT_TRUE(gridHtml.contains("&nbsp;Other results: 1</td>")) << gridHtml.data();
    // Home wins seen once: 3-1 and 2-0; away wins: 1-3 and 0-6.
    EXPECT_EQ(gridHtml.count("<td class=\"clsGamesNumberWin\">&nbsp;1&nbsp;"), 2);
    EXPECT_EQ(gridHtml.count("<td class=\"clsGamesNumberLoss\">&nbsp;1&nbsp;"), 2);
    EXPECT_FALSE(DrawPagePicture(grid).isNull());
}

// Scores of counted games, dates of games to play, a forfeit in red (its
// score in the text without a mark), an excluded team neither row nor
// column.
TEST_F(ChampionshipPagesTest, CrossTableShowsScoresDatesAndForfeits) {
    SmallLeague season;
    std::vector<std::pair<int, int>> scores{{2, 0}, {3, 1}, {2, 0}, {3, 1}};
    scores.resize(12, {-1, -1});
    season.games = RoundRobin(scores);
    season.withdrawals = {{4, 254}};
    season.games[2].forfeited = true; // 1-3
    season.games[2].date = QDate(2020, 3, 7);
    season.games[6].date = QDate(2020, 3, 7); // 2-1, to play
    const auto league = Open(season);
    ASSERT_TRUE(league);
    auto& window = Window(*league, 13);
    ASSERT_TRUE(window.CanSaveAsText());
    // Rows and columns follow the table's order.
    const std::map<std::pair<int, int>, QString> cells{{{1, 2}, "2-0"},   {{1, 3}, "2-0"},
                                                       {{2, 1}, "07/03"}, {{2, 3}, "03/01"},
                                                       {{3, 1}, "05/01"}, {{3, 2}, "06/01"}};
    std::vector<int> order;
    for (int position = 1; position <= 4; ++position)
        if (window.TeamOrder[std::size_t(position)] != 4)
            order.push_back(window.TeamOrder[std::size_t(position)]);
    QStringList expected;
    for (const int home : order) {
        QString line = QStringLiteral("Team %1 ").arg(home);
        for (const int away : order)
            line += home == away ? QStringLiteral(" --") : " " + cells.at({home, away});
        expected << line;
    }
    const QStringList lines = Text(window).filter(QStringLiteral("Team "));
    EXPECT_EQ(lines, expected);
    const QByteArray html = Html(window);
    EXPECT_EQ(html.count("class=\"clsWithdrawal\">&nbsp;2-0&nbsp;"), 1) << html.data();
    EXPECT_TRUE(html.contains("In red: match won by withdrawal"));
    EXPECT_EQ(html.count("class=\"clsFixtureNoGame\""), 3);
    EXPECT_FALSE(html.contains("Team 4"));
    EXPECT_FALSE(DrawPagePicture(window).isNull());
    EXPECT_GT(Pdf(window), 1000);
}

// The window loads the league's blazons, and the positions page draws them
// beside the names.
TEST_F(ChampionshipPagesTest, PositionsPageShowsTheTeamsBlazons) {
    SmallLeague season;
    season.games = RoundRobin(std::vector<std::pair<int, int>>(12, {1, 0}));
    const auto league = Open(season);
    ASSERT_TRUE(league);
    const leaguedialogstest::StartedBlazons blazons;
    ASSERT_TRUE(blazons.IsValid());
    const QRgb colour = qRgb(13, 177, 59);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(colour);
    const QString bitmap = out_.filePath(QStringLiteral("blazon.bmp"));
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    std::string file;
    league->GetDataFileName(file);
    blazons.Give(file, 2, bitmap);
    blazons_ = &blazons;
    auto& window = Window(*league, 14);
    blazons_ = nullptr;
    ASSERT_EQ(window.Page, 14);
    EXPECT_TRUE(window.HasBlazons(false));
    const QImage page = DrawPagePicture(window).convertToFormat(QImage::Format_RGB32);
    int blazonPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            blazonPixels += page.pixel(x, y) == colour ? 1 : 0;
    EXPECT_GT(blazonPixels, 20);
}

// After a single matchday the pages of a progression cannot be chosen and a
// start page naming one opens the general page; the positions page still
// opens when it is the start page.
TEST_F(ChampionshipPagesTest, AfterOneMatchdayOnlyThePositionsPageOpensFromTheStartPage) {
    SmallLeague season;
    season.games = RoundRobin(std::vector<std::pair<int, int>>(12, {2, 1}));
    season.lastPlayed = 1;
    const auto league = Open(season);
    ASSERT_TRUE(league);
    ASSERT_EQ(league->GetLastDay(), 1);
    for (int page : {3, 4, 11})
        EXPECT_EQ(static_cast<TStatistiquesChampionnat&>(
                      MakeWindow(CreateChampionshipStatisticsWindow, *league, {page}))
                      .Page,
                  2)
            << page;
    auto& positions = static_cast<TStatistiquesChampionnat&>(
        MakeWindow(CreateChampionshipStatisticsWindow, *league, {14}));
    EXPECT_EQ(positions.Page, 14);
    EXPECT_FALSE(positions.PopupMenu()->IsEnabled(103));
}

// The general page names the matchdays with the most and the fewest goals
// only with real counts: neither before a second played matchday, the
// fewest only once a matchday is complete, never the start values of the
// computation.
TEST_F(ChampionshipPagesTest, GoalDayLinesShowOnlyRealCounts) {
    const QString highest = QStringLiteral("Highest number of goals scored:");
    const QString lowest = QStringLiteral("Lowest number of goals scored:");
    // The page as drawn, then as written in HTML.
    const auto outputs = [&](TLeagueDataExpanded& league) {
        auto& window = Window(league, 2);
        return PageText(window) + QString::fromUtf8(Html(window));
    };
    // The line of the caption with the count, drawn and written.
    const auto showsCount = [](const QString& page, const QString& caption, int count) {
        const QString number = QString::number(count);
        return page.contains(QRegularExpression(QRegularExpression::escape(caption) + " +" +
                                                number + " \\(")) &&
               page.contains(caption +
                             "&nbsp;</td><td class=\"clsHighestLowestGoalsNumber\">&nbsp;" +
                             number + "&nbsp;");
    };
    const auto showsNone = [](const QString& page, const QStringList& texts) {
        for (const QString& text : texts)
            EXPECT_FALSE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
    };

    // The sample's coming season: no result yet.
    const auto coming = OpenFile(testsupport::programDir() + "/sample/es-2026-27.chp");
    ASSERT_EQ(coming->GetLastDay(), 0);
    const QString none = outputs(*coming);
    EXPECT_TRUE(none.contains(QStringLiteral("goals scored, for an average")))
        << none.toStdString();
    showsNone(none, {highest, lowest, QStringLiteral("32767")});

    // Two matchdays played, each with a game postponed: 3 goals, then 2.
    SmallLeague postponed;
    postponed.games = RoundRobin({{2, 1},
                                  {-1, -1},
                                  {1, 1},
                                  {-1, -1},
                                  {-1, -1},
                                  {-1, -1},
                                  {-1, -1},
                                  {-1, -1},
                                  {-1, -1},
                                  {-1, -1},
                                  {-1, -1},
                                  {-1, -1}});
    postponed.lastPlayed = 2;
    const auto incomplete = Open(postponed);
    ASSERT_EQ(incomplete->GetLastDay(), 2);
    const QString unfinished = outputs(*incomplete);
    EXPECT_TRUE(showsCount(unfinished, highest, 3)) << unfinished.toStdString();
    showsNone(unfinished, {lowest, QStringLiteral("32767")});

    // A finished season: the fewest goals of a matchday counted from its text.
    TSeasonReader reader;
    const auto text =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(text);
    std::map<int, int> goals;
    for (const TSeasonGame& game : text->games)
        goals[game.matchday] += game.homeGoals + game.awayGoals;
    const auto [fewest, most] =
        std::minmax_element(goals.begin(), goals.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto season = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(season);
    const QString both = outputs(*season);
    EXPECT_TRUE(showsCount(both, highest, most->second)) << both.toStdString();
    EXPECT_TRUE(showsCount(both, lowest, fewest->second)) << both.toStdString();
}

// A finished season's outcome names a zone of one team in the singular. In
// a first division a relegated team that withdrew keeps its row on screen
// and is left out in HTML; a second division names its promoted team.
TEST_F(ChampionshipPagesTest, OutcomeNamesZonesOfOneTeamAndAWithdrawnRelegatedTeam) {
    SmallLeague first;
    first.games = RoundRobin({{3, 0},
                              {2, 0},
                              {3, 0},
                              {1, 0},
                              {2, 0},
                              {2, 1},
                              {0, 2},
                              {0, 3},
                              {0, 1},
                              {1, 2},
                              {0, 2},
                              {1, 2}});
    first.withdrawals = {{4, 3, 0, 6, 6}};
    first.zones = {{1, 1}, {2, 1}, {3, 1}, {5, 1}};
    const auto league = Open(first);
    ASSERT_TRUE(league);
    auto& outcome = Window(*league, 1);
    ASSERT_EQ(outcome.Page, 1);
    ASSERT_EQ(outcome.Stats().FinalOrder.back(), 4);
    const QByteArray html = Html(outcome);
    for (const char* caption : {"C1 qualified:", "C3 qualified:", "Intertoto qualified:"})
        EXPECT_TRUE(html.contains(QByteArray("&nbsp;") + caption + "&nbsp;</td>")) << caption;
    EXPECT_FALSE(html.contains("Moving down:")) << html.data();
    const QString page = PageText(outcome);
    EXPECT_TRUE(page.contains(QStringLiteral("Moving down:"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Team 4"))) << page.toStdString();

    SmallLeague second = first;
    second.withdrawals.clear();
    second.secondDivision = true;
    second.zones = {{4, 1}, {5, 1}};
    const auto lower = Open(second);
    ASSERT_TRUE(lower);
    const QByteArray lowerHtml = Html(Window(*lower, 1));
    EXPECT_TRUE(lowerHtml.contains("&nbsp;Promoted:&nbsp;</td>")) << lowerHtml.data();
    EXPECT_TRUE(lowerHtml.contains("&nbsp;Moving down:&nbsp;</td>")) << lowerHtml.data();
}

} // namespace
} // namespace tabletest
