/*
 * Checks referee statistics: a small league file is written with known cards, penalties and
 * referee assignments, then TRefereeSeverity and its window are compared against hand-counted
 * values, and a full season is compared against counts taken from its event text. The Values
 * arrays are indexed by the 1-based column constants minus one, in the order Cards, Yellow, Red,
 * Penalties, Games, which is also the order of the window's list columns. Each test builds its own
 * league through OpenLeague or OpenFullSeason before computing, since the writer and the opened
 * league come from the fixtures.
 */
#include "PlayerFixture.h"
#include "TableWindowFixture.h"
#include "TeamName.h"
#include "windows/league/FormRefereeSeverity.h"

#include <map>
#include <set>

namespace tabletest {
namespace {

using Referees = TRefereeSeverity;
// Card colour codes for SetCard; penalty and ordinary are the goal kinds for SetScorer.
constexpr int yellow = 1;
constexpr int red = 2;
constexpr int penalty = 1;
constexpr int ordinary = 255;

class RefereesTest : public TableWindowTest {
protected:
    // The three numbers become the window's creation parameters in this order: table, average
    // flag, sorted flag.
    TFormRefereeSeverity& Window(TLeagueDataExpanded& league, int table, int average, int sorted) {
        return static_cast<TFormRefereeSeverity&>(
            MakeWindow(CreateRefereesWindow, league, {table, average, sorted}));
    }
    // Four teams over two matchdays, referees "Zed", "adam" and "Mike";
    // matchday 1: 1-2 (Zed) 2-1, 3-4 (adam) 0-0; matchday 2: 2-1 (Zed)
    // 1-1, 4-3 (no referee) unplayed.
    std::unique_ptr<TLeagueDataExpanded> OpenLeague() {
        const QString fileName = NewFileName();
        TLeagueFileWriter& w = *writer_;
        EXPECT_TRUE(w.Create("Testland", "Test league", 2019, 2020, 4, 2, fileName));
        for (int team = 1; team <= 4; ++team) {
            w.SetTeamName(team, "Team " + std::to_string(team));
            for (int player = 1; player <= 3; ++player)
                w.SetPlayerName(team, player, "P" + std::to_string(player), 2);
        }
        w.SetRules({2, 9, 7});
        const int pairs[2][2][2] = {{{1, 2}, {3, 4}}, {{2, 1}, {4, 3}}};
        for (int day = 1; day <= 2; ++day)
            for (int game = 1; game <= 2; ++game) {
                w.SetCalendarMatch(day, game, pairs[day - 1][game - 1][0],
                                   pairs[day - 1][game - 1][1]);
                w.SetMatchDay(day, game, day, 1, 2020);
                w.SetFixtures(day, game, 255, 255);
            }
        // Referee numbers follow the order of these calls: Zed is 1, adam 2, Mike 3, so a
        // case-insensitive name order is 2, 3, 1.
        w.SetRefereeName(1, "Zed");
        w.SetRefereeName(2, "adam");
        w.SetRefereeName(3, "Mike");
        w.SetFixtures(1, 1, 2, 1);
        w.SetFixtures(1, 2, 0, 0);
        w.SetFixtures(2, 1, 1, 1);
        w.SetRefereeMatch(1, 1, 1);
        w.SetRefereeMatch(1, 2, 2);
        w.SetRefereeMatch(2, 1, 1);
        // Zed: two yellows to one player, a card of another colour, a
        // penalty scored and one missed.
        w.SetCard(1, 1, 1, 1, 1, 10, yellow);
        w.SetCard(1, 1, 1, 2, 1, 50, yellow);
        // Colour 3 is neither of the codes above; the expected values count it in the card total
        // only.
        w.SetCard(1, 1, 2, 1, 2, 60, 3);
        w.SetScorer(1, 1, 1, 1, 2, 20, penalty);
        w.SetScorer(1, 1, 1, 2, 3, 30, ordinary);
        // The missed penalty is in Zed's matchday-2 game, so Zed's two penalties are one scored
        // and one missed across both games.
        w.SetMissedPenalty(2, 1, 2, 1, 1, 40);
        // adam: one red card.
        w.SetCard(1, 2, 2, 1, 3, 70, red);
        EXPECT_TRUE(w.Save()) << w.ErrorText().toStdString();
        return OpenFile(fileName);
    }
};

TEST_F(RefereesTest, CardsPenaltiesAndGamesPerReferee) {
    auto league = OpenLeague();
    ASSERT_TRUE(league);
    Referees referees;
    // Computing up to matchday 2 includes both of Zed's games; Mike is assigned none and must
    // still be listed.
    referees.Compute(*league, 2);
    ASSERT_EQ(referees.Count(), 3);
    using Values = Referees::Values;
    const auto values = [&referees](int referee) {
        Values v;
        for (int n = 1; n <= Referees::ValueCount; ++n)
            v[std::size_t(n - 1)] = referees.ValueOf(referee, n);
        return v;
    };
    // Zed: three cards in all but only one yellow and one red are expected from the two
    // same-player yellows and the colour-3 card, two penalties, two games.
    EXPECT_EQ(values(1), (Values{3, 1, 1, 2, 2})) << "Zed";
    EXPECT_EQ(values(2), (Values{1, 0, 1, 0, 1})) << "adam";
    EXPECT_EQ(values(3), (Values{0, 0, 0, 0, 0})) << "Mike";
    // The average is cards over games: 3 / 2 = 1.5; Mike, with no games, gives 0.0 rather than a
    // division by zero.
    EXPECT_DOUBLE_EQ(referees.AverageOf(1, Referees::Cards), 1.5);
    EXPECT_DOUBLE_EQ(referees.AverageOf(3, Referees::Cards), 0.0);
    // Name order ignores case; by count, ties keep the name order.
    EXPECT_EQ(referees.RowOrder(Referees::Cards, true, false), (std::vector<int>{2, 3, 1}));
    // By red cards, adam and Zed both have 1 and keep their name order, Mike with 0 comes last.
    EXPECT_EQ(referees.RowOrder(Referees::Red, false, false), (std::vector<int>{2, 1, 3}));
    // The last flag leaves this order unchanged here.
    EXPECT_EQ(referees.RowOrder(Referees::Red, false, true), (std::vector<int>{2, 1, 3}));
}

TEST_F(RefereesTest, TheWindowsTablesAveragesAndExports) {
    auto league = OpenLeague();
    ASSERT_TRUE(league);
    // Table 9 is outside the known tables, so the window falls back to table 1, the list.
    TFormRefereeSeverity& list = Window(*league, 9, 0, 1);
    EXPECT_EQ(list.Table(), 1) << "a table out of range shows the list";
    EXPECT_TRUE(list.Titre_Fenetre().startsWith("Referees list - 2019/20"))
        << list.Titre_Fenetre().toStdString();
    const QStringList text = Text(list);
    ASSERT_GE(text.size(), 6);
    EXPECT_EQ(text[2], "Name  Cards amount  Yellow cards  Red cards  Penalties  Games  ");
    // With the sorted flag set, the rows follow the case-insensitive name order: adam, Mike
    // (text[4]), Zed.
    EXPECT_EQ(text[3], "adam             1             0          1          0      1  ");
    EXPECT_EQ(text[5], "Zed              3             1          1          2      2  ");

    // Table 2 with averages on and sorting off: the values become per-game averages and rows keep
    // referee number order.
    TFormRefereeSeverity& severity = Window(*league, 2, 1, 0);
    EXPECT_EQ(severity.Columns(), (std::vector<int>{Referees::Cards})) << "no games column";
    EXPECT_EQ(severity.HelpTopic, 2024u);
    EXPECT_EQ(severity.RowOrder(), (std::vector<int>{1, 2, 3}));
    // Averages are shown with two decimals: Mike 0 / 0 shows "0.00", Zed 3 / 2 shows "1.50".
    EXPECT_EQ(severity.ValueText(3, Referees::Cards), "0.00");
    EXPECT_EQ(severity.ValueText(1, Referees::Cards), "1.50");
    severity.MenuItemClick(TFormRefereeSeverity::SortedItem);
    // Turning sorting on gives the name order, not an order by the averages.
    EXPECT_EQ(severity.RowOrder(), (std::vector<int>{2, 3, 1}));
    severity.MenuItemClick(TFormRefereeSeverity::AverageItem);
    // Turning averages off brings the games column back next to the cards.
    EXPECT_EQ(severity.Columns(), (std::vector<int>{Referees::Cards, Referees::Games}));
}

// Every referee of the 2025/26 season against counts made from its text: a
// second yellow is red, as the league file keeps the cards (a yellow-red
// as the player's second yellow, at most 15 per side); penalties scored.
class RefereesOfTheSeasonTest : public playertest::PlayerTest {};

TEST_F(RefereesOfTheSeasonTest, EveryRefereeMatchesTheText) {
    auto league = OpenFullSeason();
    ASSERT_TRUE(league);
    const TFullSeason& season = season_;
    std::map<std::string, Referees::Values> expected;
    for (std::size_t i = 0; i < season.season.games.size(); ++i) {
        const TGameEvents& events = season.events[i];
        if (events.referees.isEmpty())
            continue;
        // Keys must equal referees.Name(r) for the map comparison to pass, so the first listed
        // referee goes through ShortName with 29 as in the file.
        Referees::Values& v = expected[ShortName(events.referees.front(), 29)];
        ++v[Referees::Games - 1];
        for (const TSideEvents& side : events.sides) {
            for (const playertest::StoredCard& card : playertest::StoredCards(side)) {
                ++v[Referees::Cards - 1];
                // Each stored card adds to the total and to exactly one of red or yellow, so Cards
                // always equals Yellow plus Red in the expected values.
                ++v[(card.red ? Referees::Red : Referees::Yellow) - 1];
            }
            for (const TGoalEvent& goal : side.goals)
                v[Referees::Penalties - 1] += goal.penalty && !goal.ownGoal;
        }
    }
    Referees referees;
    referees.Compute(*league, league->GetLastDay());
    std::map<std::string, Referees::Values> counted;
    for (int r = 1; r <= referees.Count(); ++r)
        for (int n = 1; n <= Referees::ValueCount; ++n)
            counted[referees.Name(r)][std::size_t(n - 1)] = referees.ValueOf(r, n);
    EXPECT_EQ(referees.Count(), 20);
    EXPECT_EQ(counted, expected);
}

} // namespace
} // namespace tabletest
