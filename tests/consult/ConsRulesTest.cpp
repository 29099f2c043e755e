/*
 * Tests the pure rules behind the consult window with small hand-built tables. These cover the
 * first-leg length, the bin a goal's minute falls in, the team without a game, and the ordering of
 * games, goals and cards. They also cover how a second yellow becomes a red entry, and how
 * TConsEventLines counts and words its scorer and card lines. Each case is traced to the exact
 * value expected.
 */
#include "windows/consult/ConsRules.h"
#include "windows/consult/ConsEventLines.h"

#include <gtest/gtest.h>

namespace {

using namespace consrules;

// An even calendar halves exactly: 38 gives 19. An odd one halves rounding down, then one less: 39
// gives 19 - 1 = 18. The results for 1 and 0 are 0.
TEST(ConsRulesTest, FirstLegEndsAtHalfTheCalendarOneLessWhenOdd) {
    const struct {
        int calendar;
        int half;
    } cases[] = {{38, 19}, {39, 18}, {34, 17}, {2, 1}, {1, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstLegHalf(c.calendar), c.half) << c.calendar;
}

// A 90-minute game splits into six 15-minute bins, 1 to 6: minute 46 is bin 4. Added time goes to
// bin 7 at minute 45 and to bin 8 later, so 60+1 is also bin 8. Minute 0, or a minute past the
// game length, gives 0.
TEST(ConsRulesTest, GoalBinsOfPeriodsAndAddedTime) {
    const struct {
        int minute;
        int added;
        int bin;
    } cases[] = {{1, 0, 1},  {15, 0, 1}, {16, 0, 2}, {30, 0, 2}, {45, 0, 3}, {46, 0, 4},
                 {90, 0, 6}, {45, 2, 7}, {90, 3, 8}, {60, 1, 8}, {0, 0, 0},  {91, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GoalBin(c.minute, c.added, 90), c.bin) << c.minute << "+" << c.added;
    // A length under six periods puts every minute in bin 0.
    EXPECT_EQ(GoalBin(10, 0, 5), 0) << "a game too short for six periods";
}

TEST(ConsRulesTest, ExemptTeamIsTheLowestTeamWithoutAGame) {
    // 19 teams: games 1..9 pair teams 1..19 except 7.
    std::vector<std::pair<int, int>> games;
    const int playing[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // Nine games pair the 18 listed teams, leaving team 7 out.
    for (int n = 0; n < 18; n += 2)
        games.emplace_back(playing[n], playing[n + 1]);
    EXPECT_EQ(ExemptTeam(19, games), 7);
    games.emplace_back(7, 20);
    // Once team 7 plays, no team is free, so the result is 0.
    EXPECT_EQ(ExemptTeam(19, games), 0);
}

// Unscored games move last in reverse order, so 2 and 4 become 4, 2. Scored games sort by day,
// with ties keeping their order. Games of withdrawn teams go after all others, keeping their
// order.
TEST(ConsRulesTest, GamesWithoutScoreLastThenByDateThenWithdrawnLast) {
    const struct {
        const char* what;
        std::vector<bool> scored; // by game 1..n
        std::vector<int> day;
        std::vector<bool> withdrawn;
        std::vector<int> order;
    } cases[] = {
        {"unscored last, reversed", {true, false, true, false}, {1, 1, 1, 1}, {}, {1, 3, 4, 2}},
        {"a postponed game a day earlier comes first",
         {true, false, true},
         {2, 1, 2},
         {},
         {2, 1, 3}},
        {"by day, same day keeps its order", {true, true, true}, {3, 1, 1}, {}, {2, 3, 1}},
        {"withdrawn teams last in order met",
         {true, true, true, true},
         {1, 1, 1, 1},
         {true, true, false, false},
         {3, 4, 1, 2}},
    };
    for (const auto& c : cases) {
        // Slot 0 is a filler; the comparison skips it, so the order is checked from index 1.
        std::vector<int> order{0};
        for (int game = 1; game <= int(c.scored.size()); ++game)
            order.push_back(game);
        OrderGames(
            order, [&c](int game) { return bool(c.scored[std::size_t(game - 1)]); },
            [&c](int game) { return c.day[std::size_t(game - 1)]; },
            [&c](int game) { return !c.withdrawn.empty() && c.withdrawn[std::size_t(game - 1)]; });
        EXPECT_EQ(std::vector<int>(order.begin() + 1, order.end()), c.order) << c.what;
    }
}

TEST(ConsRulesTest, GoalsGroupedByScorerInTimeOrder) {
    // Goal fields are scorer then minute.
    std::vector<TConsGoal> goals{{"A", 30, 0, 0}, {"B", 20, 0, 0}, {"A", 10, 0, 0}};
    // Both goals by A come before B's, and A's goals are ascending by minute.
    OrderGoals(goals);
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_EQ(goals[0].scorer + std::to_string(goals[0].minute), "A10");
    EXPECT_EQ(goals[1].scorer + std::to_string(goals[1].minute), "A30");
    EXPECT_EQ(goals[2].scorer + std::to_string(goals[2].minute), "B20");
}

TEST(ConsRulesTest, ASecondYellowGivesOneYellowAndOneRedEntry) {
    std::vector<TConsCard> yellow;
    std::vector<TConsCard> red;
    int yellows = 0;
    int reds = 0;
    // Card fields: player, flag, minute, added minutes, then a number that is the same (5) for
    // both of X's cards.
    AddCard(yellow, red, {"X", false, 20, 0, 5}, TConsData::Yellow, yellows, reds);
    AddCard(yellow, red, {"X", false, 70, 0, 5}, TConsData::Yellow, yellows, reds);
    // The second yellow turns into a red, so one yellow is counted and one red.
    EXPECT_EQ(yellows, 1);
    EXPECT_EQ(reds, 1);
    ASSERT_EQ(yellow.size(), 2u);
    // Only the first yellow entry is flagged. The second-yellow red carries no flag and the minute
    // 70 of that yellow.
    EXPECT_TRUE(yellow[0].flag);
    EXPECT_FALSE(yellow[1].flag);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_FALSE(red[0].flag) << "a red card after a second yellow";
    EXPECT_EQ(red[0].minute, 70);
    AddCard(yellow, red, {"Y", false, 50, 0, 6}, TConsData::Red, yellows, reds);
    EXPECT_TRUE(red.back().flag) << "a direct red card";
    EXPECT_EQ(reds, 2);
}

TEST(ConsRulesTest, CardsInTimeOrderAndACardWithoutMinuteIsNotPassed) {
    // Sorted by minute: 15, 40, 60 give b, c, a.
    std::vector<TConsCard> cards{{"a", 1, 60, 0, 1}, {"b", 1, 15, 0, 2}, {"c", 1, 40, 0, 3}};
    OrderCards(cards);
    EXPECT_EQ(cards[0].player + cards[1].player + cards[2].player, "bca");
    std::vector<TConsCard> withZero{
        {"a", 1, 0, 0, 1}, {"b", 1, 15, 0, 2}, {"c", 1, 90, 2, 3}, {"d", 1, 90, 1, 4}};
    // The minute-0 card comes first, and at minute 90 the card with +1 comes before the one with
    // +2.
    OrderCards(withZero);
    EXPECT_EQ(withZero[0].player + withZero[1].player + withZero[2].player + withZero[3].player,
              "abdc");
}

TEST(ConsRulesTest, LineCountsAndSecondCards) {
    const std::vector<TConsGoal> goals{
        {"A", 10, 0, 0}, {"A", 20, 0, 0}, {"B", 30, 0, 0}, {"A", 80, 0, 0}};
    // Four goals by two scorers make 3 lines.
    EXPECT_EQ(TConsEventLines::ScorerLineCount(goals), 3);
    std::array<std::vector<TConsCard>, 3> cards;
    cards[TConsData::Yellow] = {{"X", 1, 20, 0, 5}, {"X", 0, 70, 0, 5}, {"Z", 1, 30, 0, 7}};
    cards[TConsData::Red] = {{"X", 0, 70, 0, 5}};
    // The same four card entries count as 3 lines with true and 4 with false.
    EXPECT_EQ(TConsEventLines::CardLineCount(cards, true), 3);
    EXPECT_EQ(TConsEventLines::CardLineCount(cards, false), 4);
    EXPECT_FALSE(TConsEventLines::SecondCard(cards[TConsData::Yellow], 0));
    // Entry 1 is X's second yellow.
    EXPECT_TRUE(TConsEventLines::SecondCard(cards[TConsData::Yellow], 1));
    const QImage card = TConsEventLines::MakeCardPicture(TConsData::Yellow, 12);
    // A card picture 12 high is 9 wide.
    EXPECT_EQ(card.width(), 9);
    EXPECT_EQ(card.height(), 12);
}

TEST(ConsRulesTest, CardLinesNameTheMinuteUnlessThereIsNone) {
    const struct {
        TConsCard card;
        const char* line;
    } cases[] = {
        {{"Name", 1, 0, 3, 1}, "Name"},
        {{"Name", 1, 12, 0, 1}, "Name (12\u00b0)"},
        {{"Name", 1, 90, 2, 1}, "Name (90\u00b0 (+2))"},
        {{"N%1 %d %s %%", 1, 90, 2, 1}, "N%1 %d %s %% (90\u00b0 (+2))"},
        {{"N%1", 1, 12, 0, 1}, "N%1 (12\u00b0)"},
    };
    // A minute of 0 gives the name alone, even with added time. Otherwise the minute in degrees
    // follows, with "(+n)" for added time. Placeholder-like text in a name stays literal.
    for (const auto& c : cases)
        EXPECT_EQ(TConsEventLines::CardLine(c.card), QString::fromUtf8(c.line));
    // The added minutes are appended as " (+3)" without reading the % signs in the text.
    EXPECT_EQ(TConsEventLines::AppendAddedMinutes(QStringLiteral("N%1 (90"), 3),
              QStringLiteral("N%1 (90 (+3)"));
}

} // namespace
