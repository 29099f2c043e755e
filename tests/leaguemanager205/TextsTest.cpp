#include "LeagueManagerText.h"

#include <gtest/gtest.h>

namespace leaguemanager205 {
namespace {

TEST(LeagueManagerDate, WritesDayMonthNameAndTwoDigitYear) {
    EXPECT_EQ(FormatLeagueManagerDate(7, 1, 1973), "\"07 Jan 73\"");
    EXPECT_EQ(FormatLeagueManagerDate(21, 2, 2002), "\"21 Feb 02\"");
    EXPECT_EQ(FormatLeagueManagerDate(0, 1, 2002), "\"\"");
}

TEST(LeagueManagerDate, ReadsTheThreeForms) {
    struct Case {
        const char* text;
        int firstYear;
        TLeagueManagerDate date;
    };
    const Case cases[] = {
        {"\"07 Jan 73\"", 1972, {7, 1, 1973}},
        {"\"07 Jan 73\"", 2001, {7, 1, 2073}},
        {"\"15/08/2001\"", 2001, {15, 8, 2001}},
        {"\"15.08.01\"", 2001, {15, 8, 1901}},
        {"\"21 FEV 02\"", 2001, {21, 2, 2002}},
        {"\"03 Mar 2004\"", 2001, {3, 3, 2004}},
        {"\"\"", 2001, {7, 1, 1973}},
        {"\"12 Foo 02\"", 2001, {7, 1, 1973}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeagueManagerDate(c.text, c.firstYear), c.date) << c.text;
}

// The export writes each number of a date in its digits alone: a form it
// never writes (a "0" made a blank, as one bit does, or a digit lost) reads
// as no date, never as another day.
TEST(LeagueManagerDate, ReadsNoFormTheFormatNeverWrites) {
    const char* const texts[] = {
        "\"2  Jan 02\"",  "\"1  Jan 02\"",  "\" 7 Jan 73\"",  "\"20 Aug  6\"", "\"20 Aug 6\"",
        "\"2 /08/2001\"", "\"15/ 8/2001\"", "\"15/08/2 01\"", "\"15. 8.01\"",  "\"15.08. 1\"",
    };
    for (const char* text : texts)
        EXPECT_EQ(ReadLeagueManagerDate(text, 2001), std::nullopt) << text;
}

} // namespace
} // namespace leaguemanager205
