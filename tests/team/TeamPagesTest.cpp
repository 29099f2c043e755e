#include "PlayerFixture.h"

#include "binding/Language.h"
#include "CodePage.h"
#include "shell/factory/WindowKinds.h"
#include "TeamName.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "WindowDump.h"
#include "windows/framework/VyrStreak.h"
#include "windows/team/TeamStatistics.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace playertest {
namespace {

constexpr int ordinaryGoal = 255;
constexpr int penaltyGoal = 1;
constexpr int yellowCard = 1;
constexpr int redCard = 2;
constexpr int refereeNameCapacity = 29;
constexpr std::size_t substitutionsKept = 3;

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

// Team 1 (home on matchday 1) withdraws from matchday 2, where team 2 with
// the longer name is at home: that matchday is not listed, but the results
// text pads its columns as wide as every played matchday needs.
TEST_F(TeamPagesTest, ResultsTextColumnsFitEveryPlayedMatchday) {
    ASSERT_TRUE(OpenSmall([](TLeagueFileWriter& w) {
        w.SetTeamName(2, "Second Team");
        w.SetFixtures(1, 1, 1, 0);
        w.SetFixtures(2, 1, 0, 2);
        w.SetWithdrawal(1, 3, 0, 2, 2);
    }));
    const QString text = Read(Dump(LastFile(), 1, "2"), "17-2.txt");
    // "Team 1" padded to "Second Team", then room for the places "(n)" of
    // matchday 2 (matchday 1 has none).
    EXPECT_TRUE(text.contains("\n1st matchday 01/01 Team 1     " + QString(4, ' ') +
                              " Second Team" + QString(4, ' ') + " 1 0\n"))
        << text.toStdString();
}

// Team 1 leaves the league from matchday 2 excluded (254) or withdrawn
// without a score (253): its pages say so without a score, where a score
// would read "(-2 - 0)" or "(253 - 0)".
TEST_F(TeamPagesTest, AnExclusionOrAWithdrawalWithoutScoreShowsNoScore) {
    for (const int state : {253, 254}) {
        ASSERT_TRUE(OpenSmall([state](TLeagueFileWriter& w) {
            w.SetFixtures(1, 1, 1, 0);
            w.SetFixtures(2, 1, 0, 2);
            w.SetWithdrawal(1, state, 0, 2, 2);
        }));
        const QString out = Dump(LastFile(), 1, "all");
        for (const char* page : {"17-1.txt", "17-2.txt"}) {
            const QString text = Read(out, page);
            EXPECT_TRUE(text.contains("\nGeneral withdrawals from 2nd matchday.\n"))
                << state << " " << page << "\n"
                << text.toStdString();
        }
        EXPECT_TRUE(
            Read(out, "17-2.html").contains(">&nbsp;General withdrawals from 2nd matchday."))
            << state;
        // Its opponent met a team that is out of the league, at home on
        // matchday 2 (a game the league answers with -3 goals) too.
        const QString opponent = Read(Dump(LastFile(), 2, "2"), "17-2.txt");
        EXPECT_TRUE(opponent.contains("\n1st matchday 01/01 Exempt (Team 1 expelled)"))
            << state << "\n"
            << opponent.toStdString();
        EXPECT_TRUE(opponent.contains("\n2nd matchday 01/02 Exempt (Team 1 expelled)")) << state;
    }
    // A withdrawal with a score keeps it.
    ASSERT_TRUE(OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        w.SetWithdrawal(1, 3, 0, 2, 2);
    }));
    EXPECT_TRUE(Read(Dump(LastFile(), 1, "2"), "17-2.txt")
                    .contains("\nGeneral withdrawal from 2nd matchday (3 - 0).\n"));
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

// Team 1 (players P1-1 to P1-5, P1-1 its goalkeeper) wins 3-1 at home and
// 1-0 away: goals, passes, cards, line-ups, a substitution in each game,
// marks and a referee in each.
std::function<void(TLeagueFileWriter&)> TwoGamesWithEvents() {
    return [](TLeagueFileWriter& w) {
        w.SetPlayerName(1, 1, "P1-1", 1);
        w.SetFixtures(1, 1, 3, 1);
        w.SetFixtures(2, 1, 0, 1);
        w.SetScorer(1, 1, 1, 1, 1, 10, penaltyGoal);
        w.SetScorer(1, 1, 1, 2, 2, 20, ordinaryGoal);
        w.SetScorer(1, 1, 1, 3, 2, 30, ordinaryGoal);
        w.SetScorer(1, 1, 2, 1, 1, 40, ordinaryGoal);
        w.SetScorer(2, 1, 2, 1, 3, 50, ordinaryGoal);
        for (const auto& [day, side, index, player] :
             {std::tuple{1, 1, 1, 3}, {1, 1, 2, 3}, {1, 1, 3, 4}, {2, 2, 1, 4}, {2, 2, 2, 5}})
            w.SetPasse(day, 1, side, index, player);
        w.SetCard(1, 1, 1, 1, 1, 10, yellowCard);
        w.SetCard(1, 1, 1, 2, 1, 60, yellowCard);
        w.SetCard(1, 1, 1, 3, 2, 65, yellowCard);
        w.SetCard(2, 1, 2, 1, 2, 85, redCard);
        w.SetMarkPlayer(1, 10);
        w.SetMarkPlayer(2, 11);
        for (const auto& [day, side] : {std::pair{1, 1}, std::pair{2, 2}}) {
            for (int player = 1; player <= 4; ++player)
                w.SetFullPlayer(day, 1, side, player, player);
            w.SetSubstitute(day, 1, side, 1, 5, day == 1 ? 4 : 1, day == 1 ? 70 : 80);
            w.SetMarkPlayerMatch(day, 1, side, 1, 7);
            w.SetMarkPlayerMatch(day, 1, side, 2, 6);
            w.SetMarkPlayerMatch(day, 1, side, 3, 6);
        }
        w.SetRefereeName(1, "Ref A");
        w.SetRefereeName(2, "Ref B");
        w.SetRefereeMatch(1, 1, 2);
        w.SetRefereeMatch(2, 1, 1);
    };
}

TEST_F(TeamPagesTest, PlayerPagesOfTwoGamesWithEvents) {
    ASSERT_TRUE(OpenSmall(TwoGamesWithEvents()));
    const QString file = LastFile();
    const auto html = [&](const char* page) {
        return Read(Dump(file, 1, page), QStringLiteral("17-%1.html").arg(page));
    };

    // Marks: the goalkeeper first, two players sharing the next rank.
    const QString marks = html("16");
    EXPECT_TRUE(marks.contains("<td class=\"clsRank\">&nbsp;1.&nbsp;</td><td "
                               "class=\"clsPlayerNameGoalKeeper\">&nbsp;P1-1&nbsp;"))
        << marks.toStdString();
    EXPECT_TRUE(
        marks.contains("<td class=\"clsRank\">&nbsp;.&nbsp;</td><td class=\"clsPlayerName\">"
                       "&nbsp;P1-3&nbsp;</td><td class=\"clsMark\">&nbsp;&nbsp;</td>"))
        << marks.toStdString();
    EXPECT_TRUE(
        marks.contains("class=\"clsCaptionGoalKeeper\">In bold: the player is a goalkeeper."));

    // Minutes: a red card and a substitution end a game early.
    const QString players = html("17");
    EXPECT_TRUE(players.contains(">5 players.<")) << players.toStdString();
    EXPECT_TRUE(
        players.contains(">1 reserve. (2 substitutions, average of 1.00 substitutions/match).<"))
        << players.toStdString();
    EXPECT_TRUE(players.contains("clsTablePlayersPlayerNameFullTime\">&nbsp;P1-3&nbsp;</td><td "
                                 "class=\"clsTablePlayersPlayerTimeFullTime\">&nbsp;180&nbsp;"));
    EXPECT_TRUE(players.contains("clsTablePlayersPlayerName\">&nbsp;P1-1&nbsp;</td><td "
                                 "class=\"clsTablePlayersPlayerTime\">&nbsp;140&nbsp;"))
        << players.toStdString();
    EXPECT_TRUE(players.contains("clsTablePlayersPlayerName\">&nbsp;P1-5&nbsp;</td><td "
                                 "class=\"clsTablePlayersPlayerTime\">&nbsp;32&nbsp;"));
    EXPECT_TRUE(players.contains("clsTableSubstitutePlayerNameSubstituted\">&nbsp;P1-1</td><td "
                                 "class=\"clsTableSubstitutePlayerNumberMax\">&nbsp;1&nbsp;"));

    // Passes 2, 2 and 1: ranks 1., blank, 3.
    const QString passes = html("18");
    EXPECT_TRUE(passes.contains(">&nbsp;1.&nbsp;</td><td class=\"clsPlayerName\">&nbsp;P1-3"
                                "&nbsp;</td><td class=\"clsPassesNumber\">&nbsp;2&nbsp;"))
        << passes.toStdString();
    EXPECT_TRUE(
        passes.contains(">&nbsp;&nbsp;</td><td class=\"clsPlayerName\">&nbsp;P1-4&nbsp;</td>"
                        "<td class=\"clsPassesNumber\">&nbsp;&nbsp;"));
    EXPECT_TRUE(passes.contains(">&nbsp;3.&nbsp;</td><td class=\"clsPlayerName\">&nbsp;P1-5"));

    // Two yellow and two red cards over two games (a second yellow is red).
    const QString cards = html("19");
    EXPECT_TRUE(cards.contains(">Number of yellow cards: </td><td class=\"clsCardsNumberValue\">"
                               "&nbsp;2</td><td class=\"clsCardsNumberPerMatch\">&nbsp;(1.00 "
                               "cards/match)<"))
        << cards.toStdString();
    EXPECT_TRUE(
        cards.contains("clsTeamAwaySelect\">&nbsp;- Team 1</td><td class=\"clsCardsYellow\">"
                       "&nbsp;0</td><td class=\"clsCardsRedMax\">&nbsp;1<"));
    const QString all = html("20");
    EXPECT_TRUE(all.contains(">&nbsp;2.&nbsp;</td><td class=\"clsPlayerName\">&nbsp;P1-1&nbsp;</td>"
                             "<td class=\"clsDays\">&nbsp;(1st)&nbsp;"))
        << all.toStdString();
    EXPECT_TRUE(all.contains(">&nbsp;&nbsp;</td><td class=\"clsPlayerName\">&nbsp;P1-2&nbsp;</td>"
                             "<td class=\"clsDays\">&nbsp;(1st, 2nd)&nbsp;"));
    EXPECT_TRUE(html("22").contains("P1-2&nbsp;</td><td class=\"clsDays\">&nbsp;(2nd)&nbsp;"));

    // Scorers: 2 of the team's 4 goals on matchday 1, then the penalty.
    const QString scorers = html("23");
    EXPECT_TRUE(
        scorers.contains("clsGoalsNumber\">&nbsp;2&nbsp;</td><td class=\"clsGoalsPlayerName\">"
                         "&nbsp;P1-2&nbsp;</td><td class=\"clsGoalsPercentage\">&nbsp;(50.00%)"
                         "&nbsp;</td><td class=\"clsGoalsDays\">&nbsp;(1st (2))&nbsp;"))
        << scorers.toStdString();
    EXPECT_TRUE(scorers.contains("clsPenaltiesNumber\">&nbsp;1&nbsp;</td><td "
                                 "class=\"clsPenaltiesPlayerName\">&nbsp;P1-1</td><td "
                                 "class=\"clsPenaltiesPercentage\">&nbsp;(100.00%)"));

    // Referees of one game each, in name order.
    const QString referees = Read(Dump(file, 1, "27"), "17-27.txt");
    EXPECT_TRUE(referees.contains("\n\nRef A 2nd\nRef B 1st\n")) << referees.toStdString();
}

// Team 1 scores on matchday 1 and withdraws from matchday 2: the table
// counts none of its goals, so its scorer has no share to divide into.
TEST_F(TeamPagesTest, ScorerWithoutTeamGoalsHasNoShare) {
    ASSERT_TRUE(OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        w.SetScorer(1, 1, 1, 1, 2, 30, ordinaryGoal);
        w.SetFixtures(2, 1, 0, 2);
        w.SetWithdrawal(1, 3, 0, 2, 2);
    }));
    const QString out = Dump(LastFile(), 1, "23");
    const QString html = Read(out, "17-23.html");
    EXPECT_TRUE(
        html.contains("&nbsp;P1-2&nbsp;</td><td class=\"clsGoalsPercentage\">&nbsp;&nbsp;</td>"))
        << html.toStdString();
    EXPECT_FALSE(html.contains("inf")) << html.toStdString();
    EXPECT_GT(QImage(QDir(out).filePath("17-23.png")).height(), 40);
}

// Team 1's games marked 8 and 5 on a scale of 10; another game has none.
TEST_F(TeamPagesTest, MarksPageListsTheMarkedGamesAndTheirAverage) {
    ASSERT_TRUE(OpenSmall([](TLeagueFileWriter& w) {
        w.SetMarkGame(1, 10);
        w.SetMarkGame(2, 11);
        w.SetFixtures(1, 1, 1, 0);
        w.SetFixtures(2, 1, 2, 2);
        w.SetFixtures(1, 2, 0, 0);
        w.SetMarkMatch(1, 1, 8);
        w.SetMarkMatch(2, 1, 5);
        w.SetMarkMatch(1, 2, 11); // played, not marked
    }));
    const QString out = Dump(LastFile(), 1, "5");
    const QString text = Read(out, "17-5.txt");
    EXPECT_TRUE(text.contains("\n1st matchday 01/01 Team 1- Team 2 8.00\n"
                              "2nd matchday 01/02 Team 2- Team 1 5.00\n\nAverage:6.50/10\n"))
        << text.toStdString();
    const QString html = Read(out, "17-5.html");
    EXPECT_TRUE(html.contains("clsMarkHighest\">&nbsp;8.00&nbsp;")) << html.toStdString();
    EXPECT_TRUE(html.contains("clsMarkLowest\">&nbsp;5.00&nbsp;"));
    EXPECT_GT(QImage(QDir(out).filePath("17-5.png")).height(), 100);

    // Team 3's only game has no mark: the page is not offered.
    EXPECT_TRUE(Read(Dump(LastFile(), 3, "5"), "17-5.txt").startsWith("General information"));
}

// The team of a league file named like the text's team, 0 when none is.
int TeamNumber(TLeagueDataExpanded& league, const QString& name) {
    for (int t = 1; t <= league.GetTeamsCount(); ++t) {
        std::string text;
        league.GetTeamName(std::uint8_t(t), text);
        if (text == ShortTeamName(name))
            return t;
    }
    return 0;
}

// One team of the full 2025/26 season: crowds, scorers, cards per match,
// players used and referees against counts made here from the season text.
TEST_F(TeamPagesTest, FullSeasonCountsOfATeamMatchTheText) {
    const auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    const QString name = QStringLiteral("Deportivo Alavés");
    const int team = TeamNumber(*league, name);
    ASSERT_GT(team, 0);
    TTeamStatistics stats;
    stats.Compute(*league, team);

    int homeCrowds = 0;
    int crowds = 0;
    int crowdGames = 0;
    std::map<std::string, int> goals;
    std::map<int, std::array<int, 2>> dayCards; // matchday: yellow, red
    std::set<std::string> players;
    std::map<std::string, std::array<int, 3>> referees; // all, home, away
    for (std::size_t i = 0; i < season_.season.games.size(); ++i) {
        const TSeasonGame& game = season_.season.games[i];
        const TGameEvents& events = season_.events[i];
        if (game.homeTeam != name && game.awayTeam != name)
            continue;
        const bool home = game.homeTeam == name;
        const TSideEvents& side = events.sides[home ? Home : Away];
        crowds += events.attendance;
        homeCrowds += home ? events.attendance : 0;
        crowdGames += events.attendance > 0 ? 1 : 0;
        for (const TGoalEvent& goal : side.goals)
            if (!goal.ownGoal)
                ++goals[Key(name, goal.scorer).second];
        // "Yellow:" is a yellow card; "Yellow-Red:" (a second yellow) and
        // "Red:" are red ones.
        auto& cards = dayCards[game.matchday];
        for (const TCardEvent& card : side.cards)
            ++cards[card.kind == TCardKind::Yellow ? 0 : 1];
        for (const TStarter& starter : side.lineUp)
            players.insert(Key(name, starter.player).second);
        // A league file keeps the first three substitutions of a side.
        std::vector<TSubstitutionEvent> changes = side.substitutions;
        std::stable_sort(changes.begin(), changes.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        for (std::size_t c = 0; c < changes.size() && c < substitutionsKept; ++c)
            players.insert(Key(name, changes[c].playerOn).second);
        if (!events.referees.isEmpty()) {
            auto& count = referees[ShortName(events.referees.front(), refereeNameCapacity)];
            ++count[0];
            ++count[home ? 1 : 2];
        }
    }

    EXPECT_EQ(stats.HomeCrowdTotal, homeCrowds);
    EXPECT_EQ(stats.HomeCrowdTotal + stats.AwayCrowdTotal, crowds);
    const QString crowdPage = Read(Dump(SampleFile(), team, "4"), "17-4.txt");
    const QLocale english(QLocale::English);
    EXPECT_TRUE(
        crowdPage.contains(QStringLiteral("\n%1 spectators, on average %2 spectators/match.\n")
                               .arg(english.toString(crowds))
                               .arg(english.toString(crowds / crowdGames))))
        << crowdPage.toStdString();

    std::map<std::string, int> scorers;
    for (int p = 1; p <= stats.P; ++p)
        if (const int total = stats.PlayerGoalTotals[0][std::size_t(p - 1)]; total > 0)
            scorers[stats.PlayerNames[std::size_t(p - 1)]] = total;
    EXPECT_EQ(scorers, goals);

    for (const auto& [matchday, cards] : dayCards) {
        EXPECT_EQ(stats.DayCards[std::size_t(matchday - 1)][0], cards[0]) << matchday;
        EXPECT_EQ(stats.DayCards[std::size_t(matchday - 1)][1], cards[1]) << matchday;
    }
    EXPECT_EQ(stats.PlayersUsed[0], int(players.size()));

    ASSERT_FALSE(stats.Referees.empty());
    for (const TTeamStatistics::Referee& referee : stats.Referees) {
        const auto found = referees.find(referee.name);
        ASSERT_NE(found, referees.end()) << referee.name;
        EXPECT_EQ(referee.games, found->second[0]) << referee.name;
        EXPECT_EQ(referee.homeGames, found->second[1]) << referee.name;
        EXPECT_EQ(referee.awayGames, found->second[2]) << referee.name;
    }
    const QString refereePage = Read(Dump(SampleFile(), team, "27"), "17-27.txt");
    const QString first = TLanguage::AnsiToWide(stats.Referees.front().name);
    EXPECT_TRUE(refereePage.contains("\n" + first + " ")) << refereePage.toStdString();
}

// Every page of every team of the sample season through the dump tool.
class TeamPagesDumpTest : public TeamPagesTest {
protected:
    void EveryPageOfEveryTeam(const char* language) {
        for (int team = 1; team <= 20; ++team) {
            const QString out = Dump(SampleFile(), team, "all", language);
            for (int page = 1; page <= 27; ++page) {
                const QImage picture(QDir(out).filePath(QStringLiteral("17-%1.png").arg(page)));
                EXPECT_GT(picture.height(), 40) << "team " << team << " page " << page;
                EXPECT_TRUE(
                    QFile::exists(QDir(out).filePath(QStringLiteral("17-%1.html").arg(page))))
                    << "team " << team << " page " << page;
            }
        }
    }
};

TEST_F(TeamPagesDumpTest, EveryPageOfEveryTeamInEnglish) {
    EveryPageOfEveryTeam("brezolen");
}

TEST_F(TeamPagesDumpTest, EveryPageOfEveryTeamInGreek) {
    EveryPageOfEveryTeam("brezolgr");
}

} // namespace
} // namespace playertest
