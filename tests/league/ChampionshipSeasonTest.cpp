#include "SeasonReader.h"
#include "TableFixture.h"

#include "windows/league/ChampionshipStatistics.h"

#include <TestPaths.h>

namespace tabletest {
namespace {

class ChampionshipSeasonTest : public TableTest {};

// Results and goals of two real seasons against counts made here from
// their results texts.
TEST_F(ChampionshipSeasonTest, ResultsAndGoalsMatchTheSeasonText) {
    const struct {
        const char* file;
        const char* country;
        std::vector<int> rules;
    } seasons[] = {{"es-2015-16.txt", "Spain", {2, 10, 9, 7}},
                   {"en-2011-12.txt", "England", {2, 9, 7}}};
    for (const auto& s : seasons) {
        SCOPED_TRACE(s.file);
        TSeasonReader reader;
        const auto season = reader.Read(
            testsupport::fixturePath(QStringLiteral("seasons/") + QString::fromLatin1(s.file)));
        ASSERT_TRUE(season);
        int home = 0, draws = 0, away = 0, goals = 0;
        for (const TSeasonGame& game : season->games) {
            home += game.homeGoals > game.awayGoals;
            draws += game.homeGoals == game.awayGoals;
            away += game.homeGoals < game.awayGoals;
            goals += game.homeGoals + game.awayGoals;
        }
        const auto league = OpenSeason(QString::fromLatin1(s.file), s.country, s.rules);
        ASSERT_TRUE(league);
        TChampionshipStatistics stats;
        stats.Compute(*league, 20);
        EXPECT_EQ(stats.HomeWins, home);
        EXPECT_EQ(stats.Draws, draws);
        EXPECT_EQ(stats.AwayWins, away);
        EXPECT_EQ(stats.TotalGoals, goals);
        EXPECT_EQ(stats.CountedGames(), int(season->games.size()));
        EXPECT_DOUBLE_EQ(stats.PerGame(stats.TotalGoals), double(goals) / season->games.size());
        EXPECT_EQ(stats.PostponedGames, 0);
        EXPECT_TRUE(stats.SeasonComplete);
        EXPECT_TRUE(stats.IsDoubleRoundRobin());
        ASSERT_EQ(int(stats.FinalOrder.size()), stats.N);
        EXPECT_EQ(stats.LeaderPerDay.back(), stats.FinalOrder.front());
        EXPECT_EQ(stats.TeamPosition(stats.FinalOrder.front(), 1), 1);
        EXPECT_FALSE(stats.BestAttacks.empty());
        EXPECT_FALSE(stats.BestDefences.empty());
    }
}

} // namespace
} // namespace tabletest
