/*
 * Checks TVyrStreak, which after ComputeStreaks holds a list of runs for each venue and kind of a
 * league. Tests build small round-robin leagues from score lists and call ComputeStreaks with 0
 * for all teams or with a team number to filter. They read the lists through GetStreakCount and
 * GetStreak, mostly via StreakOf. The last test opens a real converted season and compares its
 * longest runs with a count made here from the same results.
 */
#include "SeasonReader.h"
#include "TableFixture.h"
#include "TeamName.h"
#include "windows/framework/VyrStreak.h"

#include <TestPaths.h>

#include <map>
#include <optional>

namespace tabletest {
namespace {

// These are kinds numbered from Wins = 1 to NoDefeat = 10, which the loops walk as consecutive
// values; kind 11 lies outside the lists.
enum Kind {
    Wins = 1,
    Draws,
    Defeats,
    Goalless,
    NoScored,
    NoConceded,
    Scored,
    Conceded,
    NoWin,
    NoDefeat
};
// The loops walk venues from All to Away as consecutive values, and the out-of-range checks probe
// 0 and 4 on either side.
constexpr int All = AllGames, Home = HomeGames, Away = AwayGames;

// A score pair that RoundRobin turns into a game without a result.
constexpr std::pair<int, int> Unplayed{-1, -1};

// The run of a team in one list, if the list holds one.
std::optional<TStreakRecord> StreakOf(const TVyrStreak& streaks, int venue, int kind, int team) {
    // Returns a copy of the team's first run in the list, so a team with more than one run there
    // shows only the first.
    for (int i = 0; i < streaks.GetStreakCount(venue, kind); ++i)
        if (streaks.GetStreak(venue, kind, i)->Team == team)
            return *streaks.GetStreak(venue, kind, i);
    return std::nullopt;
}

class StreakTest : public TableTest {
protected:
    std::unique_ptr<TLeagueDataExpanded>
    OpenScores(const std::vector<std::pair<int, int>>& scores) {
        SmallLeague small;
        small.games = RoundRobin(scores);
        return Open(small);
    }
};

// Calendar: md1 1-2 3-4, md2 1-3 2-4, md3 1-4 2-3, md4 2-1 4-3, md5 3-1 4-2.
// Team 1 wins three home games, then loses away; team 2 goes unbeaten in its
// last three; team 3 ends on two draws.
const std::vector<std::pair<int, int>> fourMatchdays{{1, 0}, {1, 1}, {2, 0}, {0, 0},
                                                     {3, 1}, {1, 1}, {1, 0}, {0, 0}};

// Team 1 wins matchdays 1-3 at home and loses 1-0 at team 2 on matchday 4. Its overall run
// therefore ends there, while its home run stays open up to the last played matchday, 4. Team 2
// goes L, D, D, W.
TEST_F(StreakTest, RunsAreRetainedFromThreeGamesWithTheirEndAndState) {
    auto league = OpenScores(fourMatchdays);
    TVyrStreak streaks(*league);
    streaks.ComputeStreaks(0);

    struct Case {
        int venue, kind, team;
        std::optional<TStreakRecord> expected;
    };
    // Team 3 draws on matchdays 3-4 and team 4 on matchdays 1-2. Runs of two are below the
    // three-game minimum.
    const Case cases[] = {
        // Broken by the defeat on matchday 4.
        {All, Wins, 1, TStreakRecord{1, 1, 3, 1, 3}},
        {All, NoDefeat, 1, TStreakRecord{1, 1, 3, 1, 3}},
        // No home game after matchday 3: still going at the last played matchday.
        {Home, Wins, 1, TStreakRecord{1, 1, 4, 0, 3}},
        {Away, Wins, 1, std::nullopt},
        {All, NoDefeat, 2, TStreakRecord{2, 2, 4, 0, 3}},
        {All, NoWin, 2, TStreakRecord{2, 1, 3, 1, 3}},
        // Two draws in a row, still going, are not kept.
        {All, Draws, 3, std::nullopt},
        {All, Draws, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "venue " << c.venue << " kind " << c.kind << " team " << c.team);
        const auto found = StreakOf(streaks, c.venue, c.kind, c.team);
        // Presence must match before any field is compared, so a missing or extra run fails the
        // case here.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (!found)
            continue;
        EXPECT_EQ(found->FirstDay, c.expected->FirstDay);
        EXPECT_EQ(found->LastDay, c.expected->LastDay);
        EXPECT_EQ(found->Ended, c.expected->Ended);
        EXPECT_EQ(found->Length, c.expected->Length);
    }
}

TEST_F(StreakTest, GoallessDrawsExtendSixKindsAndBreakTheOtherFour) {
    // Team 1 draws 0-0 on matchdays 1-3; every other game ends 1-0.
    auto league = OpenScores({{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}});
    TVyrStreak streaks(*league);
    streaks.ComputeStreaks(0);
    // A 0-0 counts as a draw, goalless, no goal scored, none conceded, no win and no defeat. Each
    // run reaches the last matchday, so none has ended.
    for (int kind : {Draws, Goalless, NoScored, NoConceded, NoWin, NoDefeat}) {
        const auto found = StreakOf(streaks, All, kind, 1);
        ASSERT_TRUE(found) << "kind " << kind;
        EXPECT_EQ(found->Length, 3);
        EXPECT_EQ(found->Ended, 0);
    }
    for (int kind : {Wins, Defeats, Scored, Conceded})
        EXPECT_FALSE(StreakOf(streaks, All, kind, 1)) << "kind " << kind;
}

TEST_F(StreakTest, UnenteredGameNeitherExtendsNorBreaksAndRunEndsAtLastPlayedMatchday) {
    // Team 1 wins matchdays 1-3; its matchday 4 game has no score.
    auto scores = fourMatchdays;
    // Index 6 is matchday 4's first game, team 2 against team 1. The other game of that matchday
    // stays scored, so matchday 4 is still the last played one.
    scores[6] = Unplayed;
    auto league = OpenScores(scores);
    TVyrStreak streaks(*league);
    streaks.ComputeStreaks(0);
    const auto wins = StreakOf(streaks, All, Wins, 1);
    ASSERT_TRUE(wins);
    EXPECT_EQ(wins->FirstDay, 1);
    EXPECT_EQ(wins->LastDay, 4);
    EXPECT_EQ(wins->Ended, 0);
    EXPECT_EQ(wins->Length, 3);
}

TEST_F(StreakTest, TeamFilterKeepsOnlyThatTeamsRuns) {
    auto league = OpenScores(fourMatchdays);
    TVyrStreak all(*league);
    all.ComputeStreaks(0);
    TVyrStreak filtered(*league);
    filtered.ComputeStreaks(2);
    // kept counts the filtered entries, so the test cannot pass on empty lists.
    int kept = 0;
    for (int venue = All; venue <= Away; ++venue) {
        for (int kind = Wins; kind <= NoDefeat; ++kind) {
            for (int i = 0; i < filtered.GetStreakCount(venue, kind); ++i) {
                EXPECT_EQ(filtered.GetStreak(venue, kind, i)->Team, 2);
                ++kept;
            }
            // Each kind of run that team 2 has must appear both with and without the filter, with
            // the same length.
            const auto withFilter = StreakOf(filtered, venue, kind, 2);
            const auto without = StreakOf(all, venue, kind, 2);
            ASSERT_EQ(withFilter.has_value(), without.has_value());
            if (withFilter) {
                EXPECT_EQ(withFilter->Length, without->Length);
            }
        }
    }
    EXPECT_GT(kept, 0);
}

TEST_F(StreakTest, NoPlayedMatchdayGivesEmptyListsAndOutOfRangeQueriesGiveNothing) {
    // Two unscored pairs leave no played matchday.
    auto league = OpenScores({Unplayed, Unplayed});
    TVyrStreak streaks(*league);
    streaks.ComputeStreaks(0);
    for (int venue = All; venue <= Away; ++venue)
        for (int kind = Wins; kind <= NoDefeat; ++kind)
            EXPECT_EQ(streaks.GetStreakCount(venue, kind), 0);

    auto played = OpenScores(fourMatchdays);
    TVyrStreak some(*played);
    some.ComputeStreaks(0);
    ASSERT_GT(some.GetStreakCount(All, Wins), 0);
    // Venues 0 and 4 and kind 11 fall outside the lists and give a count of 0. An index below 0 or
    // equal to the count gives nullptr.
    EXPECT_EQ(some.GetStreakCount(0, Wins), 0);
    EXPECT_EQ(some.GetStreakCount(4, Wins), 0);
    EXPECT_EQ(some.GetStreakCount(All, 11), 0);
    EXPECT_EQ(some.GetStreak(All, Wins, -1), nullptr);
    EXPECT_EQ(some.GetStreak(All, Wins, some.GetStreakCount(All, Wins)), nullptr);
}

// The longest unbeaten, winless and winning runs of every team of a real
// season, counted here from the results text in matchday order.
TEST_F(StreakTest, LongestRunsOfARealSeasonMatchACountFromTheResults) {
    TSeasonReader reader;
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/en-2011-12.txt")));
    ASSERT_TRUE(season);
    auto league = OpenSeason(QStringLiteral("en-2011-12.txt"), "England", {2, 9, 7});
    ASSERT_TRUE(league);

    std::vector<TSeasonGame> games = season->games;
    // stable_sort orders the games by matchday while games of one matchday keep their order in the
    // text.
    std::stable_sort(games.begin(), games.end(), [](const TSeasonGame& a, const TSeasonGame& b) {
        return a.matchday < b.matchday;
    });
    struct Runs {
        int current[3] = {};
        int longest[3] = {};
    };
    // Keys come from ShortTeamName, so each key matches the name GetTeamName returns from the
    // league file.
    std::map<std::string, Runs> runs; // by the name the league file holds
    const auto count = [&](const QString& team, int scored, int conceded) {
        Runs& r = runs[ShortTeamName(team)];
        // Each game extends or resets three runs: win, no win (scored <= conceded) and no defeat
        // (scored >= conceded), in the order of kinds below.
        const bool extends[3] = {scored > conceded, scored <= conceded, scored >= conceded};
        for (int k = 0; k < 3; ++k) {
            r.current[k] = extends[k] ? r.current[k] + 1 : 0;
            r.longest[k] = std::max(r.longest[k], r.current[k]);
        }
    };
    for (const TSeasonGame& game : games) {
        count(game.homeTeam, game.homeGoals, game.awayGoals);
        count(game.awayTeam, game.awayGoals, game.homeGoals);
    }

    TVyrStreak streaks(*league);
    streaks.ComputeStreaks(0);
    // Equal counts show that no two clubs were shortened to one name.
    ASSERT_EQ(int(runs.size()), league->GetNumberTeams());
    const int kinds[3] = {Wins, NoWin, NoDefeat};
    for (int team = 1; team <= league->GetNumberTeams(); ++team) {
        std::string name;
        league->GetTeamName(std::uint8_t(team), name);
        ASSERT_TRUE(runs.count(name)) << name;
        for (int k = 0; k < 3; ++k) {
            int longest = 0;
            // A team may hold several runs of one kind, and only the longest of them is compared.
            for (int i = 0; i < streaks.GetStreakCount(All, kinds[k]); ++i) {
                const TStreakRecord* record = streaks.GetStreak(All, kinds[k], i);
                if (record->Team == team)
                    longest = std::max<int>(longest, record->Length);
            }
            // Runs shorter than three are not kept, so the expected longest for them is 0.
            const int expected = runs[name].longest[k] >= 3 ? runs[name].longest[k] : 0;
            EXPECT_EQ(longest, expected) << name << " kind " << kinds[k];
        }
    }
    // Sorted longest first, then by the later end.
    for (int i = 1; i < streaks.GetStreakCount(All, NoDefeat); ++i) {
        const TStreakRecord* a = streaks.GetStreak(All, NoDefeat, i - 1);
        const TStreakRecord* b = streaks.GetStreak(All, NoDefeat, i);
        // Runs of equal length put the one with the later LastDay first.
        EXPECT_TRUE(a->Length > b->Length || (a->Length == b->Length && a->LastDay >= b->LastDay));
    }
}

} // namespace
} // namespace tabletest
