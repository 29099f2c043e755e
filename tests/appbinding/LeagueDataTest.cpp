/*
 * Tests TLeagueData, which opens a league file through the bound data interface and forwards reads
 * and writes to the data library, and two sorting helpers. Fixture tests write the sample league
 * through raw exports, then reopen it by name and compare each getter with what was written. Other
 * tests run with no interface bound and expect fixed defaults. The sorting tests check accent
 * folding and the 1-based positions that SortTextIndex returns.
 */
#include "binding/LeagueData.h"
#include "DataLibraryFixture.h"

#include <gtest/gtest.h>

namespace appbinding {
namespace {

using LeagueDataTest = DataLibraryTest;

TEST_F(LeagueDataTest, ForwardersAnswerWhatTheLibraryHolds) {
    const std::string fileName = WriteSampleLeague();
    TLeagueData league;
    // A non-zero handle afterwards means the file opened through the bound interface.
    league.SetDataFile(fileName);
    ASSERT_NE(league.GetLeagueHandle(), 0u);
    std::string kept;
    league.GetDataFileName(kept);
    EXPECT_EQ(kept, fileName);
    EXPECT_FALSE(league.IsValid()); // binds no library of its own

    std::string text;
    league.GetCountryName(text);
    EXPECT_EQ(text, "France");
    league.GetLeagueName(text);
    EXPECT_EQ(text, "Ligue 1");
    std::int16_t first = 0, last = 0;
    league.GetYear(first, last);
    EXPECT_EQ(first, 2004);
    EXPECT_EQ(last, 2005);
    EXPECT_EQ(league.GetNumberTeams(), 4);
    EXPECT_EQ(league.GetNumberDays(), 6);
    EXPECT_EQ(league.GetNumberGames(), 2);
    EXPECT_EQ(league.GetLastDay(), 1);
    EXPECT_EQ(league.GetLovedTeam(), 3);
    EXPECT_EQ(league.GetNumberRulesTable(), 3);
    EXPECT_EQ(league.GetRuleTable(1), 5); // counted from 1, stored from 0

    league.GetTeamName(2, text);
    EXPECT_EQ(text, "M\xE1laga");
    league.GetStadiumName(1, text);
    EXPECT_EQ(text, "Gerland");
    league.GetRefereeName(1, text);
    EXPECT_EQ(text, "Collina");
    EXPECT_EQ(league.GetPenaltyPoint(2), 3);
    std::uint8_t state = 0, byte1 = 9, byte2 = 0, byte3 = 9;
    // byte1 and byte3 start at 9, so the test sees that the call really writes 0 and 5.
    league.GetWithdrawal(4, state, byte1, byte2, byte3);
    EXPECT_EQ(state, 10);
    EXPECT_EQ(byte1, 0);
    EXPECT_EQ(byte2, 0);
    EXPECT_EQ(byte3, 5);

    std::uint8_t position = 0;
    EXPECT_TRUE(league.GetPlayerName(1, 1, position, text));
    EXPECT_EQ(text, "Juninho");
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(league.GetPlayerName(1, 2, position, text)); // deleted player
    // The text is cleared, not left from the previous call.
    EXPECT_EQ(text, "");

    std::uint8_t home = 0, away = 0;
    league.GetCalendarMatch(1, 1, home, away);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(away, 2);
    int homeGoals = 0, awayGoals = 0;
    league.GetFixtures(1, 1, homeGoals, awayGoals);
    EXPECT_EQ(homeGoals, 2);
    EXPECT_EQ(awayGoals, 1);
    league.GetFixtures(1, 2, homeGoals, awayGoals);
    // -1 for both sides marks the game written as unplayed.
    EXPECT_EQ(homeGoals, -1);
    EXPECT_EQ(awayGoals, -1);
    std::uint8_t day = 0, month = 0;
    std::int16_t year = 0;
    league.GetMatchDay(1, 1, day, month, year);
    EXPECT_EQ(day, 14);
    EXPECT_EQ(month, 8);
    EXPECT_EQ(year, 2004);
    EXPECT_EQ(league.GetCrowds(1, 1), 40000);
    EXPECT_EQ(league.GetRefereeMatch(1, 1), 1);

    EXPECT_EQ(league.GetScorerName(1, 1, 1, 1), 1);
    std::int16_t minute = 0, added = 0;
    // The stored minute 95 comes back split into 90 and 5 added.
    league.GetScorerMinute(1, 1, 1, 1, minute, added);
    EXPECT_EQ(minute, 90);
    EXPECT_EQ(added, 5);
}

TEST_F(LeagueDataTest, WritesReachTheLibraryAndTheFile) {
    const std::string fileName = WriteSampleLeague();
    {
        // Changes are made and saved in an inner scope, so this object is gone before the file is
        // reopened, and "again" sees only what reached the file.
        TLeagueData league;
        league.SetDataFile(fileName);
        // Overwrites the unplayed game 2 with a 0-3 result.
        league.SetFixtures(1, 2, 0, 3);
        league.SetLovedTeam(2);
        league.SetPenaltyPoint(1, 4);
        league.SaveFile();
    }
    TLeagueData again;
    again.SetDataFile(fileName);
    int homeGoals = 0, awayGoals = 0;
    again.GetFixtures(1, 2, homeGoals, awayGoals);
    EXPECT_EQ(homeGoals, 0);
    EXPECT_EQ(awayGoals, 3);
    EXPECT_EQ(again.GetLovedTeam(), 2);
    EXPECT_EQ(again.GetPenaltyPoint(1), 4);
}

TEST_F(LeagueDataTest, FileThatDoesNotOpenLeavesNoLeague) {
    TLeagueData league;
    // A missing file leaves handle 0 with a library still bound. The getters then answer empty
    // text, zero teams and -1 for the default mark.
    league.SetDataFile(folder_.path().toStdString() + "/missing.chp");
    EXPECT_EQ(league.GetLeagueHandle(), 0u);
    std::string text = "preset";
    league.GetTeamName(1, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(league.GetNumberTeams(), 0);
    EXPECT_EQ(league.GetDefaultMarkGame(), -1);
}

TEST(LeagueDataUnbound, AnswersDefaultsWithoutLibrary) {
    // With no interface bound, even the file name is not kept, and GetNumberRulesTable answers 0
    // where a bound library answers its stored count.
    SetDataInterface(nullptr);
    TLeagueData league;
    league.SetDataFile("any.chp");
    EXPECT_EQ(league.GetLeagueHandle(), 0u);
    std::string kept = "preset";
    league.GetDataFileName(kept);
    EXPECT_EQ(kept, "");
    EXPECT_EQ(league.GetNumberRulesTable(), 0); // no limit without a library
    EXPECT_EQ(league.GetDefaultMarkGame(), -1);
    EXPECT_EQ(league.GetLastDay(), 0);
}

TEST(AccentInsensitiveGreater, FoldsOnlyTheListedLetters) {
    struct Case {
        const char* a;
        const char* b;
        bool greater;
    };
    // The comparison is strict: "abc" is greater than "ab", yet "a" is not greater than "", and ""
    // is not greater than "a".
    const Case cases[] = {
        {"abc", "ab", true},
        {"ab", "abc", false},
        {"", "a", false},
        {"a", "", false},
        {"\xE9t\xE9", "ete", false}, // e-acute folds to e: equal both ways
        {"ete", "\xE9t\xE9", false},
        {"\xC9quipe", "Equipe", true}, // capital E-acute does not fold
        {"b", "A", true},              // case is kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccentInsensitiveGreater(c.a, c.b), c.greater) << c.a << " / " << c.b;
}

TEST(SortTextIndex, SortsStablyAndReversesExactly) {
    // order holds 1-based positions. Ascending puts the text at 2 before Albanien and the one at 3
    // after Zurich, so those bytes are not compared by raw value. Descending gives the exact
    // reverse.
    const std::vector<std::string> texts = {"Zurich", "\xC4gypten", "Z\xFCrich", "Albanien"};
    std::vector<std::size_t> order;
    SortTextIndex(false, texts, order);
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 4, 1, 3}));
    SortTextIndex(true, texts, order);
    EXPECT_EQ(order, (std::vector<std::size_t>{3, 1, 4, 2}));
    // An empty list still yields a single position, 1.
    SortTextIndex(false, {}, order);
    EXPECT_EQ(order, (std::vector<std::size_t>{1}));
}

TEST(SortTextIndex, SortsMoreThan255Texts) {
    // 300 names given in descending order: "n299" first, "n000" last.
    std::vector<std::string> texts;
    // Names are zero-padded to three digits, n000 to n299, so text order is numeric order. Given
    // descending, ascending order is the positions reversed: order[0] is 300, the position of
    // n000.
    for (int i = 299; i >= 0; --i)
        texts.push_back("n" + std::string(i < 100 ? 1 : 0, '0') + std::string(i < 10 ? 1 : 0, '0') +
                        std::to_string(i));
    std::vector<std::size_t> order;
    SortTextIndex(false, texts, order);
    ASSERT_EQ(order.size(), texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], texts.size() - i) << i;
}

} // namespace
} // namespace appbinding
