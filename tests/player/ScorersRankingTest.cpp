/*
 * Checks TScorersRanking's player tables against counts rebuilt independently of it. The
 * full-season tests walk season_.season.games alongside season_.events and build the expected
 * per-player counts for each venue and ranking. The small-league tests open the hand-written
 * GoalEvents league and compare exact tables. Table takes a venue (1 all games, 2 home, 3 away)
 * and a ranking. The constructor's third argument is a ranking type, and a table outside that type
 * stays empty, as the Productivity check in the first test shows.
 */
#include "PlayerFixture.h"

#include "windows/player/ScorersRanking.h"

#include <algorithm>

namespace playertest {
namespace {

using Ranking = TScorersRanking::Ranking;
// Goal kinds, passed as the last argument of SetScorer.
constexpr int ordinary = 255;
constexpr int penalty = 1;
constexpr int ownGoal = 2;

class ScorersRankingTest : public PlayerTest {};

TEST_F(ScorersRankingTest, GoalRankingsOfTheFullSeasonMatchTheText) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    // [venue 0..2][ranking] from the text: venue 1 all, 2 home, 3 away.
    std::map<int, PlayerCounts> expected[3];
    // Game i and season_.events[i] describe the same match, so one index serves both.
    for (std::size_t i = 0; i < season_.season.games.size(); ++i) {
        const TSeasonGame& game = season_.season.games[i];
        for (int side : {Home, Away}) {
            const QString& team = side == Home ? game.homeTeam : game.awayTeam;
            const QString& other = side == Home ? game.awayTeam : game.homeTeam;
            // Example: an own goal listed among the home side's goals goes to the away team's
            // player and so to venue index 2, away; an ordinary away goal gets side + 1 = 2 as
            // well.
            for (const TGoalEvent& goal : season_.events[i].sides[std::size_t(side)].goals) {
                // An own goal is the other side's player's.
                const int venue = goal.ownGoal ? (side == Home ? 2 : 1) : side + 1;
                const PlayerKey key = Key(goal.ownGoal ? other : team, goal.scorer);
                // Each counted goal feeds two tables: a penalty goes to WithPenalties and
                // Penalties, an ordinary goal to WithPenalties and WithoutPenalties. An own goal
                // goes only to OwnGoals, so it never raises a player's goal total.
                std::vector<int> rankings;
                if (goal.ownGoal)
                    rankings = {Ranking::OwnGoals};
                else if (goal.penalty)
                    rankings = {Ranking::WithPenalties, Ranking::Penalties};
                else
                    rankings = {Ranking::WithPenalties, Ranking::WithoutPenalties};
                // Index 0 collects every goal next to its own venue, matching the all-games table.
                for (int ranking : rankings)
                    for (int v : {0, venue})
                        ++expected[v][ranking][key];
            }
        }
    }
    // Type 1 builds the goal rankings read here.
    TScorersRanking rankings(*league, nullptr, 1);
    // Table venues start at 1 and the expected array at 0, hence venue - 1.
    for (int venue = 1; venue <= 3; ++venue)
        for (int ranking : {Ranking::WithPenalties, Ranking::Penalties, Ranking::OwnGoals,
                            Ranking::WithoutPenalties})
            EXPECT_EQ(Counts(rankings.Table(venue, ranking)), expected[venue - 1][ranking])
                << "venue " << venue << " ranking " << ranking;

    // The top of the season: Mbappé, 25 goals with penalties, ranked first.
    const TPrintTableRecord& top = *rankings.Table(1, Ranking::WithPenalties).Items(0);
    // Only the leader's count is compared, so a tie at the top does not affect the check,
    // whichever entry max_element returns.
    const auto most = std::max_element(
        expected[0][Ranking::WithPenalties].begin(), expected[0][Ranking::WithPenalties].end(),
        [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(top.count, most->second);
    EXPECT_EQ(top.count, 25);
    // Built with type 1, the productivity table has no rows.
    EXPECT_EQ(rankings.Table(1, Ranking::Productivity).Count(), 0)
        << "minutes per goal only for their type";
}

// The decisive goal of a won game is the winner's latest goal that is not an own goal.
TEST_F(ScorersRankingTest, DecisiveGoalsOfTheFullSeasonMatchTheText) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    PlayerCounts expected;
    for (std::size_t i = 0; i < season_.season.games.size(); ++i) {
        const TSeasonGame& game = season_.season.games[i];
        // A draw has no decisive goal.
        if (game.homeGoals == game.awayGoals)
            continue;
        const int winner = game.homeGoals > game.awayGoals ? Home : Away;
        const TGoalEvent* decisive = nullptr;
        // A later minute always replaces the current pick. At the same minute, the entry whose
        // time compares smaller replaces it, so the pick does not depend on the order in which
        // goals are listed.
        for (const TGoalEvent& goal : season_.events[i].sides[std::size_t(winner)].goals)
            if (!goal.ownGoal &&
                (!decisive || goal.time.minute > decisive->time.minute ||
                 (goal.time.minute == decisive->time.minute && goal.time < decisive->time)))
                decisive = &goal;
        // A winner whose goals are all own goals credits nobody.
        if (decisive)
            ++expected[Key(winner == Home ? game.homeTeam : game.awayTeam, decisive->scorer)];
    }
    // Type 4 builds the decisive-goal table.
    TScorersRanking rankings(*league, nullptr, 4);
    EXPECT_EQ(Counts(rankings.Table(1, Ranking::DecisiveGoals)), expected);
}

// Matchday 1: Team 1 v Team 2 3-1, Team 3 v Team 4 2-1; matchday 2: Team 2 v
// Team 1 1-1, Team 4 v Team 3 2-1 (its goal an own goal of Team 4).
void GoalEvents(TLeagueFileWriter& w) {
    // Arguments read matchday, game, home goals, away goals, matching the scores in the comment
    // above.
    w.SetFixtures(1, 1, 3, 1);
    for (int n = 1; n <= 4; ++n)
        w.SetFullPlayer(1, 1, 1, n, n);
    // Player 5 comes on for player 2 at 80', so P1-5 plays 90 - 80 + 1 = 11 minutes, and his
    // 85th-minute goal is the decisive one of the 3-1.
    w.SetSubstitute(1, 1, 1, 1, 5, 2, 80);
    w.SetScorer(1, 1, 1, 1, 1, 10, ordinary);
    // P1-1's second goal is the only penalty, so he has 2 goals with penalties but only 1 in
    // Penalties.
    w.SetScorer(1, 1, 1, 2, 1, 30, penalty);
    w.SetScorer(1, 1, 1, 3, 5, 85, ordinary);
    for (int n = 1; n <= 3; ++n)
        w.SetFullPlayer(1, 1, 2, n, n);
    // Player 4 replaces player 1 at 60', leaving P2-1 a 60-minute game with one goal: a rate of
    // 60.
    w.SetSubstitute(1, 1, 2, 1, 4, 1, 60);
    w.SetScorer(1, 1, 2, 1, 1, 50, ordinary);

    // Entered in the order 70', 20'; the away goal has no minute, a
    // fourth entry no player: neither counts.
    w.SetFixtures(1, 2, 2, 1);
    // The 70' goal is entered before the 20' one, so the decisive pick cannot simply take the last
    // entry.
    w.SetScorer(1, 2, 1, 1, 1, 70, ordinary);
    w.SetScorer(1, 2, 1, 2, 2, 20, ordinary);
    w.SetScorer(1, 2, 2, 1, 1, 0, ordinary);
    w.SetScorer(1, 2, 1, 3, 0, 30, ordinary);

    // A draw: both goals count in the goal tables, but neither is decisive.
    w.SetFixtures(2, 1, 1, 1);
    w.SetScorer(2, 1, 1, 1, 2, 102, ordinary);
    w.SetScorer(2, 1, 2, 1, 3, 5, ordinary);

    // 45+2' and 40'; Team 3's goal an own goal of Team 4's player 4 at 89'.
    w.SetFixtures(2, 2, 2, 1);
    w.SetScorer(2, 2, 1, 1, 2, 102, ordinary);
    w.SetScorer(2, 2, 1, 2, 3, 40, ordinary);
    w.SetScorer(2, 2, 1, 21, 4, 89, ownGoal);
}

class SmallScorersTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        league_ = OpenSmall(GoalEvents);
        ASSERT_TRUE(league_);
    }
    // Derives the team from the second character of the player name, "P1-5" giving "Team 1", so it
    // holds only for single-digit team numbers.
    static PlayerCounts Expect(std::initializer_list<std::pair<const char*, int>> players) {
        PlayerCounts counts;
        for (const auto& [player, count] : players)
            counts[{std::string("Team ") + player[1], player}] = count;
        return counts;
    }
    std::unique_ptr<TLeagueDataExpanded> league_;
};

TEST_F(SmallScorersTest, EachGoalCountsInItsRankingsAndVenues) {
    TScorersRanking rankings(*league_, nullptr, 1);
    // Matchday 1's minute-less away goal and player-less entry are absent, as is P4-4's own goal,
    // which appears only in OwnGoals.
    EXPECT_EQ(Counts(rankings.Table(1, Ranking::WithPenalties)), Expect({{"P1-1", 2},
                                                                         {"P1-5", 1},
                                                                         {"P2-1", 1},
                                                                         {"P3-1", 1},
                                                                         {"P3-2", 1},
                                                                         {"P2-2", 1},
                                                                         {"P1-3", 1},
                                                                         {"P4-2", 1},
                                                                         {"P4-3", 1}}));
    EXPECT_EQ(Counts(rankings.Table(1, Ranking::Penalties)), Expect({{"P1-1", 1}}));
    EXPECT_EQ(Counts(rankings.Table(1, Ranking::OwnGoals)), Expect({{"P4-4", 1}}));
    // Away without penalties: P2-1 on matchday 1 and P1-3 on matchday 2; Team 3's only away goal
    // is an own goal and so is absent.
    EXPECT_EQ(Counts(rankings.Table(3, Ranking::WithoutPenalties)),
              Expect({{"P2-1", 1}, {"P1-3", 1}}));
    const TPrintTablePlayer& home = rankings.Table(2, Ranking::WithPenalties);
    EXPECT_EQ(home.Items(0)->name, QStringLiteral("P1-1"));
    EXPECT_EQ(home.Items(0)->countedGames, 2) << "each entry names its matchday";
}

TEST_F(SmallScorersTest, TheDecisiveGoalIsTheWinnersLatestOwnGoalsLeftOut) {
    TScorersRanking rankings(*league_, nullptr, 4);
    // 3-1: the 85th minute; 2-1 entered 70', 20': the 70th; 45+2' before
    // 40' and the 89th-minute own goal; the draw has none.
    EXPECT_EQ(Counts(rankings.Table(1, Ranking::DecisiveGoals)),
              Expect({{"P1-5", 1}, {"P3-1", 1}, {"P4-2", 1}}));
    // Every won game here is a home win, so the away table is empty.
    EXPECT_EQ(Counts(rankings.Table(3, Ranking::DecisiveGoals)), PlayerCounts());
}

TEST_F(SmallScorersTest, ProductivityCountsTheMinutesOfTheGamesPlayed) {
    TScorersRanking rankings(*league_, nullptr, TScorersRanking::ProductivityType);
    const TPrintTablePlayer& table = rankings.Table(1, Ranking::Productivity);
    std::map<std::string, double> minutes;
    // Collects each listed player's minutes per goal by name.
    for (int n = 0; n < table.Count(); ++n)
        minutes[platform::toAnsi(table.Items(n)->name)] = table.Items(n)->value;
    // On at 80: 90 - 80 + 1; two goals in 90 minutes; off at 60. Scorers
    // of games without line-ups played no minute and have no rate.
    EXPECT_EQ(minutes, (std::map<std::string, double>{{"P1-5", 11}, {"P1-1", 45}, {"P2-1", 60}}));
    EXPECT_EQ(table.Items(0)->name, QStringLiteral("P1-5")) << "fewer minutes first";
    // Only P2-1 scored away in a game with line-ups.
    EXPECT_EQ(rankings.Table(3, Ranking::Productivity).Items(0)->name, QStringLiteral("P2-1"));
}

// Withdrawing team 4 removes the second game of matchday 1, team 3 against team 4, so only the
// goal of the first game counts.
TEST_F(ScorersRankingTest, GamesOfAnExcludedTeamCountForNobody) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 0);
        w.SetScorer(1, 1, 1, 1, 1, 10, ordinary);
        w.SetFixtures(1, 2, 1, 0);
        w.SetScorer(1, 2, 1, 1, 1, 10, ordinary);
        w.SetWithdrawal(4, 254, 0, 0, 0);
    });
    TScorersRanking rankings(*league, nullptr, 1);
    EXPECT_EQ(Counts(rankings.Table(1, Ranking::WithPenalties)),
              (PlayerCounts{{{"Team 1", "P1-1"}, 1}}));
}

} // namespace
} // namespace playertest
