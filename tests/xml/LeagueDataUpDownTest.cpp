/*
 * Tests TLeagueDataUpDown, which reads from a leaguesupdown XML file the leagues that a given
 * league of a given country exchanges teams with, each with its number of teams and whether it is
 * a down or an up entry. Load collects the entries of every matching country and league element,
 * down entries first and then up ones, and replaces the entries of an earlier Load. FindLeague
 * looks an entry up by its exact name.
 */
#include "LeagueDataUpDown.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

using Entry = data::TLeagueDataUpDown::Entry;

// Turns the entries into (league, teams, kind) tuples so that a whole list can be compared at
// once.
std::vector<std::tuple<std::string, int, int>> listed(const data::TLeagueDataUpDown& updown) {
    std::vector<std::tuple<std::string, int, int>> result;
    for (const Entry& entry : updown.entries())
        result.emplace_back(entry.league, entry.teams, entry.kind);
    return result;
}

// The first league holds an up entry without a name, a down entry whose team count is no number,
// and an element of another kind. A second Espagne element adds one more up entry to the same
// league.
const QByteArray document = R"(<?xml version="1.0" encoding="UTF-8"?>
<leaguesupdown>
  <country name="Espagne">
    <league name="Primera División">
      <up name="C" teams="2"/>
      <down name="B" teams="3"/>
      <up teams="5"/>
      <down name="D" teams="many"/>
      <note name="ignored"/>
    </league>
    <league name="Other"><down name="X" teams="1"/></league>
  </country>
  <country name="Espagne">
    <league name="Primera División"><up name="E" teams="4"/></league>
  </country>
  <country name="Pays &quot;Q&quot;">
    <league name="L'&quot;A&quot;"><down name="Q" teams="1"/></league>
  </country>
</leaguesupdown>
)";

TEST(LeagueDataUpDownTest, ReadsDownThenUpOfEveryMatchingLeagueInDocumentOrder) {
    const testsupport::TempFolder folder;
    data::TLeagueDataUpDown updown(folder.write("leaguesupdown.xml", document));
    // The stored names are 8-bit: "ó" is one byte.
    ASSERT_TRUE(updown.Load("Espagne", "Primera Divisi\xf3n"));
    using T = std::tuple<std::string, int, int>;
    // Kind 1 marks down entries and 0 up ones, each group in document order. The nameless up entry
    // is dropped, "many" reads as 0 teams, and note is ignored.
    EXPECT_EQ(listed(updown), (std::vector<T>{{"B", 3, 1}, {"D", 0, 1}, {"C", 2, 0}, {"E", 4, 0}}));

    std::int32_t teams = -1;
    EXPECT_TRUE(updown.FindLeague("C", teams));
    EXPECT_EQ(teams, 2);
    // The name must match exactly: case counts, and X belongs to another league.
    EXPECT_FALSE(updown.FindLeague("c", teams));
    EXPECT_FALSE(updown.FindLeague("X", teams));

    // A reload replaces the entries; a league without entries reads none.
    EXPECT_TRUE(updown.Load("Espagne", "Other"));
    EXPECT_EQ(listed(updown), (std::vector<T>{{"X", 1, 1}}));
    // A league with no entries makes Load return false and leaves the list empty, cleared of the
    // earlier entries.
    EXPECT_FALSE(updown.Load("Espagne", "Segunda"));
    EXPECT_TRUE(updown.entries().empty());
}

TEST(LeagueDataUpDownTest, NamesWithQuotesMatch) {
    const testsupport::TempFolder folder;
    data::TLeagueDataUpDown updown(folder.write("leaguesupdown.xml", document));
    // The &quot; references in the file are read as quotes before the names are compared.
    EXPECT_TRUE(updown.Load("Pays \"Q\"", "L'\"A\""));
    EXPECT_EQ(updown.entries().size(), 1u);
}

TEST(LeagueDataUpDownTest, MissingOrDamagedFileReadsNothing) {
    const testsupport::TempFolder folder;
    // A missing file, a truncated document and a document with another root element all give false
    // and no entries.
    const std::pair<const char*, QByteArray> files[] = {
        {"missing.xml", {}},
        {"broken.xml", "<leaguesupdown><country name=\"Espagne\">"},
        {"wrongroot.xml", "<other><country name=\"Espagne\"><league name=\"L\">"
                          "<down name=\"B\" teams=\"1\"/></league></country></other>"},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = bytes.isEmpty() ? folder.filePath(name) : folder.write(name, bytes);
        data::TLeagueDataUpDown updown(path);
        EXPECT_FALSE(updown.Load("Espagne", "L")) << name;
        EXPECT_TRUE(updown.entries().empty()) << name;
    }
}

TEST(LeagueDataUpDownTest, ShippedFileNamesTheSampleLeagues) {
    data::TLeagueDataUpDown updown(testsupport::programDir() + "/leaguesupdown.xml");
    ASSERT_TRUE(updown.Load("Angleterre", "Premier League"));
    std::int32_t teams = 0;
    EXPECT_TRUE(updown.FindLeague("Championship", teams));
    EXPECT_EQ(teams, 3);
    EXPECT_TRUE(updown.Load("Espagne", "Primera Divisi\xf3n"));
}

} // namespace
