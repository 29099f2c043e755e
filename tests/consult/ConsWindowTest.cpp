/*
 * Checks the consultation window's views against golden exports, the sample season's full event
 * text and small hand-built leagues. Most tests make a window through the fixture's Window, export
 * it as text or HTML, read the file back and compare lines, counts or a cut-out HTML body. One
 * test builds the window by hand, so that it can set the last played matchday before FinishCreate.
 * The scorer-line builder, the crowd chart step and the results view's listing rules are also
 * called directly. Window keeps one window in the fixture's single slot, so a pointer from an
 * earlier call is dangling after the next one.
 */
#include "ConsWindowFixture.h"
#include "IniFile.h"
#include "menus/HMIPopupMenu.h"
#include "NonRegularFiles.h"
#include "shell/factory/WindowKinds.h"
#include "WindowDump.h"
#include "windows/consult/ConsCrowdsView.h"
#include "windows/consult/ConsEventLines.h"
#include "windows/consult/ConsResultsView.h"
#include "windows/framework/PagePicture.h"
#include "windows/framework/WindowChart.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <sstream>

namespace tabletest {
namespace {

TEST_F(ConsWindowTest, PlayedMatchdayExportsAsTheGoldenTextAndHtml) {
    ASSERT_TRUE(league_);
    TCons* window = Window(1, 30);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->CanSaveAsText());
    // The text without its last line, which names the program's version.
    QString text = platform::fromAnsi(Export(false).toStdString());
    text.truncate(text.lastIndexOf(QStringLiteral("Powered by")));
    EXPECT_EQ(text, QString::fromUtf8(Golden("1-30.txt")));
    // The HTML body, from the table to the exempt line.
    const QByteArray html = Export(true);
    const qsizetype begin = html.indexOf("<center>");
    const qsizetype end = html.indexOf("</table></center>");
    ASSERT_GE(begin, 0);
    ASSERT_GT(end, begin);
    // The golden file ends with a line end that the cut body lacks, so one is appended before
    // comparing.
    EXPECT_EQ(html.mid(begin, end - begin) + "\n", Golden("1-30.html"));
    // The pictures beside the page: the ball and the two cards.
    for (int index = 1; index <= 3; ++index)
        EXPECT_TRUE(QFile::exists(out_.filePath(QStringLiteral("results_%1.png").arg(index))))
            << index;
}

TEST_F(ConsWindowTest, FixturesMatchdayListsGamesByDateWithoutScoresAndDisablesViews) {
    auto league = Open(FourTeams());
    ASSERT_TRUE(league);
    // The league file keeps every matchday as played: the window is told
    // that only matchday 1 is, as the factory's set-up would copy it.
    TWindowServices services{*environment_->language, *environment_->settings};
    services.openLeague = [&league] { return league.get(); };
    // The window is built directly, not through Window, so that LastPlayedDay, Page and the
    // matchday are all in place before FinishCreate settles the view.
    window_ = std::make_unique<TCons>(services);
    TCons* window = window_.get();
    window->LastPlayedDay = 1;
    window->Page = 2;
    window->SetMatchday(2);
    window->FinishCreate();
    EXPECT_EQ(window->Page, 1) << "a window asked for view 2 opens on view 1";
    EXPECT_TRUE(window->Titre_Fenetre().startsWith(QStringLiteral("Fixtures on 2nd matchday")))
        << window->Titre_Fenetre().toStdString();
    THMIPopupMenu* popup = window->PopupMenu();
    // Every view item from numbers to goal distribution must be disabled for unplayed fixtures;
    // CardsMenuItem is the one item in that range left unchecked.
    for (int item = TCons::NumbersItem; item <= TCons::GoalDistributionItem; ++item) {
        if (item != TCons::CardsMenuItem) {
            EXPECT_FALSE(popup->IsEnabled(item)) << item;
        }
    }
    EXPECT_TRUE(popup->IsEnabled(TCons::ResultsItem));
    EXPECT_TRUE(popup->IsEnabled(TCons::AnalysisItem));
    EXPECT_FALSE(popup->FindItem(TCons::AnalysisItem + 1)) << "no match sheets of fixtures";
    // Lines does not trim, so the count includes the empty piece after the final line end.
    const QStringList lines = Lines(platform::fromAnsi(Export(false).toStdString()));
    // Title, blank, the two games by date, the frame's blank and "Powered by" line.
    ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
    // FourTeams dates the second matchday's games on 5 and 4 January, with the later one first in
    // the calendar, so the 01/04 game coming first shows that the list follows dates, not calendar
    // order.
    EXPECT_EQ(lines[2], QStringLiteral("01/04 Team 2 - Team 4"));
    EXPECT_EQ(lines[3], QStringLiteral("01/05 Team 1 - Team 3"));
}

TEST_F(ConsWindowTest, AnExcludedTeamsGameIsNotListedAndItsOpponentIsExempt) {
    SmallLeague small = FourTeams();
    // With team 4 withdrawn as set here, its matchday-1 game with Team 3 drops out and only the
    // 1-0 game remains.
    small.withdrawals.push_back({4, 254, 0, 1, 1});
    auto league = Open(small);
    ASSERT_TRUE(league);
    TCons* window = Window(1, 1, league.get());
    ASSERT_TRUE(window);
    const QStringList lines = Lines(platform::fromAnsi(Export(false).toStdString()));
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("01/01 Team 1 - Team 2 1 0")))
        << lines[2].toStdString();
    // A blank line separates the games from the exempt line.
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("Exempt: Team 3 (Team 4 expelled)"));
}

TEST_F(ConsWindowTest, ATeamWithdrawnWithoutScoreHidesItsGameButNotTheDatesOrFixtures) {
    // Six teams; team 3 withdraws without a score from matchday 3, so its
    // game of matchday 1 is not listed. The two games of Sunday are both
    // postponed and listed in reverse: team 3's first, then 5 - 6.
    SmallLeague six;
    six.teams = 6;
    six.matchdays = 3;
    six.lastPlayed = 1;
    const QDate saturday(2026, 3, 7);
    const QDate sunday(2026, 3, 8);
    six.games = {{1, 1, 2, 1, 0, false, saturday},
                 {1, 5, 6, -1, -1, false, sunday},
                 {1, 3, 4, -1, -1, false, sunday},
                 {2, 2, 1, -1, -1, false, sunday.addDays(7)},
                 {2, 4, 3, -1, -1, false, sunday.addDays(7)},
                 {2, 6, 5, -1, -1, false, sunday.addDays(7)},
                 {3, 2, 5, -1, -1, false, sunday.addDays(14)},
                 {3, 4, 6, -1, -1, false, sunday.addDays(14)},
                 {3, 1, 3, -1, -1, false, sunday.addDays(14)}};
    six.withdrawals.push_back({3, 253, 0, 3, 3});
    auto league = Open(six);
    ASSERT_TRUE(league);
    TCons* window = Window(1, 1, league.get());
    ASSERT_TRUE(window);
    TConsResultsView results(*window);
    // Positions follow the display: 1 is the Saturday game, 2 is team 3's Sunday game, which is
    // hidden, and 3 is the 5 - 6 game.
    ASSERT_TRUE(results.IsResultListed(1));
    ASSERT_FALSE(results.IsResultListed(2));
    ASSERT_TRUE(results.IsResultListed(3));
    // On the page 5 - 6 follows the Saturday game: it shows its date. The
    // exports compare with the unlisted game before it.
    EXPECT_EQ(results.DateText(3, true), window->Language().ShortStringDate(8, 3));
    EXPECT_EQ(results.DateText(3, false), QString());
    EXPECT_EQ(results.DateText(1, true), window->Language().ShortStringDate(7, 3));

    // Matchday 2 to come: every fixture is listed (the team has not left
    // yet), so the page writes no exempt line.
    window = Window(1, 2, league.get());
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->Played());
    TConsResultsView fixtures(*window);
    for (int position = 1; position <= 3; ++position)
        EXPECT_TRUE(fixtures.IsFixtureListed(position)) << position;
    EXPECT_EQ(fixtures.ExemptLine(true), QString());

    // Matchday 3, all on one day, listed in reverse: the game of the team
    // that has left comes first and is not listed; the first listed game
    // still opens the day's heading, and the page names the opponent.
    window = Window(1, 3, league.get());
    ASSERT_TRUE(window);
    TConsResultsView later(*window);
    // Reverse listing puts the calendar's last game, 1 - 3, at position 1; this is checked first
    // because the checks below rely on it.
    ASSERT_EQ(window->Data().Team(window->Data().HomeSlot(1)), 1);
    EXPECT_FALSE(later.IsFixtureListed(1));
    EXPECT_FALSE(later.OpensDateGroup(1));
    EXPECT_TRUE(later.OpensDateGroup(2));
    EXPECT_FALSE(later.OpensDateGroup(3));
    EXPECT_EQ(later.ExemptLine(true), QStringLiteral("Exempt: Team 1 (Team 3 withdrawal)"));
}

TEST_F(ConsWindowTest, TheProgramsKindOneIsTheWindowAndWindowDumpWritesItsOutputs) {
    CWindowKinds kinds;
    RegisterWindowKinds(kinds);
    ASSERT_TRUE(kinds.Creator(TCons::Kind));
    std::ostringstream errors;
    const QString league = testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp");
    // The arguments ask for window kind 1 with parameters 1 and 30, the played results view of
    // matchday 30, which is the view the golden text was made from.
    ASSERT_EQ(windowdump::Run({league, "1", "--param", "1", "--param", "30", "--page", "1", "--out",
                               out_.path()},
                              kinds, errors),
              windowdump::Made)
        << errors.str();
    // The dump writes a page picture, the text and HTML exports, and one side picture that goes
    // with the HTML.
    for (const char* file : {"1-1.png", "1-1.txt", "1-1.html", "1-1_1.png"})
        EXPECT_TRUE(QFile::exists(out_.filePath(QLatin1String(file)))) << file;
    QFile text(out_.filePath(QStringLiteral("1-1.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The golden text stops before the "Powered by" line, so a prefix match is enough.
    EXPECT_TRUE(text.readAll().startsWith(Golden("1-30.txt")));
}

TEST_F(ConsWindowTest, ScorerLinesJoinTheRunsOfOneScorer) {
    const TConsEventLines lines(*environment_->language);
    // Each case gives goals as name, minute, added minutes and kind (0 plain, 1 shown "p.k.", 2
    // shown "a.o.t."), then the canvas and HTML lines for the run starting at goal 0, and how many
    // goals that run uses.
    const struct {
        std::vector<TConsGoal> goals;
        const char* canvas;
        const char* html;
        int used;
    } cases[] = {
        {{{"Name", 12, 0, 0}}, "Name (12°)", "Name (12°)", 1},
        {{{"Name", 12, 0, 0}, {"Name", 78, 0, 1}},
         "Name (12°, 78° p.k.)",
         "Name (12°, 78° p.k.)",
         2},
        {{{"Name", 90, 2, 0}}, "Name (90° (+2))", "Name (90° (+2))", 1},
        {{{"Name", 45, 2, 1}, {"Name", 45, 2, 1}},
         "Name (45° (+2) p.k., 45° p.k. (+2))",
         "Name (45° (+2) p.k., 45° (+2) p.k.)",
         2},
        {{{"Own", 30, 0, 2}, {"Other", 40, 0, 0}}, "Own (30° a.o.t.)", "Own (30° a.o.t.)", 1},
        {{}, "", "", 0},
    };
    // A run ends at the first goal by another name, as the Own/Other case shows with 1 used. An
    // empty list gives empty lines and 0 used.
    for (const auto& c : cases) {
        // Starting at -1 shows up a call that leaves the count unset.
        int used = -1;
        EXPECT_EQ(lines.ScorerLine(c.goals, 0, used), QString::fromUtf8(c.canvas));
        EXPECT_EQ(used, c.used) << c.canvas;
        // The HTML call's count is not checked again; only its text is compared.
        EXPECT_EQ(lines.ScorerLineHTML(c.goals, 0, used), QString::fromUtf8(c.html));
    }
}

// The referee's picture the settings name is read as a picture file: a
// device or a FIFO under its name is neither read nor waited on.
TEST_F(ConsWindowTest, ARefereePictureThatIsNotARegularFileIsNotRead) {
    platform::IniFile key = platform::IniFile::settingsKey(QStringLiteral("Brezolant\\Settings"));
    ASSERT_TRUE(key.writeString("Divers", "x", "1")) << "the picture names come from the key";
    // Points both picture names at the path, makes a fresh window and reports whether a referee
    // picture was loaded. The regular BMP must load first, so that a refusal in the non-regular
    // cases means something.
    const auto loaded = [&](const QString& path) {
        for (const char* name : {"Arbitre", "Sifflet"})
            EXPECT_TRUE(key.writeFileName("Images", name, path));
        const TCons* window = Window(1, 1);
        return window && !window->RefereePicture.isNull();
    };
    QImage referee(6, 6, QImage::Format_RGB32);
    referee.fill(Qt::black);
    const QString regular = out_.filePath(QStringLiteral("referee.bmp"));
    ASSERT_TRUE(referee.save(regular, "BMP"));
    EXPECT_TRUE(loaded(regular));
    testsupport::expectEachRefusesNonRegularFiles({{"referee.bmp", loaded}});
}

TEST_F(ConsWindowTest, ParametersOutOfRangeOpenTheLastPlayedMatchday) {
    ASSERT_TRUE(league_);
    const int last = league_->GetLastDay();
    const struct {
        int view;
        int matchday;
        int page;
        int shown;
    } cases[] = {{0, 0, 1, last}, {11, 200, 1, last}, {-3, -1, 1, last}, {9, 10, 9, 10}};
    for (const auto& c : cases) {
        TCons* window = Window(c.view, c.matchday);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->Page, c.page) << c.view;
        EXPECT_EQ(window->Matchday(), c.shown) << c.matchday;
    }
    // The sample season has 38 matchdays, so one past it is out of range.
    EXPECT_EQ(Window(1, 38 + 1)->Matchday(), last);
}

TEST_F(ConsWindowTest, MatchdayTablesAgreeWithTheSeason) {
    ASSERT_TRUE(league_);
    TCons* window = Window(1, 10);
    ASSERT_TRUE(window);
    const TConsData& data = window->Data();
    EXPECT_TRUE(data.HasPlayedGames);
    EXPECT_FALSE(data.FirstLegKnown) << "matchday 10 lies in the first leg";
    // Every slot names a team once; the games follow their dates.
    std::vector<int> seen(21, 0);
    for (int slot = 1; slot <= 20; ++slot)
        ++seen[std::size_t(data.Team(data.DisplayOrder[std::size_t(slot)]))];
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), 20);
    // Along GameOrder the dates must never decrease.
    for (int position = 2; position <= data.GameCount; ++position)
        EXPECT_LE(data.GameDate[std::size_t(data.GameOrder[std::size_t(position - 1)])],
                  data.GameDate[std::size_t(data.GameOrder[std::size_t(position)])]);
    // Goals kept per side add up to the score where the events do.
    int bins = 0;
    // The eight goal bins are indexed from 1, like the distribution view's bins.
    for (int bin = 1; bin <= 8; ++bin)
        bins += data.GoalBins[std::size_t(bin)];
    EXPECT_EQ(bins, data.TotalGoals);
    // Twenty teams make ten games, so every game of matchday 10 must count as exactly one result.
    EXPECT_EQ(data.HomeWins + data.Draws + data.AwayWins, 10);
}

TEST_F(ConsWindowTest, NumbersOfSmallMatchdaysHaveNoDivisionByZero) {
    struct Case {
        std::pair<int, int> first, second;
        const char* goals;
        const char* results;
    };
    // In the last case the home sides score 0 + 2 = 2 of 6 goals, 2 x 100 / 6 = 33.33%, and the
    // away sides 3 + 1 = 4, 66.67%. The 0-0 case checks that no percentage is written when the
    // total is zero.
    const Case cases[] = {
        {{0, 0}, {0, 0}, "No goal scored", "No win at home, 2 draws and no win away."},
        {{1, 0},
         {0, 0},
         "1 goal scored, 1 at home (100.00%) and 0 away (0.00%).",
         "1 win at home, 1 draw and no win away."},
        {{0, 3},
         {2, 1},
         "6 goals scored, 2 at home (33.33%) and 4 away (66.67%).",
         "1 win at home, no draw and 1 win away."},
    };
    for (const Case& c : cases) {
        SmallLeague small = FourTeams();
        std::vector<std::pair<int, int>> scores(12, {-1, -1});
        scores[0] = c.first;
        scores[1] = c.second;
        small.games = RoundRobin(scores);
        auto league = Open(small);
        ASSERT_TRUE(league);
        TCons* window = Window(2, 1, league.get());
        ASSERT_TRUE(window);
        ASSERT_EQ(window->Page, 2);
        const QStringList lines = ViewLines(Export(false));
        // For these leagues only the goals sentence and the results sentence are written.
        ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines[0], QLatin1String(c.goals));
        EXPECT_EQ(lines[1], QLatin1String(c.results));
    }
}

TEST_F(ConsWindowTest, NumbersOfAMatchdayAgreeWithTheSeason) {
    ASSERT_TRUE(league_);
    const auto season = FullSeason();
    ASSERT_TRUE(season);
    // The totals are rebuilt from the season text, not from the window's data, so that the two can
    // be compared.
    int home = 0, away = 0, homeWins = 0, draws = 0, awayWins = 0, penalties = 0;
    for (const TSeasonGame& game : season->season.games) {
        if (game.matchday != 30)
            continue;
        home += game.homeGoals;
        away += game.awayGoals;
        (game.homeGoals > game.awayGoals    ? homeWins
         : game.homeGoals == game.awayGoals ? draws
                                            : awayWins)++;
    }
    // Penalties come from the per-game events, which run in the same order as the season's games.
    for (std::size_t n = 0; n < season->events.size(); ++n)
        if (season->season.games[n].matchday == 30)
            for (const TSideEvents& side : season->events[n].sides)
                for (const TGoalEvent& goal : side.goals)
                    penalties += goal.penalty ? 1 : 0;
    // The percentages below divide by this total, so the matchday must have goals.
    ASSERT_GT(home + away, 1);
    const auto percent = [total = home + away](int part) {
        return QString::number(part * 100.0 / total, 'f', 2);
    };
    // Chooses the view's phrasing for zero, one or more: for example 3 gives "3 draws and ", 1
    // gives "1 draw and ".
    const auto count = [](int n, const char* none, const char* one, const char* more) {
        return n == 0   ? QString::fromLatin1(none)
               : n == 1 ? QString::fromLatin1(one)
                        : QString::fromLatin1(more).arg(n);
    };
    TCons* window = Window(2, 30);
    ASSERT_TRUE(window);
    const QStringList lines = ViewLines(Export(false));
    ASSERT_GE(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("%1 goals scored, %2 at home (%3%) and %4 away (%5%).")
                            .arg(home + away)
                            .arg(home)
                            .arg(percent(home))
                            .arg(away)
                            .arg(percent(away)));
    EXPECT_TRUE(
        lines.contains(count(homeWins, "No win at home, ", "1 win at home, ", "%1 wins at home, ") +
                       count(draws, "no draw and ", "1 draw and ", "%1 draws and ") +
                       count(awayWins, "no win away.", "1 win away.", "%1 wins away.")))
        << lines.join(QLatin1Char('|')).toStdString();
    const QString penaltyLine =
        count(penalties, "No penalty scored.", "1 penalty scored.", "%1 penalties scored.");
    // The penalty sentence is present exactly when the settings' matchday statistic 2 is switched
    // on.
    EXPECT_EQ(lines.contains(penaltyLine), window->Settings().GetStatDay(2));
    // The HTML page: one table per sentence, the numbers as the text has them.
    const QByteArray html = Export(true);
    // The HTML page opens one main-cell row per text sentence.
    EXPECT_EQ(html.count("<tr><td class=\"clsPageMain\">"), lines.size());
    EXPECT_TRUE(html.contains(lines[0].toLatin1()));
}

TEST_F(ConsWindowTest, CrowdsOfAMatchdayAddUpTheSeasonsAttendances) {
    ASSERT_TRUE(league_);
    const auto season = FullSeason();
    ASSERT_TRUE(season);
    long long total = 0;
    int games = 0;
    for (std::size_t n = 0; n < season->events.size(); ++n)
        if (season->season.games[n].matchday == 30 && season->events[n].attendance > 0) {
            total += season->events[n].attendance;
            ++games;
        }
    ASSERT_GT(games, 0);
    // The English locale groups thousands with commas, as the view does.
    const auto thousands = [](long long n) { return QLocale(QLocale::English).toString(n); };
    const QString expected = QStringLiteral("%1 spectators (%2 spectators/match).")
                                 .arg(thousands(total), thousands(total / games));
    TCons* window = Window(3, 30);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 3);
    const QStringList lines = ViewLines(Export(false));
    // One line per game plus two more; the last is the total.
    ASSERT_EQ(lines.size(), window->Data().GameCount + 2)
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.last(), expected);
    const QByteArray html = Export(true);
    EXPECT_TRUE(html.contains("<td class=\"clsTotal\">" + expected.toLatin1() + "</td>"));
    // Exactly one crowd cell is marked as the matchday's lowest.
    EXPECT_EQ(html.count("class=\"clsCrowdsMin\""), 1);
}

TEST_F(ConsWindowTest, CrowdsChartStepKeepsLabelsApart) {
    struct Case {
        int largest;
        double scale;
        int textHeight;
        int step;
    };
    // s = largest / 10 picks the unit; the step grows by it until
    // step x scale reaches the text height + 2.
    const Case cases[] = {{95, 1.0, 13, 15},
                          {95, 20.0, 13, 1},
                          {45000, 0.004, 13, 4000},
                          {500, 0.2, 13, 80},
                          {200000, 0.001, 10, 20000}};
    // Each expected step times its scale reaches the text height + 2: 15 x 1.0 = 15 and 1 x 20.0 =
    // 20 against 15, 4000 x 0.004 = 16 and 80 x 0.2 = 16 against 15, 20000 x 0.001 = 20 against
    // 12.
    for (const Case& c : cases)
        EXPECT_EQ(CrowdChartStep(c.largest, c.scale, c.textHeight), c.step) << c.largest;
}

TEST_F(ConsWindowTest, CrowdsBarsShowTheSpectatorsPictureUnlessTheGradientIsChosen) {
    ASSERT_TRUE(league_);
    // A plain green picture as the spectators' chart background.
    const QColor green(0, 200, 0);
    QImage picture(800, 800, QImage::Format_RGB32);
    picture.fill(green);
    const QString file = out_.filePath(QStringLiteral("spectators.bmp"));
    ASSERT_TRUE(picture.save(file));
    // The chart picture is set before the window is made.
    environment_->settings->SetChartFileName(1, file);
    TCons* window = Window(3, 30);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 3);
    // Counts the pixels exactly equal to the picture's green in a fresh rendering of the page.
    const auto greenPixels = [&] {
        const QImage page = DrawPagePicture(*window).convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                count += page.pixel(x, y) == green.rgb() ? 1 : 0;
        return count;
    };
    // Background 1 fills the bars with the picture; background 3 draws a gradient instead and
    // leaves no pixel of that green.
    window->GraphBackground = 1;
    EXPECT_GT(greenPixels(), 100) << "the bars are filled with the picture";
    window->GraphBackground = 3;
    EXPECT_EQ(greenPixels(), 0) << "the gradient is drawn instead";
}

TEST_F(ConsWindowTest, GoalDistributionOfAMatchdayAgreesWithTheSeasonsMinutes) {
    ASSERT_TRUE(league_);
    const auto season = FullSeason();
    ASSERT_TRUE(season);
    int bins[9] = {};
    for (std::size_t n = 0; n < season->events.size(); ++n)
        if (season->season.games[n].matchday == 30)
            for (const TSideEvents& side : season->events[n].sides)
                for (const TGoalEvent& goal : side.goals) {
                    const TMatchMinute& time = goal.time;
                    // Added time goes to bin 7 when the minute is 45 and to bin 8 otherwise. Other
                    // minutes fall into 15-minute bins: minute 15 gives 14 / 15 + 1 = 1, minute 16
                    // gives bin 2, minute 90 gives 89 / 15 + 1 = 6, and the clamp keeps minute 0
                    // in bin 1.
                    ++bins[time.added > 0 ? (time.minute == 45 ? 7 : 8)
                                          : std::clamp((time.minute - 1) / 15 + 1, 1, 6)];
                }
    QStringList expected;
    // Each half's added time follows that half's last period, so bin 7 comes after 31 - 45 and bin
    // 8 after 76 - 90.
    for (int bin : {1, 2, 3, 7, 4, 5, 6, 8}) {
        // The extra-time bins are written only when they hold goals; the six periods are always
        // written.
        if (bin > 6 && bins[bin] == 0)
            continue;
        expected << (bin > 6 ? QStringLiteral("Extra time: %1").arg(bins[bin])
                             : QStringLiteral("%1 - %2: %3")
                                   .arg((bin - 1) * 15 + 1)
                                   .arg(bin * 15)
                                   .arg(bins[bin]));
    }
    TCons* window = Window(9, 30);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Page, 9);
    EXPECT_EQ(ViewLines(Export(false)), expected);
    const QByteArray html = Export(true);
    // Each written line becomes one HTML row starting with its time cell.
    EXPECT_EQ(html.count("<tr><td class=\"clsTimeBegin\""), expected.size());
    // At least one period holds the fewest goals and is marked so.
    EXPECT_GE(html.count("class=\"clsGoalsNumberMin\""), 1);
}

} // namespace
} // namespace tabletest
