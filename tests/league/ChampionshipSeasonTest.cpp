/*
 * Checks the championship statistics of two real seasons against counts taken straight from each
 * season's results text, read by TSeasonReader. Each test opens the same season through the
 * fixture's OpenSeason and runs Compute on it. Its totals, score frequencies and team places must
 * then agree with what is tallied here. The place test rebuilds every matchday's table with the
 * league's own ComputeStandings. The statistics must report each team's place after the last
 * matchday, its best place and its worst.
 */
#include "SeasonReader.h"
#include "TableFixture.h"

#include "windows/league/championship/ChampionshipStatistics.h"

#include <TestPaths.h>

#include <map>

namespace tabletest {
namespace {

class ChampionshipSeasonTest : public TableTest {};

// Results and goals of two real seasons against counts made here from
// their results texts.
TEST_F(ChampionshipSeasonTest, ResultsAndGoalsMatchTheSeasonText) {
    // Each entry names a fixture file, the country given to OpenSeason and the rules list passed
    // to it unchanged.
    const struct {
        const char* file;
        const char* country;
        std::vector<int> rules;
    } seasons[] = {{"es-2015-16.txt", "Spain", {2, 10, 9, 7}},
                   {"en-2011-12.txt", "England", {2, 9, 7}}};
    for (const auto& s : seasons) {
        // Labels any failure inside the loop with the season file, so it is clear which of the two
        // seasons failed.
        SCOPED_TRACE(s.file);
        TSeasonReader reader;
        const auto season = reader.Read(
            testsupport::fixturePath(QStringLiteral("seasons/") + QString::fromLatin1(s.file)));
        ASSERT_TRUE(season);
        // Each comparison adds 0 or 1. A 2-1 game, for example, adds 1 to home and 3 to goals, and
        // leaves draws and away unchanged.
        int home = 0, draws = 0, away = 0, goals = 0;
        for (const TSeasonGame& game : season->games) {
            home += game.homeGoals > game.awayGoals;
            draws += game.homeGoals == game.awayGoals;
            away += game.homeGoals < game.awayGoals;
            goals += game.homeGoals + game.awayGoals;
        }
        // The same file, opened as a league, must give statistics equal to the counts made from
        // the reader's games.
        const auto league = OpenSeason(QString::fromLatin1(s.file), s.country, s.rules);
        ASSERT_TRUE(league);
        TChampionshipStatistics stats;
        stats.Compute(*league, 20);
        EXPECT_EQ(stats.HomeWins, home);
        EXPECT_EQ(stats.Draws, draws);
        EXPECT_EQ(stats.AwayWins, away);
        EXPECT_EQ(stats.TotalGoals, goals);
        EXPECT_EQ(stats.CountedGames(), int(season->games.size()));
        // PerGame of the total goals is the goals divided by the games counted. With no postponed
        // games, that is every game in the text.
        EXPECT_DOUBLE_EQ(stats.PerGame(stats.TotalGoals), double(goals) / season->games.size());
        EXPECT_EQ(stats.PostponedGames, 0);
        EXPECT_TRUE(stats.SeasonComplete);
        EXPECT_TRUE(stats.IsDoubleRoundRobin());
        // Asserted, not expected, because the next two lines take the front of FinalOrder and the
        // back of LeaderPerDay.
        ASSERT_EQ(int(stats.FinalOrder.size()), stats.N);
        EXPECT_EQ(stats.LeaderPerDay.back(), stats.FinalOrder.front());
        // A second argument of 1 asks for the team's place now. The third test also uses 2 for the
        // best place and 3 for the worst.
        EXPECT_EQ(stats.TeamPosition(stats.FinalOrder.front(), 1), 1);
        EXPECT_FALSE(stats.BestAttacks.empty());
        EXPECT_FALSE(stats.BestDefences.empty());
    }
}

// Every score of the 2015/16 season is counted once: the frequencies of
// scores up to 7 goals a side and the games beyond them add up to the games
// played, each count as the results text gives it.
TEST_F(ChampionshipSeasonTest, ScoreFrequenciesSumToTheGamesPlayed) {
    TSeasonReader reader;
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(season);
    std::map<std::pair<int, int>, int> scores;
    int beyond = 0;
    for (const TSeasonGame& game : season->games) {
        // Any score above 7 on either side counts as beyond the frequency grid, like
        // HighScoreGames. Every other score is counted under its (home, away) pair.
        if (game.homeGoals > 7 || game.awayGoals > 7)
            ++beyond;
        else
            ++scores[{game.homeGoals, game.awayGoals}];
    }
    const auto league = OpenSeason(QStringLiteral("es-2015-16.txt"), "Spain", {2, 10, 9, 7});
    ASSERT_TRUE(league);
    TChampionshipStatistics stats;
    stats.Compute(*league, 20);
    // The sum starts with the games beyond the grid, and each grid cell is added to it. Every game
    // must therefore land in exactly one place.
    int sum = stats.HighScoreGames;
    for (int home = 0; home < TChampionshipStatistics::FrequencyGoals; ++home)
        for (int away = 0; away < TChampionshipStatistics::FrequencyGoals; ++away) {
            const auto found = scores.find({home, away});
            EXPECT_EQ(stats.ScoreCount(home, away), found == scores.end() ? 0 : found->second)
                << home << "-" << away;
            sum += stats.ScoreCount(home, away);
        }
    EXPECT_EQ(stats.HighScoreGames, beyond);
    EXPECT_EQ(sum, int(season->games.size()));
    // Each matchday has N / 2 games. With 20 teams and 38 matchdays that gives 10 × 38 = 380
    // games, less any postponed ones.
    EXPECT_EQ(sum, stats.N / 2 * stats.L - stats.PostponedGames);
}

// Each team's best and worst places are the extremes of its places in the
// standings engine's table of every matchday, its place now the last one.
TEST_F(ChampionshipSeasonTest, BestAndWorstPositionsFollowTheTableOfEachMatchday) {
    const auto league = OpenSeason(QStringLiteral("en-2011-12.txt"), "England", {2, 9, 7});
    ASSERT_TRUE(league);
    TChampionshipStatistics stats;
    stats.Compute(*league, 20);
    ASSERT_EQ(stats.L, 38);
    // Best starts at N + 1 and worst at 0, so the first place a team takes replaces both.
    std::vector<int> best(std::size_t(stats.N), stats.N + 1);
    std::vector<int> worst(std::size_t(stats.N), 0);
    std::vector<int> now(std::size_t(stats.N), 0);
    for (int d = 1; d <= stats.L; ++d) {
        TStandings rows;
        TTeamOrder order;
        // Builds the standings table as of matchday d, with AllGames.
        league->ComputeStandings(rows, order, 1, d, d, AllGames);
        ASSERT_EQ(int(order.size()), stats.N);
        for (std::size_t p = 0; p < order.size(); ++p) {
            // Team numbers in the order are 1-based, so 1 is subtracted to index the vectors.
            const auto t = std::size_t(order[p] - 1);
            best[t] = std::min(best[t], int(p) + 1);
            worst[t] = std::max(worst[t], int(p) + 1);
            // Overwritten on every matchday, so after the loop it holds the place after the last
            // matchday.
            now[t] = int(p) + 1;
        }
    }
    int moved = 0;
    for (int team = 1; team <= stats.N; ++team) {
        const auto t = std::size_t(team - 1);
        EXPECT_EQ(stats.TeamPosition(team, 1), now[t]) << team;
        EXPECT_EQ(stats.TeamPosition(team, 2), best[t]) << team;
        EXPECT_EQ(stats.TeamPosition(team, 3), worst[t]) << team;
        moved += best[t] != worst[t];
    }
    // Every team's place changed at least once during the season.
    EXPECT_EQ(moved, stats.N);
}

} // namespace
} // namespace tabletest
