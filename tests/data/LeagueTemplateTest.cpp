/*
 * Tests the league data classes: the base template's default answers, the full league's fixed
 * limit table, lookup of named references, swapping a pair of games across the calendar, and
 * clearing a matchday. The fixture tests build a new league for every case through
 * LeagueTest::create, so no case sees the calendar left by another.
 */
#include "LeagueTestSupport.h"

using LeagueTemplate = LeagueTest;

TEST(LeagueTemplateDefaults, AnswerNothing) {
    // The base template answers false or zero to every query here, yet it stores the last day and
    // keeps an open count that starts at one.
    data::TLeagueDataTemplate base;
    QString name = "x";
    EXPECT_FALSE(base.CreateFile("a", "b", 2003, 2004, 4, 6, name));
    EXPECT_FALSE(base.OpenFile("x", true));
    EXPECT_EQ(base.GetLimit(3), 0u);
    // Both start at 5, so reading 0 afterwards shows that the call overwrote them.
    std::int16_t home = 5, away = 5;
    base.GetCalendarMatch(1, 1, home, away);
    EXPECT_EQ(home, 0);
    EXPECT_EQ(away, 0);
    base.SetLastDay(4);
    EXPECT_EQ(base.GetLastDay(), 4);
    EXPECT_EQ(base.OpenCount(), 1u);
    // The count goes from 1 to 2, so the first decrement (to 1) answers false and only the second
    // (to 0) answers true.
    base.IncrementOpenCount();
    EXPECT_FALSE(base.DecrementOpenCount());
    EXPECT_TRUE(base.DecrementOpenCount());
}

TEST(LeagueLimits, AnswerTheTable) {
    data::TLeagueData league;
    // Expected limit of each entry 0 to 19, indexed by the entry number.
    const std::uint32_t limits[] = {0,  20, 15,  40, 11, 3, 4, 22, 44, 20,
                                    20, 90, 100, 0,  10, 5, 0, 29, 0,  0};
    for (int entry = 0; entry <= 19; ++entry)
        EXPECT_EQ(league.GetLimit(entry), limits[entry]) << entry;
}

TEST(LeagueReferences, AreFoundByExactTextInInsertionOrder) {
    data::TLeagueData league;
    data::TLeagueDataTemplate::Reference found;
    EXPECT_FALSE(league.FindReference("t1", found));
    league.AddReference("t1", {1, 3, 0});
    league.AddReference("p1", {2, 3, 17});
    // A second "t1" is added with first = 9, yet the lookup below still answers 3, so the earlier
    // entry of the same text is the one found.
    league.AddReference("t1", {1, 9, 0});
    ASSERT_TRUE(league.FindReference("t1", found));
    EXPECT_EQ(found.first, 3);
    ASSERT_TRUE(league.FindReference("p1", found));
    EXPECT_EQ(found.kind, 2);
    EXPECT_EQ(found.second, 17);
    // Lookup is by exact text, so "P1" does not find "p1".
    EXPECT_FALSE(league.FindReference("P1", found));
    league.ClearReferences();
    EXPECT_FALSE(league.FindReference("p1", found));
}

TEST_F(LeagueTemplate, SwapGameSwapsOnlyAPairOfGames) {
    const struct {
        int a, b;
        bool swaps;
    } cases[] = {{1, 2, true}, {2, 1, true}, {3, 4, false}, {1, 1, false}, {5, 6, false}};
    for (const auto& c : cases) {
        auto league = create(6, 4);
        league->SetCalendarMatch(1, 1, 1, 2); // 1-2 and its return game
        league->SetCalendarMatch(3, 2, 2, 1);
        league->SetCalendarMatch(2, 1, 3, 4); // 3-4 only once
        // This second 1-2 keeps home team 1 in every case, and so do the fixture at day 1 game 1
        // and the 3-4 game.
        league->SetCalendarMatch(2, 2, 1, 2); // a second 1-2
        league->SetFixtures(1, 1, 3, 0);
        league->SwapGame(static_cast<std::int16_t>(c.a), static_cast<std::int16_t>(c.b));
        std::int16_t home = 0, away = 0;
        league->GetCalendarMatch(1, 1, home, away);
        EXPECT_EQ(home, c.swaps ? 2 : 1) << c.a << '-' << c.b;
        league->GetCalendarMatch(3, 2, home, away);
        EXPECT_EQ(home, c.swaps ? 1 : 2) << c.a << '-' << c.b;
        league->GetCalendarMatch(2, 2, home, away);
        EXPECT_EQ(home, 1);
        league->GetCalendarMatch(2, 1, home, away);
        EXPECT_EQ(home, 3);
        league->GetFixtures(1, 1, home, away);
        EXPECT_EQ(home, 3);
    }
}

TEST_F(LeagueTemplate, ClearingAMatchdayMovesTheLastPlayedMatchday) {
    const struct {
        int cleared;
        int lastDay;
    } cases[] = {{5, 4}, {3, 5}, {8, 7}};
    for (const auto& c : cases) {
        auto league = create(4, 10);
        for (std::int16_t day = 1; day <= 5; ++day)
            league->SetFixtures(day, 1, 1, 0);
        // A scorer is set on the day to be cleared, so the checks below can see that clearing
        // removed it.
        league->SetScorerName(static_cast<std::int16_t>(c.cleared), 2, 1, 1, 4);
        league->SetLastDay(5);
        league->ClearMatchday(static_cast<std::int16_t>(c.cleared));
        EXPECT_EQ(league->GetLastDay(), c.lastDay) << c.cleared;
        EXPECT_EQ(league->GetScorerName(static_cast<std::int16_t>(c.cleared), 2, 1, 1), 0);
        // After clearing, a player's mark on that day reads -1.
        EXPECT_EQ(league->GetMarkPlayerMatch(static_cast<std::int16_t>(c.cleared), 1, 2, 14), -1);
    }
}
