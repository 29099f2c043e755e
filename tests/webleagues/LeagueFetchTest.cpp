/*
 * Table-driven checks of TLeagueFetch's two name filters: which league names may be asked for, and
 * which extracted file name counts as the league file of a base name.
 */
#include "LeagueFetch.h"

#include <gtest/gtest.h>

namespace {

TEST(LeagueFetchTest, OnlyPlainNamesOfTheListAreAskedFor) {
    // 255 characters pass and 256 do not; empty names, separators, ".." anywhere and a tab are
    // refused.
    const std::pair<std::string, bool> cases[] = {
        {"fra1_2005", true},
        {"Liga 2005", true},
        {"", false},
        {"sub/evil", false},
        {"..", false},
        {"a..b", false},
        {"..\\evil", false},
        {"/etc/passwd", false},
        {"tab\there", false},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
    };
    for (const auto& [name, accepted] : cases)
        EXPECT_EQ(TLeagueFetch::IsAcceptedName(name), accepted) << name;
}

TEST(LeagueFetchTest, OnlyTheLeagueFileAskedForLands) {
    // The extension matches in any case, and a space in the file name matches an underscore in the
    // base name; an empty base name matches nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"fra1_2005.chp", "fra1_2005", true},
        {"fra1_2005.CHP", "fra1_2005", true},
        {"fra1 2005.chp", "fra1_2005", true},
        {"ita1_2005.chp", "fra1_2005", false},
        {"fra1_2005.txt", "fra1_2005", false},
        {"fra1_2005", "fra1_2005", false},
        {".chp", "", false},
    };
    for (const auto& [extracted, base, lands] : cases)
        EXPECT_EQ(TLeagueFetch::IsLeagueFileOf(QString::fromLatin1(extracted), base), lands)
            << extracted;
}

} // namespace
