/*
 * Checks the per-player season figures of TTeamPlayers: starts, substitute appearances, minutes,
 * goals, cards and passes. One test rebuilds every player's totals from a full season's event text
 * and compares them with what the league file yields; the other writes a tiny league with edge
 * cases such as added-time substitutions, an own goal and an unplayed game. Both key players by
 * team and player name, so the text side and the league side have to produce the same name
 * strings.
 */
#include "windows/league/TeamPlayers.h"
#include "PlayerFixture.h"

#include <algorithm>
#include <map>

namespace {

// Goal kind codes for SetScorer: an ordinary goal and an own goal.
constexpr int ordinary = 255;
constexpr int ownGoal = 2;

class TeamPlayersTest : public playertest::PlayerTest {};

// One player's expected or counted sums; the defaulted equality compares all four fields.
struct Totals {
    int started = 0;
    int substitute = 0;
    int minutes = 0;
    int goals = 0;
    bool operator==(const Totals&) const = default;
};

TEST_F(TeamPlayersTest, FullSeasonGamesMinutesAndGoalsOfEveryPlayerAgainstTheText) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    // From the text: per (short team name, short player name).
    std::map<playertest::PlayerKey, Totals> expected;
    for (std::size_t i = 0; i < season_.season.games.size(); ++i) {
        const TSeasonGame& game = season_.season.games[i];
        for (int side : {Home, Away}) {
            const QString& team = side == Home ? game.homeTeam : game.awayTeam;
            const TSideEvents& events = season_.events[i].sides[std::size_t(side)];
            // Entry and exit minutes; a minute in added time is the half's end.
            std::map<QString, std::pair<int, int>> time;
            for (const TStarter& starter : events.lineUp) {
                ++expected[Key(team, starter.player)].started;
                // Starters are on the pitch from minute 1 to minute 90 unless a substitution
                // changes the end.
                time[starter.player] = {1, 90};
            }
            // A league file keeps a side's first three substitutions in time order.
            std::vector<TSubstitutionEvent> changes = events.substitutions;
            // A stable sort keeps text order for substitutions at the same time before the list is
            // cut to three.
            std::stable_sort(changes.begin(), changes.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            changes.resize(std::min<std::size_t>(changes.size(), 3));
            for (const TSubstitutionEvent& change : changes) {
                // Capping at 90 turns any second-half added-time minute into 90.
                const int minute = std::min(change.time.minute, 90);
                ++expected[Key(team, change.playerOn)].substitute;
                time[change.playerOn] = {minute, 90};
                time[change.playerOff].second = minute;
            }
            for (const auto& [player, span] : time)
                expected[Key(team, player)].minutes += span.second - span.first + 1;
            for (const TGoalEvent& goal : events.goals)
                if (!goal.ownGoal)
                    ++expected[Key(team, goal.scorer)].goals;
        }
    }
    std::map<playertest::PlayerKey, Totals> counted;
    for (int team = 1; team <= league->GetNumberTeams(); ++team) {
        std::string teamName;
        league->GetTeamName(std::uint8_t(team), teamName);
        const TTeamPlayers players(*league, team);
        for (const TTeamPlayers::Player& player : players.Players()) {
            // Player slots without a name are skipped, so they cannot collide with a text key.
            if (player.name.empty())
                continue;
            Totals& totals = counted[{teamName, player.name}];
            totals.started += player.Value(TTeamPlayers::StartedColumn);
            totals.substitute += player.Value(TTeamPlayers::SubstituteColumn);
            totals.minutes += player.Value(TTeamPlayers::TimeColumn);
            totals.goals += player.Value(TTeamPlayers::GoalsColumn);
        }
    }
    int checked = 0;
    for (const auto& [key, totals] : expected) {
        // Every player from the text must exist in the league file; extra league players are not
        // checked.
        ASSERT_TRUE(counted.count(key)) << key.first << " " << key.second;
        const Totals& got = counted[key];
        EXPECT_EQ(got.started, totals.started) << key.first << " " << key.second;
        EXPECT_EQ(got.substitute, totals.substitute) << key.first << " " << key.second;
        EXPECT_EQ(got.minutes, totals.minutes) << key.first << " " << key.second;
        EXPECT_EQ(got.goals, totals.goals) << key.first << " " << key.second;
        ++checked;
    }
    // More than 300 players checked, so an empty or truncated season cannot pass.
    EXPECT_GT(checked, 20 * 15);
}

TEST_F(TeamPlayersTest, MinutesOwnGoalsCardsAndGamesThatCountNothing) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        // Matchday 1, 1-2 2:1: team 1's players 1-2 start; both go off in
        // added time, player 1 at 45+9 (stored 109) for player 3, player 2 at
        // 90+3 (stored 93) for player 4: each change counts at its half's end.
        w.SetFixtures(1, 1, 2, 1);
        w.SetFullPlayer(1, 1, 1, 1, 1);
        w.SetFullPlayer(1, 1, 1, 2, 2);
        // Player 1 leaves at stored minute 109 (45+9) and is counted off at 45; player 3 enters
        // then: 45..90 gives 46 minutes, player 1 gets 1..45, 45 minutes.
        w.SetSubstitute(1, 1, 1, 1, 3, 1, 109);
        // Stored 93 is second-half added time, counted as 90: player 4 plays 90..90, one minute,
        // player 2 the full 90.
        w.SetSubstitute(1, 1, 1, 2, 4, 2, 93);
        w.SetScorer(1, 1, 1, 1, 1, 10, ordinary);
        w.SetScorer(1, 1, 1, 2, 5, 20, ownGoal); // an opponent's own goal
        w.SetCard(1, 1, 1, 1, 2, 30, 1);
        w.SetCard(1, 1, 1, 2, 2, 80, 2);
        // This records a pass for player 3, the only nonzero passes value expected.
        w.SetPasse(1, 1, 1, 1, 3);
        // Matchday 2, 2-1 not played: its line-up counts nothing.
        w.SetFullPlayer(2, 1, 2, 1, 1);
    });
    ASSERT_TRUE(league);
    const TTeamPlayers players(*league, 1);
    // Five players are expected, including player 5 named in the opponent's own goal.
    ASSERT_EQ(players.Players().size(), 5u);
    const auto& p = players.Players();
    struct Case {
        int player, started, substitute, minutes, goals, yellow, red, passes;
    } cases[] = {
        {1, 1, 0, 45, 1, 0, 0, 0},
        {2, 1, 0, 90, 0, 1, 1, 0},
        {3, 0, 1, 46, 0, 0, 0, 1},
        {4, 0, 1, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TTeamPlayers::Player& player = p[std::size_t(c.player - 1)];
        EXPECT_EQ(player.Value(TTeamPlayers::StartedColumn), c.started) << c.player;
        EXPECT_EQ(player.Value(TTeamPlayers::SubstituteColumn), c.substitute) << c.player;
        EXPECT_EQ(player.Value(TTeamPlayers::TimeColumn), c.minutes) << c.player;
        EXPECT_EQ(player.Value(TTeamPlayers::GoalsColumn), c.goals) << c.player;
        EXPECT_EQ(player.Value(TTeamPlayers::YellowCardsColumn), c.yellow) << c.player;
        EXPECT_EQ(player.Value(TTeamPlayers::RedCardsColumn), c.red) << c.player;
        EXPECT_EQ(player.Value(TTeamPlayers::PassesColumn), c.passes) << c.player;
    }
    // The own goal is nobody's goal.
    EXPECT_EQ(p[4].Value(TTeamPlayers::GoalsColumn), 0);
    const std::vector<int> alphabetical = players.AlphabeticalOrder();
    EXPECT_EQ(alphabetical, (std::vector<int>{1, 2, 3, 4, 5}));
    // Descending minutes: player 2 90, player 3 46, player 1 45, player 4 1, then player 5.
    EXPECT_EQ(players.OrderByColumn(alphabetical, TTeamPlayers::TimeColumn),
              (std::vector<int>{2, 3, 1, 4, 5}));
    // A team number outside the league has no players.
    EXPECT_TRUE(TTeamPlayers(*league, 9).Players().empty());
}

} // namespace
