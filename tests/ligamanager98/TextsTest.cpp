/*
 * Table-driven checks of reading and writing dotted dates and of splitting a league name into the
 * country, league and season proposed in the dialog. Each case is printed with any failed
 * expectation, so the failing input is named.
 */
#include "DottedDate.h"
#include "NameProposal.h"

#include <gtest/gtest.h>

namespace ligamanager98 {
namespace {

TEST(DottedDate, ReadsDayMonthAndYear) {
    struct Case {
        const char* text;
        TDottedDate date;
    };
    // A two-digit year like 99 becomes 1999, but the one-digit 5 stays 5; unreadable text falls
    // back to 1 January of the year passed in, here 2015.
    const Case cases[] = {
        {"07.01.1973", {7, 1, 1973}},
        {"5.9.99", {5, 9, 1999}},
        {"5.9.5", {5, 9, 5}},
        {"0.0.0", {0, 0, 0}},
        // Fewer than two dots or a part that is no number: 1 January.
        {"", {1, 1, 2015}},
        {"5.9", {1, 1, 2015}},
        {"5.x.2016", {1, 1, 2015}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDottedDate(QString::fromLatin1(c.text), 2015), c.date) << c.text;
    EXPECT_TRUE(IsDottedDate(QStringLiteral("1.2.2016")));
    EXPECT_FALSE(IsDottedDate(QStringLiteral("ausgefallen")));
    // "0.0.0" parses to {0, 0, 0}, yet it does not count as a date.
    EXPECT_FALSE(IsDottedDate(QStringLiteral("0.0.0")));
    EXPECT_EQ(FormatDottedDate(7, 1, 1973), QStringLiteral("07.01.1973"));
}

TEST(NameProposal, SplitsCountryLeagueAndSeason) {
    struct Case {
        const char* name;
        plugin::TLeagueNameValues proposal;
    };
    // As the table shows, the first word becomes the country, the words up to the last become the
    // league, and the last word gives both years only if each side of its '/' is a number. A
    // single word or a leading space leaves every part empty.
    const Case cases[] = {
        {"Italia Serie A 2001/2002", {"Italia", "Serie A", 2001, 2002}},
        {"Serie A", {"Serie", "", 0, 0}},
        {"Bundesliga", {"", "", 0, 0}},
        {" Bundesliga 2001/2002", {"", "", 0, 0}},
        {"Italia Serie A 20x1/2002", {"Italia", "Serie A", 0, 0}},
        {"Italia Serie A 2001/x002", {"Italia", "Serie A", 0, 0}},
    };
    for (const Case& c : cases) {
        const plugin::TLeagueNameValues proposal = ProposeLeagueName(QByteArray(c.name));
        EXPECT_EQ(proposal.country, c.proposal.country) << c.name;
        EXPECT_EQ(proposal.league, c.proposal.league) << c.name;
        EXPECT_EQ(proposal.firstYear, c.proposal.firstYear) << c.name;
        EXPECT_EQ(proposal.secondYear, c.proposal.secondYear) << c.name;
    }
}

TEST(NameProposal, TheNameWrittenHoldsTheLeaguesWordsAsTyped) {
    // The percent signs and %1 are stored as typed, so the name is not passed through a formatter
    // that would substitute them.
    EXPECT_EQ(LeagueNameText({"It%1", "Serie %d %s %%", 2001, 2002}),
              QStringLiteral("It%1 Serie %d %s %% 2001/2002"));
}

} // namespace
} // namespace ligamanager98
