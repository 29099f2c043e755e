#include "PlayerFixture.h"

#include "windows/league/championship/ChampionshipStatistics.h"

#include <QString>

namespace playertest {
namespace {

using tabletest::RoundRobin;
using tabletest::SmallLeague;
using Record = TChampionshipStatistics::RecordGame;
constexpr int ordinary = 255;
constexpr int yellow = 1;
constexpr int red = 2;

class ChampionshipStatisticsTest : public PlayerTest {
protected:
    TChampionshipStatistics Compute(const SmallLeague& season) {
        TChampionshipStatistics stats;
        const auto league = Open(season);
        EXPECT_TRUE(league);
        if (league)
            stats.Compute(*league, 20);
        return stats;
    }
};

// Two 6-0 home wins and one 6-0 away win: all three hold record 1, the home
// ones record 2, the away one record 3.
TEST_F(ChampionshipStatisticsTest, BiggestWinRecordsListEveryTiedGame) {
    SmallLeague season;
    season.games = RoundRobin({{6, 0},
                               {6, 0},
                               {1, 1},
                               {0, 6},
                               {2, 1},
                               {1, 2},
                               {5, 4},
                               {0, 0},
                               {4, 0},
                               {0, 1},
                               {1, 1},
                               {0, 0}});
    auto stats = Compute(season);
    ASSERT_EQ(stats.L, 6);
    const auto& all = stats.BiggestWin[0];
    EXPECT_EQ(all.winnerGoals, 6);
    EXPECT_EQ(all.loserGoals, 0);
    EXPECT_EQ(all.games, (std::vector<Record>{{1, 1, 1, 2}, {1, 2, 3, 4}, {2, 2, 4, 2}}));
    EXPECT_EQ(all.Matchdays(), (std::set<int>{1, 2}));
    EXPECT_EQ(stats.BiggestWin[1].games, (std::vector<Record>{{1, 1, 1, 2}, {1, 2, 3, 4}}));
    EXPECT_EQ(stats.BiggestWin[2].games, (std::vector<Record>{{2, 2, 4, 2}}));
    EXPECT_EQ(stats.HomeWins, 5);
    EXPECT_EQ(stats.Draws, 4);
    EXPECT_EQ(stats.AwayWins, 3);
    EXPECT_EQ(stats.ResultsOfDay(1, 1), 2);
    EXPECT_EQ(stats.ScoreCount(6, 0), 2);
    EXPECT_EQ(stats.Result(2, 4, 1), 0);
    EXPECT_EQ(stats.Result(2, 4, 2), 6);
    EXPECT_EQ(stats.Result(2, 4, 3), 0);
    EXPECT_TRUE(stats.SeasonComplete);
    EXPECT_TRUE(stats.IsDoubleRoundRobin());
    // Goals per matchday 12, 8, 6, 9, 5, 2.
    EXPECT_EQ(stats.MaxGoalsPerDay, 12);
    EXPECT_EQ(stats.MinGoalsPerDay, 2);
    EXPECT_EQ(stats.FewestGoalsDays, (std::set<int>{6}));

    // A later 7-6 home win takes records 1 and 2 alone; 7-6 beats 6-0.
    season.games[10].homeGoals = 7;
    season.games[10].awayGoals = 6;
    stats = Compute(season);
    EXPECT_EQ(stats.BiggestWin[0].games, (std::vector<Record>{{6, 1, 4, 1}}));
    EXPECT_EQ(stats.BiggestWin[0].winnerGoals, 7);
    EXPECT_EQ(stats.BiggestWin[1].games, (std::vector<Record>{{6, 1, 4, 1}}));
    EXPECT_EQ(stats.BiggestWin[2].winnerGoals, 6);
    EXPECT_EQ(stats.MaxGoalsPerDay, 13);
    EXPECT_EQ(stats.MostGoalsDays, (std::set<int>{6}));
}

// An unplayed game between active teams leaves its matchday incomplete and
// counts as postponed; marked as forfeited it does neither. Without a
// complete matchday there is no lowest goal count.
TEST_F(ChampionshipStatisticsTest, IncompleteMatchdaysAndPostponedGames) {
    SmallLeague season;
    season.games = RoundRobin({{2, 0},
                               {-1, -1},
                               {1, 0},
                               {-1, -1},
                               {3, 3},
                               {-1, -1},
                               {0, 1},
                               {-1, -1},
                               {1, 1},
                               {-1, -1},
                               {2, 2},
                               {-1, -1}});
    auto stats = Compute(season);
    ASSERT_EQ(stats.L, 6);
    EXPECT_EQ(stats.PostponedGames, 6);
    EXPECT_EQ(stats.DayComplete, std::vector<bool>(6, false));
    EXPECT_EQ(stats.MinGoalsPerDay, TChampionshipStatistics::NoCompleteMatchday);
    EXPECT_TRUE(stats.FewestGoalsDays.empty());
    EXPECT_EQ(stats.MaxGoalsPerDay, 6);
    EXPECT_EQ(stats.MostGoalsDays, (std::set<int>{3}));
    EXPECT_FALSE(stats.SeasonComplete);
    EXPECT_EQ(stats.Result(3, 4, 1), TChampionshipStatistics::NoScore);
    EXPECT_EQ(stats.Result(3, 4, 3), 0);

    season.games[1].forfeited = true;
    stats = Compute(season);
    EXPECT_EQ(stats.PostponedGames, 5);
    EXPECT_TRUE(stats.DayComplete[0]);
    EXPECT_FALSE(stats.DayComplete[1]);
    EXPECT_EQ(stats.MinGoalsPerDay, 2);
    EXPECT_EQ(stats.FewestGoalsDays, (std::set<int>{1, 5}));
    EXPECT_EQ(stats.Result(3, 4, 3), 1);
}

// A league without a played matchday: nothing counted, no division by zero.
TEST_F(ChampionshipStatisticsTest, EmptySeasonLeavesTheStartValues) {
    const auto stats = Compute(SmallLeague{});
    EXPECT_EQ(stats.L, 0);
    EXPECT_TRUE(stats.GoalsPerDay.empty());
    EXPECT_TRUE(stats.LeaderPerDay.empty());
    EXPECT_EQ(stats.MinGoalsPerDay, TChampionshipStatistics::NoCompleteMatchday);
    EXPECT_EQ(stats.MinCrowdsPerDay, TChampionshipStatistics::NoCrowd);
    EXPECT_EQ(stats.CountedGames(), 0);
    EXPECT_EQ(stats.PerGame(stats.TotalGoals), 0.0);
    EXPECT_EQ(TChampionshipStatistics::Percentage(stats.HomeWins, stats.CountedGames()), 0.0);
    for (int team = 1; team <= 4; ++team) {
        EXPECT_EQ(stats.TeamPosition(team, 2), 4);
        EXPECT_EQ(stats.TeamPosition(team, 3), 1);
        for (int away = 1; away <= 4; ++away)
            EXPECT_EQ(stats.Result(team, away, 1), TChampionshipStatistics::NoScore);
    }
}

// The shares the pages show: 50 of 120 goals in the first half, 5 of 100
// goals by goalkeepers, a score seen 15 times in 375 played games.
TEST_F(ChampionshipStatisticsTest, PercentagesOfThePagesExamples) {
    const struct {
        int part;
        int whole;
        const char* shown;
    } cases[] = {{50, 120, "41.67"}, {5, 100, "5.00"}, {15, 380 - 5, "4.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(QString::number(TChampionshipStatistics::Percentage(c.part, c.whole), 'f', 2),
                  QString::fromLatin1(c.shown));
}

// The cross table is offered for double round robins only: 2 (N - 1)
// matchdays for an even number of teams, 2 N for an odd one.
TEST_F(ChampionshipStatisticsTest, DoubleRoundRobinsByTeamCount) {
    const struct {
        int teams;
        int matchdays;
        bool doubleRound;
    } cases[] = {{20, 38, true}, {5, 10, true}, {5, 8, false}, {4, 3, false}, {4, 8, false}};
    for (const auto& c : cases) {
        TChampionshipStatistics stats;
        stats.N = c.teams;
        stats.D = c.matchdays;
        EXPECT_EQ(stats.IsDoubleRoundRobin(), c.doubleRound) << c.teams << " " << c.matchdays;
    }
}

// A player booked twice with yellow in a game counts one yellow and one red
// card; booked once in each of two games, two yellow cards.
TEST_F(ChampionshipStatisticsTest, SecondYellowCardCountsAsRed) {
    const auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        w.SetFixtures(1, 2, 0, 0);
        w.SetScorer(1, 1, 1, 1, 3, 20, ordinary);
        w.SetCard(1, 1, 1, 1, 2, 20, yellow);
        w.SetCard(1, 1, 1, 2, 2, 70, yellow);
        w.SetCard(1, 1, 2, 1, 4, 30, yellow);
        w.SetCard(1, 2, 1, 1, 1, 50, red);
        w.SetFixtures(2, 1, 0, 0);
        w.SetFixtures(2, 2, 0, 0);
        w.SetCard(2, 1, 2, 1, 2, 10, yellow);
    });
    ASSERT_TRUE(league);
    TChampionshipStatistics stats;
    stats.Compute(*league, 20);
    EXPECT_EQ(stats.YellowCards, 3);
    EXPECT_EQ(stats.RedCards, 2);
    EXPECT_EQ(stats.CardsPerDay[0], (std::array<int, 2>{2, 2}));
    EXPECT_EQ(stats.CardsPerDay[1], (std::array<int, 2>{1, 0}));
    EXPECT_EQ(stats.PeriodGoals[1], 1); // minute 20 in the second period
    EXPECT_EQ(stats.TotalGoals, 1);
}

} // namespace
} // namespace playertest
