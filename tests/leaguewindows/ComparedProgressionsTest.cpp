/*
 * Tests the compared-progressions computation and its window. TComparedProgressions is filled by
 * Compute with a league and a last matchday, then queried by team and matchday: summed points,
 * attack, defence and league places, whether the team played, and whether it had withdrawn. The
 * window is made through Make. Its first three values are the teams of slots 1 to 3, 0 leaving a
 * slot empty, and the fourth is the chart page. GapLeague gives a known six-matchday gap series
 * that several tests reuse: for the axis range, exclusions, zero win points and title ids.
 */
#include "binding/Language.h"
#include "SeasonReader.h"
#include "shell/TextFormat.h"
#include "TableWindowFixture.h"
#include "TeamName.h"
#include "TestPaths.h"
#include "windows/framework/WindowChart.h"
#include "windows/league/EvolutionsComparees.h"

#include <QRegularExpression>

#include <map>

namespace tabletest {
namespace {

using Window = TEvolutionsComparees;

class ComparedProgressionsTest : public TableWindowTest {
protected:
    Window& Make(TLeagueDataExpanded& league, std::initializer_list<int> values) {
        return static_cast<Window&>(MakeWindow(CreateComparedProgressionsWindow, league, values));
    }
    // Four teams, six matchdays: team 1 less team 2 runs -3, -4, -1, 2, 5, 7.
    static SmallLeague GapLeague() {
        SmallLeague league;
        // One score per game in RoundRobin order, two games per matchday, home goals first.
        league.games = RoundRobin({{0, 1},
                                   {0, 0},
                                   {0, 1},
                                   {1, 1},
                                   {2, 0},
                                   {0, 1},
                                   {0, 1},
                                   {0, 0},
                                   {0, 1},
                                   {1, 0},
                                   {0, 1},
                                   {1, 1}});
        return league;
    }
};

TEST_F(ComparedProgressionsTest, RealSeasonPointsAndGoalPlacesAgainstTheSeasonText) {
    TSeasonReader reader;
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(season);
    auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(league);
    // Compute must run before any query; 38 covers the whole season.
    TComparedProgressions p;
    p.Compute(*league, 38);
    ASSERT_EQ(p.Teams(), 20);
    std::map<std::string, int> number;
    for (int t = 1; t <= 20; ++t) {
        std::string name;
        league->GetTeamName(std::uint8_t(t), name);
        number[name] = t;
    }
    // Points, goals for and against of each team summed by matchday from the text.
    std::vector<std::vector<int>> points(21, std::vector<int>(39, 0));
    auto goalsFor = points;
    auto goalsAgainst = points;
    for (const TSeasonGame& game : season->games) {
        const int home = number.at(ShortTeamName(game.homeTeam));
        const int away = number.at(ShortTeamName(game.awayTeam));
        const int d = game.matchday;
        // Three points for a win, and the comparison's true converts to 1 for a draw. A 2-2 gives
        // each side 1, a 0-1 gives the home side 0.
        points[home][d] += game.homeGoals > game.awayGoals ? 3 : game.homeGoals == game.awayGoals;
        points[away][d] += game.awayGoals > game.homeGoals ? 3 : game.homeGoals == game.awayGoals;
        goalsFor[home][d] += game.homeGoals;
        goalsFor[away][d] += game.awayGoals;
        goalsAgainst[home][d] += game.awayGoals;
        goalsAgainst[away][d] += game.homeGoals;
    }
    // Turns each matchday's own totals into totals up to that matchday.
    for (auto* table : {&points, &goalsFor, &goalsAgainst})
        for (auto& team : *table)
            for (int d = 1; d <= 38; ++d)
                team[d] += team[d - 1];
    int leader = 1;
    for (int d = 1; d <= 38; ++d) {
        std::vector<bool> leaguePlaces(21, false);
        for (int t = 1; t <= 20; ++t) {
            ASSERT_EQ(p.Points(t, d), points[t][d]) << "team " << t << " matchday " << d;
            // A place is 1 plus the number of teams strictly ahead, so tied teams share it. Two
            // teams with more goals for give attack place 3.
            int attack = 1;
            int defense = 1;
            for (int o = 1; o <= 20; ++o) {
                attack += goalsFor[o][d] > goalsFor[t][d];
                defense += goalsAgainst[o][d] < goalsAgainst[t][d];
            }
            EXPECT_EQ(p.AttackPlace(t, d), attack) << "team " << t << " matchday " << d;
            EXPECT_EQ(p.DefensePlace(t, d), defense) << "team " << t << " matchday " << d;
            EXPECT_TRUE(p.PlayedOn(t, d));
            EXPECT_FALSE(p.WithdrawnOn(t, d));
            leaguePlaces[std::size_t(p.LeaguePlace(t, d))] = true;
        }
        // Twenty distinct places among twenty teams means the league table never gives two teams
        // the same place.
        EXPECT_EQ(std::count(leaguePlaces.begin() + 1, leaguePlaces.end(), true), 20)
            << "no shared league places, matchday " << d;
    }
    // Only a strictly larger total moves the leader, so with equal points the lower team number is
    // kept.
    for (int t = 1; t <= 20; ++t)
        if (points[t][38] > points[leader][38])
            leader = t;
    EXPECT_EQ(p.LeaguePlace(leader, 38), 1);
    EXPECT_EQ(p.WinPoints(), 3);
}

TEST_F(ComparedProgressionsTest, GapAxisRunsFromNineToMinusSix) {
    auto league = Open(GapLeague());
    ASSERT_TRUE(league);
    // Teams 1 and 2 in the first two slots, slot 3 empty, on the gap chart.
    Window& window = Make(*league, {1, 2, 0, Window::GapChart});
    EXPECT_EQ(window.Gaps(), (std::vector<int>{-3, -4, -1, 2, 5, 7}));
    // With a step of 3, the largest gap 7 gives a top of 9 and the smallest gap -4 gives a bottom
    // of -6: each end moves out to a multiple of the step.
    const TGapRange range = GapRange(window.Gaps(), window.WinStep());
    EXPECT_EQ(range.top, 9);
    EXPECT_EQ(range.bottom, -6);
    // Splitting on whitespace compares whole labels, so "-3" is not found inside "-39".
    const QStringList labels = PageText(window).split(QRegularExpression(QStringLiteral("\\s+")));
    for (const char* label : {"9", "-3", "-6"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label;
    for (const char* label : {"12", "-9", "0"})
        EXPECT_FALSE(labels.contains(QString::fromLatin1(label))) << label;

    struct Case {
        std::vector<int> gaps;
        int step;
        int top;
        int bottom;
    };
    // The cases expect: gaps already on a multiple stay there (6 and -3); no gaps give one step
    // each side; zero gaps with step 1 give 1 and -1; a step of 0 with gap 5 gives 5 and -1.
    for (const Case& c : {Case{{7, -4}, 3, 9, -6}, Case{{}, 3, 3, -3}, Case{{6, -3}, 3, 6, -3},
                          Case{{0, 0}, 1, 1, -1}, Case{{5}, 0, 5, -1}}) {
        const TGapRange r = GapRange(c.gaps, c.step);
        EXPECT_EQ(std::pair(r.top, r.bottom), std::pair(c.top, c.bottom));
    }
}

TEST_F(ComparedProgressionsTest, WithdrawnTeamFallsToTheBottomAndKeepsItsPoints) {
    SmallLeague small;
    // Team 4 withdraws from matchday 2 giving 3-0; team 3 has no point either.
    small.games = RoundRobin({{3, 0},
                              {0, 1},
                              {1, 0},
                              {-1, -1},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0}});
    // Only two matchdays are played, matching Compute up to matchday 2.
    small.lastPlayed = 2;
    small.withdrawals = {{4, 3, 0, 2, 2}};
    auto league = Open(small);
    ASSERT_TRUE(league);
    TComparedProgressions p;
    p.Compute(*league, 2);
    EXPECT_FALSE(p.WithdrawnOn(4, 1));
    EXPECT_TRUE(p.WithdrawnOn(4, 2));
    EXPECT_EQ(p.LeaguePlace(4, 1), 2) << "won its first game 1-0";
    EXPECT_EQ(p.LeaguePlace(3, 2), 3);
    EXPECT_EQ(p.LeaguePlace(4, 2), 4) << "a withdrawn team's reset row ends last";
    EXPECT_EQ(p.Points(4, 2), 3) << "a withdrawal leaves the summed points";
    // The game against the withdrawn team counts by the score the league gives it.
    EXPECT_TRUE(p.PlayedOn(2, 2));
    EXPECT_EQ(p.Points(2, 2), 3);
}

TEST_F(ComparedProgressionsTest, ExcludedTeamsGamesCountForNobody) {
    SmallLeague small = GapLeague();
    small.withdrawals = {{4, 254, 0, 1, 1}};
    auto league = Open(small);
    ASSERT_TRUE(league);
    TComparedProgressions p;
    p.Compute(*league, 6);
    // Team 1 loses, loses, (beats 4), wins, wins, (beats 4).
    EXPECT_EQ(p.Points(1, 6), 6);
    EXPECT_FALSE(p.PlayedOn(1, 3));
    EXPECT_FALSE(p.PlayedOn(1, 6));
    EXPECT_EQ(p.Points(4, 6), 0);
}

TEST_F(ComparedProgressionsTest, WinsWithoutPointsStillDrawEveryChart) {
    SmallLeague small = GapLeague();
    // With wins worth nothing, the window's step is expected to be 1, and every chart page must
    // still draw team 1's name.
    small.winPoints = 0;
    auto league = Open(small);
    ASSERT_TRUE(league);
    Window& window = Make(*league, {1, 2, 3, Window::PointsChart});
    EXPECT_EQ(window.Progressions().WinPoints(), 0);
    EXPECT_EQ(window.WinStep(), 1);
    for (int chart = Window::PointsChart; chart <= Window::DefenseChart; ++chart) {
        window.SetPage(chart);
        EXPECT_TRUE(PageText(window).contains(window.TeamName(1))) << "chart " << chart;
    }
}

TEST_F(ComparedProgressionsTest, TitleTextIdsByChartFormAndSeason) {
    SmallLeague running = GapLeague();
    running.lastPlayed = 3;
    auto complete = Open(GapLeague());
    auto incomplete = Open(running);
    ASSERT_TRUE(complete && incomplete);
    struct Case {
        int chart;
        int teams; // slots 1..teams filled
        int completeId;
    };
    // Each case is a chart, the number of filled slots and the title id for a complete season; an
    // incomplete season uses the next id. Chart 1 takes 14002 with two teams and 14000 with three,
    // while chart 2 takes 14006 with one team or three.
    for (const Case& c :
         {Case{1, 2, 14002}, Case{1, 3, 14000}, Case{2, 3, 14006}, Case{2, 1, 14006},
          Case{3, 1, 14008}, Case{4, 2, 14014}, Case{5, 3, 14016}, Case{5, 2, 14018}}) {
        for (const bool seasonComplete : {true, false}) {
            Window& window = Make(seasonComplete ? *complete : *incomplete,
                                  {1, c.teams >= 2 ? 2 : 0, c.teams >= 3 ? 3 : 0, c.chart});
            EXPECT_EQ(window.SeasonComplete, seasonComplete);
            EXPECT_EQ(window.TitleTextId(), c.completeId + (seasonComplete ? 0 : 1))
                << "chart " << c.chart << " teams " << c.teams;
        }
    }
    Window& three = Make(*incomplete, {1, 2, 3, Window::PointsChart});
    const TLanguage& language = three.Language();
    // The points chart with three teams in a season played to matchday 3 takes id 14001. The first
    // two names are joined by a comma and the third is passed apart. The result goes into string
    // 14099 with the matchday ordinal and ends with the league suffix.
    const QString text = formatWideText(
        language.GetString(14001),
        {three.TeamName(1) + QStringLiteral(", ") + three.TeamName(2), three.TeamName(3)});
    EXPECT_EQ(three.Titre_Fenetre(),
              formatWideText(language.GetString(14099), {text, three.MatchdayOrdinal(3)}) +
                  three.LeagueSuffix());
}

TEST_F(ComparedProgressionsTest, TeamChoicesInTheSlots) {
    auto league = Open(GapLeague());
    ASSERT_TRUE(league);
    // With no values, slot 1 takes the favourite team, or team 1 when there is none.
    Window& window = Make(*league, {});
    const int favourite = league->GetLovedTeam();
    EXPECT_EQ(window.SlotTeam(1), favourite == 0 ? 1 : favourite);
    const int second = window.SlotTeam(2);
    const int third = window.SlotTeam(3);
    EXPECT_NE(second, 0);
    EXPECT_NE(third, 0);
    // A team another slot shows is refused; "None" empties slot 3.
    window.TeamItemClick(Window::TeamItem(3, second, 4));
    EXPECT_EQ(window.SlotTeam(3), third);
    EXPECT_EQ(window.SlotTeam(2), second);
    window.TeamItemClick(Window::TeamItem(3, 0, 4));
    EXPECT_EQ(window.SlotTeam(3), 0);
    // Once slot 3 is emptied its former team is shown by no other slot, so slot 4 may take it.
    window.TeamItemClick(Window::TeamItem(4, third, 4));
    EXPECT_EQ(window.SlotTeam(4), third);
    // Out of range: nothing changes.
    window.SetTeam(5, 1, true);
    window.SetTeam(1, 5, true);
    window.SetTeam(0, 2, true);
    EXPECT_EQ(window.SlotTeam(1), favourite == 0 ? 1 : favourite);
    window.TeamItemClick(Window::TeamItem(5, 1, 4));
    EXPECT_EQ(window.SlotTeam(1), favourite == 0 ? 1 : favourite);
}

} // namespace
} // namespace tabletest
