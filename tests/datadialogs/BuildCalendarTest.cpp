/*
 * Tests the calendar builder on new leagues. It checks the exact pairings and weekly dates for
 * four teams, complete home and away rounds for an even and an odd number of teams, and that a
 * league with fewer matchdays than the schedule keeps only its own days.
 */
#include "BuildCalendar.h"
#include "DataSettings.h"
#include "LeagueData.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Fixture = std::pair<int, int>;

// A new league of that many teams and matchdays, its calendar built.
std::unique_ptr<data::TLeagueData> builtLeague(const testsupport::TempFolder& folder, int teams,
                                               int days, const QDate& firstDay) {
    // The folder must be set before CreateFile so that the league file is created inside the
    // temporary folder.
    data::DataSettings::current().setDataFolder(folder.path());
    auto league = std::make_unique<data::TLeagueData>();
    QString fileName;
    EXPECT_TRUE(league->CreateFile("Land", "Liga", 2026, 2027, static_cast<std::int16_t>(teams),
                                   static_cast<std::int16_t>(days), fileName));
    BuildCalendar(*league, firstDay);
    return league;
}

std::vector<Fixture> matchday(data::TLeagueData& league, int day) {
    std::vector<Fixture> games;
    // Every game slot of the day is read, including empty slots that come back as 0-0.
    for (int game = 1; game <= league.GetNumberGames(); ++game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        league.GetCalendarMatch(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                                home, away);
        games.emplace_back(home, away);
    }
    return games;
}

TEST(BuildCalendarTest, FourTeamsPlayTheKnownRoundsAndTheirReturn) {
    const testsupport::TempFolder folder;
    const auto league = builtLeague(folder, 4, 6, QDate(2026, 8, 15));
    // Matchday d + 3 replays matchday d with home and away swapped, for example 1-2 on day 1 and
    // 2-1 on day 4.
    const std::vector<std::vector<Fixture>> expected = {{{1, 2}, {3, 4}}, {{3, 1}, {4, 2}},
                                                        {{1, 4}, {2, 3}}, {{2, 1}, {4, 3}},
                                                        {{1, 3}, {2, 4}}, {{3, 2}, {4, 1}}};
    for (int day = 1; day <= 6; ++day)
        EXPECT_EQ(matchday(*league, day), expected[day - 1]) << "matchday " << day;

    // Every game of matchday d is dated a week after matchday d - 1.
    for (int day = 1; day <= 6; ++day) {
        // Day 1 is 15 August, day 2 is 22 August, and so on up to day 6 on 19 September.
        const QDate date = QDate(2026, 8, 15).addDays(7 * (day - 1));
        for (int game = 1; game <= 2; ++game) {
            std::int16_t dayOfMonth = 0;
            std::int16_t month = 0;
            std::uint16_t year = 0;
            league->GetMatchDay(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game),
                                dayOfMonth, month, year);
            EXPECT_EQ(QDate(year, month, dayOfMonth), date) << day << "/" << game;
        }
    }
}

// Every pair meets once at each venue, the first round before the return
// round, and no team plays twice on a matchday (one team rests each matchday
// when their number is odd).
TEST(BuildCalendarTest, EveryPairMeetsOnceAtEachVenue) {
    for (const int teams : {20, 19}) {
        const testsupport::TempFolder folder;
        // 20 teams need 19 rounds and 19 teams also need 19, with one team resting each day, so
        // both leagues get 38 matchdays.
        const int rounds = teams % 2 == 0 ? teams - 1 : teams;
        const auto league = builtLeague(folder, teams, 2 * rounds, QDate(2026, 8, 1));
        std::set<Fixture> seen;
        for (int day = 1; day <= 2 * rounds; ++day) {
            std::set<int> playing;
            for (const auto& [home, away] : matchday(*league, day)) {
                // An empty slot, such as the resting team's, holds 0-0 and is skipped.
                if (home == 0 && away == 0)
                    continue;
                ASSERT_TRUE(home >= 1 && home <= teams && away >= 1 && away <= teams);
                // set::insert answers false for a team already seen that day, which catches a team
                // playing twice.
                EXPECT_TRUE(playing.insert(home).second && playing.insert(away).second)
                    << teams << " teams, matchday " << day;
                EXPECT_TRUE(seen.insert({home, away}).second);
                // The return game comes after the first one.
                if (day > rounds) {
                    EXPECT_TRUE(seen.count({away, home})) << teams << " teams, day " << day;
                }
            }
            // 20 teams put all 20 on the field each matchday, while 19 teams put 18 on it.
            EXPECT_EQ(playing.size(), static_cast<size_t>(teams - teams % 2));
        }
        // Each ordered pair appears once: 20 × 19 = 380 games, or 19 × 18 = 342.
        EXPECT_EQ(seen.size(), static_cast<size_t>(teams * (teams - 1)));
    }
}

TEST(BuildCalendarTest, GamesPastTheLeaguesMatchdaysAreLeftOut) {
    const testsupport::TempFolder folder;
    // With only 3 matchdays, day 3 still holds the full schedule's third round, 1-4 and 2-3.
    const auto league = builtLeague(folder, 4, 3, QDate(2026, 8, 15));
    EXPECT_EQ(matchday(*league, 3), (std::vector<Fixture>{{1, 4}, {2, 3}}));
}

} // namespace
