/*
 * Tests the count of different scorers per team, split by venue, and the window that shows it. The
 * first test builds its expected counts from the season's own goal events and compares them with
 * TScorersPerTeam::Count. The second builds a four-team league by hand, with an own goal and a
 * withdrawn team, and checks each count. The window test opens a league where no game has been
 * played. It checks that every team still gets a line and that the away item of the popup sets the
 * venue filter and the title.
 */
#include "windows/form/ScorersPerTeam.h"
#include "menus/HMIPopupMenu.h"
#include "PlayerFixture.h"
#include "TableWindowFixture.h"
#include "windows/form/FormScorerTeam.h"

#include <map>
#include <set>

#include <QAction>

namespace {

// Passed as the last argument of SetScorer, for a normal goal and for an own goal.
constexpr int ordinary = 255;
constexpr int ownGoal = 2;

class ScorersPerTeamTest : public playertest::PlayerTest {};

TEST_F(ScorersPerTeamTest, FullSeasonCountsTheDifferentScorersOfTheText) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    // [venue 0..2][short team name]: the scorers' short names.
    std::map<std::string, std::set<std::string>> expected[3];
    // Walks the games by index so that events[i] gives the goals of games[i].
    for (std::size_t i = 0; i < season_.season.games.size(); ++i) {
        const TSeasonGame& game = season_.season.games[i];
        for (int side : {Home, Away}) {
            const QString& team = side == Home ? game.homeTeam : game.awayTeam;
            for (const TGoalEvent& goal : season_.events[i].sides[std::size_t(side)].goals) {
                // Own goals are skipped, so they add a scorer to neither side.
                if (goal.ownGoal)
                    continue;
                const playertest::PlayerKey key = Key(team, goal.scorer);
                expected[0][key.first].insert(key.second);
                // side + 1 puts the same scorer into the home or away set as well, so the array of
                // three only holds if Home and Away are 0 and 1.
                expected[side + 1][key.first].insert(key.second);
            }
        }
    }
    const TScorersPerTeam scorers(*league);
    int total = 0;
    for (int team = 1; team <= league->GetNumberTeams(); ++team) {
        std::string name;
        league->GetTeamName(std::uint8_t(team), name);
        // Every team must have at least one scorer who is not an own goal in the full season, or
        // it has no expected entry.
        ASSERT_TRUE(expected[0].count(name)) << name;
        // Venue 1 is all games, 2 home and 3 away, matched to expected[venue - 1]. Each set keeps
        // every scorer only once, so its size is the number of different scorers.
        for (int venue = 1; venue <= 3; ++venue)
            EXPECT_EQ(scorers.Count(venue, team), int(expected[venue - 1][name].size()))
                << name << " venue " << venue;
        total += scorers.Count(1, team);
    }
    // Guards against a nearly empty season, where the equality checks above would pass with zero
    // everywhere.
    EXPECT_GT(total, 5 * league->GetNumberTeams());
}

// Matchday 1: 1-2 and 3-4; matchday 2: 2-1 and 4-3 (team 4 excluded).
struct SmallCase {
    int team;
    int all, home, away;
};

TEST_F(ScorersPerTeamTest, EachPlayerCountsOncePerVenueAndOwnGoalsMakeNoScorer) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        // Team 1's player 1 twice at home, once away; team 2's player 1 an
        // own goal for team 1, its player 2 once at home.
        w.SetFixtures(1, 1, 3, 0);
        w.SetScorer(1, 1, 1, 1, 1, 10, ordinary);
        w.SetScorer(1, 1, 1, 2, 1, 20, ordinary);
        w.SetScorer(1, 1, 1, 3, 1, 30, ownGoal);
        w.SetFixtures(2, 1, 1, 1);
        w.SetScorer(2, 1, 1, 1, 2, 40, ordinary);
        w.SetScorer(2, 1, 2, 1, 1, 50, ordinary);
        // Team 3's goals against the excluded team 4 do not count.
        w.SetFixtures(1, 2, 1, 0);
        w.SetScorer(1, 2, 1, 1, 1, 10, ordinary);
        w.SetFixtures(2, 2, 0, 2);
        w.SetScorer(2, 2, 2, 1, 2, 10, ordinary);
        w.SetScorer(2, 2, 2, 2, 3, 20, ordinary);
        w.SetWithdrawal(4, 254, 0, 0, 0);
    });
    ASSERT_TRUE(league);
    const TScorersPerTeam scorers(*league);
    // Team 1: player 1 scored three times but counts as one scorer, with 1 at home and 1 away.
    // Team 2: the own goal makes no scorer, so only player 2 counts, at home. Team 3 gets 0
    // because its only goals were against the withdrawn team 4.
    const SmallCase cases[] = {{1, 1, 1, 1}, {2, 1, 1, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}};
    for (const SmallCase& c : cases) {
        EXPECT_EQ(scorers.Count(1, c.team), c.all) << "team " << c.team;
        EXPECT_EQ(scorers.Count(2, c.team), c.home) << "team " << c.team;
        EXPECT_EQ(scorers.Count(3, c.team), c.away) << "team " << c.team;
    }
    // Teams with no scorer and the withdrawn team still get a row in Values.
    EXPECT_EQ(scorers.Values(1, 1).size(), 4u) << "every team has a row";
}

} // namespace

namespace tabletest {
namespace {

class ScorerTeamWindowTest : public TableWindowTest {};

TEST_F(ScorerTeamWindowTest, EveryTeamHasARowWithoutAPlayedMatchday) {
    SmallLeague small;
    // Twelve scores of {-1, -1} leave every game of the round robin unplayed.
    small.games = RoundRobin(std::vector<std::pair<int, int>>(12, {-1, -1}));
    auto league = Open(small);
    auto& window = MakeWindow(CreateScorerTeamWindow, *league, {});
    const QStringList lines = Text(window);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Number of scorers per team ")))
        << lines.at(0).toStdString();
    for (int team = 1; team <= 4; ++team)
        EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Team %1").arg(team)));

    // Triggering the popup's QAction takes the same path as a user's click.
    window.PopupMenu()->FindItem(TFenetreMDI::PlaceAwayItem)->menuItem->trigger();
    EXPECT_EQ(window.PlaceFilter, AwayGames);
    EXPECT_TRUE(Text(window).at(0).contains(window.PlaceFilterSuffix()));
}

} // namespace
} // namespace tabletest
