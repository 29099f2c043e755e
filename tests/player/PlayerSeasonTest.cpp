/*
 * Checks that TPlayerSeason::Gather turns a league's match records into per-player season records:
 * minutes on and off, cards, goals scored and conceded, marks, and team results split by the
 * player's role. Each test builds a small league through a TLeagueFileWriter callback given to
 * OpenSmall, or opens the full season. It then gathers one player by name up to the league's last
 * matchday with the data library's limits, and reads Of(venue, slot). Slots number the teams the
 * name was found in, and slot 4 sums them. Venue 1 holds every game, 2 home games and 3 away
 * games. The last test rebuilds its expected counts from the season text itself.
 */
#include "PlayerFixture.h"

#include "TeamName.h"
#include "windows/player/PlayerSeason.h"

#include <algorithm>
#include <map>
#include <set>

namespace playertest {
namespace {

using Season = TPlayerSeason;
// Card kinds as the league file stores them; a second yellow is read back as red, which the first
// test checks.
constexpr int yellow = 1;
constexpr int red = 2;
// Goal kinds passed to SetScorer; CountGoalPeriods reports penalties in kinds[0] and own goals in
// kinds[1].
constexpr int ordinary = 255;
constexpr int penalty = 1;
constexpr int ownGoal = 2;
// Own goals are stored in the scorer's side after its first 20 entries.
constexpr int firstOwnGoalEntry = 21;

// Adds one helper so each case gathers a season the same way as the windows do.
class PlayerSeasonTest : public PlayerTest {
protected:
    // Returns a fresh season by value, so no state carries from one gathered name to the next; the
    // cutoff is always the league's last matchday.
    Season Gather(TLeagueDataExpanded& league, const std::string& name) {
        Season season;
        season.Gather(league, name, league.GetLastDay(), Season::Limits::FromDataLibrary());
        return season;
    }
};

// Matchday 1, game 1: Team 1 beats Team 2 2-0. Team 1's line-up P1-1, P1-2,
// P1-5; P1-1 booked at 20 and 70; P1-3 on for P1-2 at 46, P1-4 on for P1-5
// at 90+5; P1-3 scores at 60; Team 2's P2-2 scores an own goal at 80 past
// his goalkeeper P2-1, who plays the whole game.
void FirstGame(TLeagueFileWriter& w) {
    // Position 1 makes P2-1 a goalkeeper, which the conceded-goal checks below depend on.
    w.SetPlayerName(2, 1, "P2-1", 1);
    w.SetFixtures(1, 1, 2, 0);
    // Line-up entries 1, 2 and 3 get players 1, 2 and 5, so P1-5 takes the third entry while P1-3
    // stays on the bench.
    for (int n : {1, 2, 5})
        w.SetFullPlayer(1, 1, 1, n == 5 ? 3 : n, n);
    w.SetFullPlayer(1, 1, 2, 1, 1);
    w.SetFullPlayer(1, 1, 2, 2, 2);
    w.SetCard(1, 1, 1, 1, 1, 20, yellow);
    w.SetCard(1, 1, 1, 2, 1, 70, yellow);
    w.SetSubstitute(1, 1, 1, 1, 3, 2, 46);
    // 95 is written for 90+5; the checks expect it to be read back as minute 90.
    w.SetSubstitute(1, 1, 1, 2, 4, 5, 95);
    w.SetScorer(1, 1, 1, 1, 3, 60, ordinary);
    // The own goal goes on Team 2's side, in the first entry past the scorer's own 20, so it is
    // credited to P2-2 and conceded by P2-1.
    w.SetScorer(1, 1, 2, firstOwnGoalEntry, 2, 80, ownGoal);
}

// Walks each player of the one game through his on and off minutes, then checks cards, goals and
// goals conceded on three of them.
TEST_F(PlayerSeasonTest, MinutesCardsAndGoalsOfOneGame) {
    auto league = OpenSmall(FirstGame);
    ASSERT_TRUE(league);
    struct Case {
        std::string player;
        int on, off;
        int starterMinutes, substituteMinutes;
    };
    // A second yellow at 70 sends off; replaced at 46 goes off at 45; on at
    // 90+5 is on at 90.
    const Case cases[] = {
        {"P1-1", 1, 70, 70, 0}, {"P1-2", 1, 45, 45, 0}, {"P1-3", 46, 90, 0, 45},
        {"P1-4", 90, 90, 0, 1}, {"P1-5", 1, 90, 90, 0}, {"P2-1", 1, 90, 90, 0},
    };
    for (const Case& c : cases) {
        const Season season = Gather(*league, c.player);
        // Every name here belongs to one team only, so exactly one slot is found.
        ASSERT_EQ(season.SlotsFound(), 1) << c.player;
        // days is indexed by matchday, so days[1] is matchday 1.
        const Season::Day& day = season.Of(1, 1).days[1];
        EXPECT_EQ(day.on, c.on) << c.player;
        EXPECT_EQ(day.off, c.off) << c.player;
        // Minutes count both ends: P1-3 on at 46 and off at 90 gives 90 - 46 + 1 = 45, and P1-4 on
        // and off at 90 gives 1.
        const auto minutes = season.CountPlayedMinutes(1, 1);
        EXPECT_EQ(minutes.starterMinutes, c.starterMinutes) << c.player;
        EXPECT_EQ(minutes.substituteMinutes, c.substituteMinutes) << c.player;
        // Home for Team 1, away for Team 2; nothing at the other venue.
        const int venue = c.player[1] == '1' ? 2 : 3;
        EXPECT_EQ(season.Of(venue, 1).days[1].on, c.on) << c.player;
        EXPECT_EQ(season.Of(5 - venue, 1).days[1].on, Season::DidNotPlay) << c.player;
    }

    const Season booked = Gather(*league, "P1-1");
    const Season::Record& r = booked.Of(1, 1);
    // The second yellow adds one red and leaves the yellow count at 1.
    EXPECT_EQ(r.yellowCardCount, 1);
    EXPECT_EQ(r.redCardCount, 1);
    EXPECT_EQ(r.days[1].cards[0].kind, yellow);
    EXPECT_EQ(r.days[1].cards[0].minute, 20);
    EXPECT_EQ(r.days[1].cards[1].kind, red) << "the second yellow is stored as red";
    EXPECT_EQ(r.days[1].cards[1].minute, 70);
    EXPECT_EQ(r.resultsByRole[Season::Starter - 1][Season::Win - 1], 1);
    // The 2 is the team's whole score, own goal at 80 included, although P1-1 was sent off at 70:
    // these counts follow the team's game, not the player's minutes.
    EXPECT_EQ(r.goalsByRole[Season::Starter - 1][0], 2);

    const Season scorer = Gather(*league, "P1-3");
    EXPECT_EQ(scorer.Of(1, 1).goalCount, 1);
    ASSERT_EQ(scorer.Of(1, 1).days[1].goals.size(), 1u);
    EXPECT_EQ(scorer.Of(1, 1).days[1].goals[0].minute, 60);
    EXPECT_EQ(scorer.Of(1, 1).lastGoalDay, 1);
    // P1-3 came on as a substitute, so the same two team goals land under the Substitute role.
    EXPECT_EQ(scorer.Of(1, 1).goalsByRole[Season::Substitute - 1][0], 2);

    // The goalkeeper concedes the other side's goal and his own side's own
    // goal; the own goal is its scorer's goal of that kind.
    const Season keeper = Gather(*league, "P2-1");
    // Slot 4, the sum of all slots, still reports the position given by SetPlayerName.
    EXPECT_EQ(keeper.PositionOf(4), Season::Goalkeeper);
    const auto& conceded = keeper.Of(1, 1).days[1].conceded;
    ASSERT_EQ(conceded.size(), 2u);
    // The list follows time order: P1-3's goal at 60 comes first, the own goal at 80 second.
    EXPECT_EQ(conceded[0].minute, 60);
    EXPECT_EQ(conceded[1].kind, ownGoal);
    EXPECT_EQ(keeper.Of(1, 1).concededTotal, 2);
    EXPECT_EQ(keeper.Of(1, 1).lastConcededDay, 1);
    // The last goal conceded was at 80, so 80 through 90 gives 11 minutes.
    EXPECT_EQ(keeper.Of(1, 1).minutesSinceConceded, 90 - 80 + 1);
    const Season ownScorer = Gather(*league, "P2-2");
    // kinds[1] holds own goals, so P2-2's own goal is his one goal of that kind.
    EXPECT_EQ(ownScorer.CountGoalPeriods(1, 1).kinds[1], 1);
    EXPECT_EQ(ownScorer.Of(1, 1).concededTotal, 0) << "only a goalkeeper keeps the list";
    // Only the list and total are kept for goalkeepers; the day of the last goal conceded is set
    // for any player of the side.
    EXPECT_EQ(ownScorer.Of(1, 1).lastConcededDay, 1);
}

// Tells apart three empty days: a game that does not count, a game the player missed, and a game
// not yet played.
TEST_F(PlayerSeasonTest, UnplayedExcludedAndAbsentMatchdays) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        w.SetFixtures(1, 1, 1, 1);
        w.SetFixtures(1, 2, 3, 0);
        // Team 4 is excluded, so every game against it is stored as no game.
        w.SetWithdrawal(4, 254, 0, 1, 1); // Team 4 excluded
        w.SetFullPlayer(1, 1, 1, 1, 1);
        w.SetFullPlayer(1, 2, 1, 1, 1);
        w.SetFixtures(2, 2, 1, 1); // 4-3 on matchday 2; 2-1 not played yet
    });
    ASSERT_TRUE(league);
    // Matchday 2 has a fixture, so it is the last day and Gather reads both matchdays.
    ASSERT_EQ(league->GetLastDay(), 2);
    const Season limits = Gather(*league, "P1-1");
    // noGame and notPlayed come from the gathered limits, unlike DidNotPlay, which is a constant
    // of the season type.
    const int noGame = limits.GetLimits().NoGame();
    const int notPlayed = limits.GetLimits().NotPlayedYet();

    // Against an excluded team: no game that counts, whatever the line-up.
    const Season third = Gather(*league, "P3-1");
    EXPECT_EQ(third.Of(1, 1).days[1].on, noGame);
    EXPECT_EQ(third.Of(1, 1).days[2].on, noGame);
    EXPECT_EQ(third.Of(1, 1).teamGameCount, 0);
    EXPECT_EQ(third.Of(1, 1).starterCount, 0);

    // Not in the squad while the team played: role 3, the results count.
    const Season absent = Gather(*league, "P1-2");
    // P1-2 is in no line-up, but his team's 1-1 draw on matchday 1 still counts under the
    // NotPlaying role.
    const Season::Record& r = absent.Of(1, 1);
    EXPECT_EQ(r.days[1].on, Season::DidNotPlay);
    EXPECT_EQ(r.days[2].on, notPlayed);
    EXPECT_EQ(r.teamGameCount, 1);
    EXPECT_EQ(r.resultsByRole[Season::NotPlaying - 1][Season::Draw - 1], 1);
    EXPECT_EQ(r.goalsByRole[Season::NotPlaying - 1][0], 1);
    // 0 means he never played a day.
    EXPECT_EQ(r.lastPlayedDay, 0);
    // FixtureOf takes a slot and a matchday; on matchday 2 team 1 is away to team 2.
    const Season::Fixture second = absent.FixtureOf(1, 2);
    EXPECT_FALSE(second.home);
    EXPECT_EQ(second.opponent, 2);
    EXPECT_EQ(second.team, 1);

    // A name no team lists: no slot, every count 0.
    const Season nobody = Gather(*league, "Nobody");
    EXPECT_EQ(nobody.SlotsFound(), 0);
    EXPECT_EQ(nobody.Of(1, 4).teamGameCount, 0);
    EXPECT_EQ(Gather(*league, "").SlotsFound(), 0);
}

// One name in teams 1 and 3 gives two slots; each keeps its own goals and passes, and slot 4 sums
// them.
TEST_F(PlayerSeasonTest, NamesakesInTwoTeamsStayTwoSlots) {
    auto league = OpenSmall([](TLeagueFileWriter& w) {
        // Position 4 reads back as Forward for slot 2.
        w.SetPlayerName(1, 2, "Same Name", 3);
        w.SetPlayerName(3, 4, "Same Name", 4);
        w.SetFixtures(1, 1, 1, 0);
        w.SetFixtures(1, 2, 2, 1);
        w.SetFullPlayer(1, 1, 1, 1, 2);
        w.SetFullPlayer(1, 2, 1, 1, 4);
        w.SetScorer(1, 1, 1, 1, 2, 10, ordinary);
        // The penalty at 30 is the only goal of its kind, which CountGoalPeriods shows on slot 4.
        w.SetScorer(1, 2, 1, 1, 4, 30, penalty);
        w.SetScorer(1, 2, 1, 2, 4, 50, ordinary);
        w.SetPasse(1, 2, 1, 1, 4);
    });
    ASSERT_TRUE(league);
    const Season season = Gather(*league, "Same Name");
    ASSERT_EQ(season.SlotsFound(), 2);
    // Slots follow team numbers: team 1 is slot 1 and team 3 is slot 2.
    EXPECT_EQ(season.SlotOf(1).team, 1);
    EXPECT_EQ(season.SlotOf(2).team, 3);
    EXPECT_EQ(season.PositionOf(2), Season::Forward);
    EXPECT_EQ(season.Of(1, 1).goalCount, 1);
    EXPECT_EQ(season.Of(1, 2).goalCount, 2);
    EXPECT_EQ(season.Of(1, 1).passCount, 0);
    EXPECT_EQ(season.Of(1, 2).passCount, 1);
    EXPECT_EQ(season.FixtureOf(1, 1).opponent, 2);
    EXPECT_EQ(season.FixtureOf(2, 1).opponent, 4);
    // Slot 4 adds both; the goals of one matchday follow each other.
    const Season::Record& all = season.Of(1, 4);
    EXPECT_EQ(all.goalCount, 3);
    EXPECT_EQ(all.starterCount, 2);
    EXPECT_EQ(all.teamGameCount, 2);
    ASSERT_EQ(all.days[1].goals.size(), 3u);
    EXPECT_EQ(all.days[1].goals[0].minute, 10);
    EXPECT_EQ(all.days[1].goals[2].minute, 50);
    EXPECT_EQ(season.CountGoalPeriods(1, 4).kinds[0], 1);
}

// Marks are scaled from the league's mark count to its top mark, then averaged or summed according
// to the averaging rule.
TEST_F(PlayerSeasonTest, MarksOnTheLeaguesScale) {
    struct Case {
        int top, marks, rule;
        std::vector<int> stored; // P1-1's marks on matchdays 1 and 2, -1 none
        double expected;
        int counted;
    };
    // With 11 marks topped at 20 the stored 4 and 6 read as 8 and 12, and the average is 10; with
    // a top of 10 they stay as stored.
    const Case cases[] = {
        {10, 11, 2, {4, -1}, 4.0, 1}, // no mark is not a mark of -1
        {20, 11, 2, {4, 6}, 10.0, 2}, // 8 and 12 averaged
        {5, 1, 2, {3, 2}, 2.5, 2},    // one mark on the scale: as stored
        {10, 11, 0, {4, 6}, 10.0, 2}, // no average rule: the sum
        {0, 0, 2, {4, 6}, 0.0, 0},    // no marks in the league
    };
    for (const Case& c : cases) {
        auto league = OpenSmall([&c](TLeagueFileWriter& w) {
            w.SetMarkPlayer(1, c.top);
            w.SetMarkPlayer(2, c.marks);
            w.SetAverageMarkPlayer(1, c.rule);
            w.SetAverageMarkPlayer(2, c.rule);
            w.SetFixtures(1, 1, 0, 0);
            w.SetFixtures(2, 1, 0, 0);
            for (int day = 1; day <= 2; ++day) {
                // Matchday 1 writes P1-1 with 1 as the third argument and matchday 2 with 2; the
                // mark goes to the same entry.
                w.SetFullPlayer(day, 1, day == 1 ? 1 : 2, 1, 1);
                w.SetMarkPlayerMatch(day, 1, day == 1 ? 1 : 2, 1, c.stored[std::size_t(day - 1)]);
            }
        });
        ASSERT_TRUE(league);
        const Season season = Gather(*league, "P1-1");
        EXPECT_DOUBLE_EQ(season.Of(1, 1).averageMark, c.expected) << c.top << "/" << c.marks;
        EXPECT_EQ(season.Of(1, 1).markCount, c.counted) << c.top << "/" << c.marks;
        // MarksEnabled follows the rule alone: the last case has no marks in the league yet
        // reports true.
        EXPECT_EQ(season.MarksEnabled(), c.rule != 0);
        // A stored -1 stays -1 on its day and is not counted in markCount.
        if (c.stored[1] == -1) {
            EXPECT_EQ(season.Of(1, 1).days[2].mark, -1);
        }
    }
}

// Three players of the 2025/26 season against counts made from its text: the
// top scorer, the player with the most cards and a goalkeeper sent off.
TEST_F(PlayerSeasonTest, RealPlayersOfTheFullSeasonMatchTheText) {
    // Builds its own counts from the season text, keeping only what the league file keeps, then
    // compares them with three gathered players.
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    struct Counts {
        int goals = 0, penalties = 0, yellow = 0, red = 0, starter = 0, substitute = 0;
        long long minutes = 0;
    };
    std::map<PlayerKey, Counts> counts;
    std::map<PlayerKey, int> scored;
    std::map<PlayerKey, int> booked;
    std::map<std::string, int> teamGames;
    PlayerKey keeper;
    for (std::size_t i = 0; i < season_.season.games.size(); ++i) {
        const TSeasonGame& game = season_.season.games[i];
        for (int side : {Home, Away}) {
            const TSideEvents& events = season_.events[i].sides[std::size_t(side)];
            const QString& team = side == Home ? game.homeTeam : game.awayTeam;
            const QString& other = side == Home ? game.awayTeam : game.homeTeam;
            const auto key = [&team](const QString& player) { return Key(team, player); };
            // Every game counts for both sides; teamGames is compared later with teamGameCount by
            // team.
            ++teamGames[ShortTeamName(team)];
            // What the league file keeps: 11 starters, the first three
            // substitutions and 15 card entries in time order.
            std::vector<TSubstitutionEvent> changes = events.substitutions;
            // stable_sort keeps the text order of substitutions made in the same minute, so the
            // same first three survive as in the file.
            std::stable_sort(changes.begin(), changes.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            changes.resize(std::min<std::size_t>(changes.size(), 3));
            std::map<QString, int> sentOff;
            for (const StoredCard& card : StoredCards(events)) {
                Counts& c = counts[key(card.player)];
                ++(card.red ? c.red : c.yellow);
                ++booked[key(card.player)];
                // Only a player's first red sets his off minute, capped at 90 like the file's
                // minutes.
                if (card.red && !sentOff.count(card.player))
                    sentOff[card.player] = std::min(card.minute, 90);
            }
            // Off is 90 unless he was sent off or substituted; a red card takes precedence over a
            // substitution.
            const auto playOn = [&](const QString& player, int on) {
                int off = 90;
                const auto card = sentOff.find(player);
                const auto change =
                    std::find_if(changes.begin(), changes.end(),
                                 [&player](const auto& c) { return c.playerOff == player; });
                if (card != sentOff.end())
                    off = card->second;
                else if (change != changes.end())
                    off = std::min(change->time.minute, 90);
                Counts& c = counts[key(player)];
                ++(on == 1 ? c.starter : c.substitute);
                // Off at 46 counts as off at half time.
                c.minutes += std::abs((off == 46 ? 45 : off) - on + 1);
            };
            // Only the first 11 of the line-up start.
            for (std::size_t n = 0; n < events.lineUp.size() && n < 11; ++n) {
                playOn(events.lineUp[n].player, 1);
                if (events.lineUp[n].line == 1 && sentOff.count(events.lineUp[n].player) &&
                    keeper.first.empty())
                    keeper = key(events.lineUp[n].player);
            }
            for (const TSubstitutionEvent& change : changes)
                playOn(change.playerOn, std::min(change.time.minute, 90));
            for (const TGoalEvent& goal : events.goals) {
                // An own goal belongs to the scorer's team, which is the side that conceded it, so
                // it is keyed under the other team.
                const PlayerKey scorer = goal.ownGoal ? Key(other, goal.scorer) : key(goal.scorer);
                ++counts[scorer].goals;
                if (goal.penalty && !goal.ownGoal)
                    ++counts[scorer].penalties;
                // Own goals count in goals but not in scored, so the top scorer is picked on goals
                // for his own side.
                if (!goal.ownGoal)
                    ++scored[scorer];
            }
        }
    }
    // On a tie max_element keeps the first entry in key order, so the choice does not depend on
    // insertion order.
    const auto most = [](const std::map<PlayerKey, int>& by) {
        return std::max_element(by.begin(), by.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    ASSERT_FALSE(keeper.first.empty());
    for (const PlayerKey& player : {most(scored), most(booked), keeper}) {
        const Season season = Gather(*league, player.second);
        int slot = 0;
        // Finds the slot whose team name matches the player's team, since a namesake can give him
        // more than one slot.
        for (int s = 1; s <= season.SlotsFound(); ++s) {
            std::string team;
            league->GetTeamName(std::uint8_t(season.SlotOf(s).team), team);
            if (team == player.first)
                slot = s;
        }
        ASSERT_NE(slot, 0) << player.second;
        const Counts& expected = counts[player];
        const Season::Record& r = season.Of(1, slot);
        const auto minutes = season.CountPlayedMinutes(1, slot);
        EXPECT_EQ(r.goalCount, expected.goals) << player.second;
        if (season.PositionOf(slot) != Season::Goalkeeper) {
            EXPECT_EQ(season.CountGoalPeriods(1, slot).kinds[0], expected.penalties)
                << player.second;
        }
        EXPECT_EQ(r.yellowCardCount, expected.yellow) << player.second;
        EXPECT_EQ(r.redCardCount, expected.red) << player.second;
        EXPECT_EQ(r.starterCount, expected.starter) << player.second;
        EXPECT_EQ(r.substituteCount, expected.substitute) << player.second;
        EXPECT_EQ(minutes.Total(), expected.minutes) << player.second;
        // The team's game count includes games he missed, matching teamGames, which counts every
        // game of the team.
        EXPECT_EQ(r.teamGameCount, teamGames[player.first]) << player.second;
    }
}

} // namespace
} // namespace playertest
