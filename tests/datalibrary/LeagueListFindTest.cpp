/*
 * Checks that the league list finds a file by its exact season pair, country and league text. A
 * helper creates and saves a league file of two teams and two days in a temporary data folder, and
 * returns its file name. The test reads each file's summary into one list, then looks up both
 * matching keys and near misses.
 */
#include "DataSettings.h"
#include "LeagueData.h"
#include "LeagueList.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

QString writeLeague(const testsupport::TempFolder& folder, const QString& name,
                    const std::string& country, const std::string& league, std::uint16_t first) {
    // The league is created in the folder set here, so the settings point at the temporary folder
    // before the file is made.
    data::DataSettings::current().setDataFolder(folder.path());
    data::TLeagueData file(nullptr);
    QString fileName = name;
    // The second year is always one past the first.
    EXPECT_TRUE(file.CreateFile(country, league, first, static_cast<std::uint16_t>(first + 1), 2, 2,
                                fileName));
    EXPECT_TRUE(file.SaveFile());
    return file.GetLeagueFileName();
}

TEST(LeagueListFindTest, FindsTheFirstEntryOfTheExactSeasonCountryAndLeague) {
    const testsupport::TempFolder folder;
    TLeagueList list;
    // Entries b and c share a key, so the lookup must answer b, entry 2, the first in list order.
    // Entry a checks that a league name with quotes is matched as written.
    for (const auto& [name, country, league, first] :
         {std::tuple{"a", "Espagne", "Liga \"B\"", 2015}, std::tuple{"b", "Espagne", "Liga", 2015},
          std::tuple{"c", "Espagne", "Liga", 2015}, std::tuple{"d", "Espagne", "Liga", 2016}})
        list.ReadFileSummary(writeLeague(folder, name, country, league, first));
    ASSERT_EQ(list.GetFileNumber(), 4);

    EXPECT_EQ(list.FindFileName(2015, 2016, "Espagne", "Liga"), list.GetFileEntry(2)->fileName);
    EXPECT_EQ(list.FindFileName(2016, 2017, "Espagne", "Liga"), list.GetFileEntry(4)->fileName);
    EXPECT_EQ(list.FindFileName(2015, 2016, "Espagne", "Liga \"B\""),
              list.GetFileEntry(1)->fileName);
    // Near misses give an empty name: a wrong second year, a country or league differing only in
    // case, and a season with no file.
    for (const auto& [first, second, country, league] :
         {std::tuple{2015, 2017, "Espagne", "Liga"}, std::tuple{2015, 2016, "espagne", "Liga"},
          std::tuple{2015, 2016, "Espagne", "liga"}, std::tuple{2014, 2015, "Espagne", "Liga"}})
        EXPECT_TRUE(list.FindFileName(static_cast<std::uint16_t>(first),
                                      static_cast<std::uint16_t>(second), country, league)
                        .isEmpty())
            << first << " " << country << " " << league;
}

} // namespace
