/*
 * Checks the header and per-team fields of a league. It covers how texts are cut to their fixed
 * windows, how the second year and the mark rules are derived, and which setter calls are ignored.
 * It also checks how deleted player and referee entries free their slots and how the team order is
 * computed on opening. Tests create a league through the LeagueTest fixture, then reopen the saved
 * file or read its raw bytes at ChpBuilder offsets.
 */
#include "ChpBuilder.h"
#include "LeagueTestSupport.h"

#include <QDate>

using LeagueHeader = LeagueTest;

TEST_F(LeagueHeader, TextsAreCutToTheirWindows) {
    auto league = create(4, 6);
    // Team names keep 19 characters, so 26 become 19. The country keeps 18, and referees and
    // stadiums keep 29.
    league->SetTeamName(2, "Fortuna Borussia Mnchngldb"); // 26 characters
    league->SetCountryName("Bosnien-Herzegowina");        // 19 characters
    league->SetRefereeName(1, std::string(35, 'r'));
    league->SetStadiumName(1, std::string(40, 's'));
    ASSERT_TRUE(league->SaveFile());
    data::TLeagueData reopened;
    ASSERT_TRUE(reopened.OpenFile(league->GetLeagueFileName(), true));
    EXPECT_EQ(reopened.GetTeamName(2), "Fortuna Borussia Mn");
    EXPECT_EQ(reopened.GetCountryName(), "Bosnien-Herzegowin");
    EXPECT_EQ(reopened.GetRefereeName(1), std::string(29, 'r'));
    EXPECT_EQ(reopened.GetStadiumName(1), std::string(29, 's'));
    // Stadium, player and city windows keep the full length in their length
    // byte; team names and referees the cut one.
    const QByteArray bytes = testsupport::readFile(league->GetLeagueFileName());
    ChpBuilder layout(4, 6, 0);
    EXPECT_EQ(bytes[layout.stadium(1)], 40);
    EXPECT_EQ(bytes[layout.teamName(2)], 19);
    EXPECT_EQ(bytes[layout.referee(1)], 29);
}

TEST_F(LeagueHeader, AuthorNameKeepsToItsWindowAndSparesTheEMail) {
    auto league = create(4, 6);
    // The author name keeps 48 characters, and cutting it must not shift the e-mail that follows.
    league->SetWeb(std::string(49, 'n'), "user@example.org");
    ASSERT_TRUE(league->SaveFile());
    data::TLeagueData reopened;
    ASSERT_TRUE(reopened.OpenFile(league->GetLeagueFileName(), true));
    std::string name;
    std::string eMail;
    reopened.GetWeb(name, eMail);
    EXPECT_EQ(name, std::string(48, 'n'));
    EXPECT_EQ(eMail, "user@example.org");

    // A file whose name claims 49 characters reads only the 48 that fit.
    ChpBuilder b(4, 6, 0);
    // With a length byte of 49 over 48 characters, reading stops at the window and the e-mail is
    // still found.
    b.text(b.A(), std::string(48, 'a'), 49);
    b.text(b.eMail(), "e@x");
    open(b.bytes)->GetWeb(name, eMail);
    EXPECT_EQ(name, std::string(48, 'a'));
    EXPECT_EQ(eMail, "e@x");
}

TEST_F(LeagueHeader, YearsAndSeasonRules) {
    auto league = create(4, 6);
    // Only the first year is kept, and the second reads as the next one, 1999.
    league->SetYear(1998, 2010);
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    league->GetYear(first, second);
    EXPECT_EQ(first, 1998);
    EXPECT_EQ(second, 1999);

    // While the second average is 0, both getters answer the rule of the season's year: 3 and 4
    // for 1998, 2 and 3 for 2003. The stored 1 shows only once the second average is set to 7.
    league->SetAverageMarkPlayer(1, 1);
    league->SetAverageMarkPlayer(2, 0);
    const struct {
        std::uint16_t year;
        int ruleMark1, ruleMark2;
    } cases[] = {{1998, 3, 4}, {2003, 2, 3}};
    for (const auto& c : cases) {
        league->SetYear(c.year, 0);
        EXPECT_EQ(league->GetAverageMarkPlayer(1), c.ruleMark1) << c.year;
        EXPECT_EQ(league->GetAverageMarkPlayer(2), c.ruleMark2) << c.year;
        EXPECT_EQ(league->GetRuleMarkPlayer(1), c.ruleMark1) << c.year;
        EXPECT_EQ(league->GetRuleMarkPlayer(2), c.ruleMark2) << c.year;
        // Only rules 1 and 2 exist; any other index answers 0.
        EXPECT_EQ(league->GetRuleMarkPlayer(3), 0);
    }
    league->SetAverageMarkPlayer(2, 7);
    EXPECT_EQ(league->GetAverageMarkPlayer(1), 1);
    EXPECT_EQ(league->GetAverageMarkPlayer(2), 7);
}

TEST_F(LeagueHeader, DefaultMarksAreStepsOfTheScale) {
    auto league = create(4, 6);
    // The default mark is a step on the scale. Step 15 of 21 on a scale to 10 is 15 * 10 / 20 =
    // 7.5.
    const struct {
        int top, steps, step, expected;
    } cases[] = {
        {10, 21, 15, 15},                // stored as 7.5
        {10, 21, 0, 0},   {10, 1, 1, 1}, // one step: the value itself
        {10, 21, -1, -1},                // a negative value
        {0, 21, 3, -1},                  // no top value: the step cannot be computed
    };
    for (const auto& c : cases) {
        league->SetMarkGame(1, static_cast<std::int16_t>(c.top));
        league->SetMarkGame(2, static_cast<std::int16_t>(c.steps));
        league->SetDefaultMarkGame(static_cast<std::int16_t>(c.step));
        EXPECT_EQ(league->GetDefaultMarkGame(), c.expected) << c.top << '/' << c.steps;
        league->SetMarkPlayer(1, static_cast<std::int16_t>(c.top));
        league->SetMarkPlayer(2, static_cast<std::int16_t>(c.steps));
        league->SetDefaultMarkPlayer(static_cast<std::int16_t>(c.step));
        EXPECT_EQ(league->GetDefaultMarkPlayer(), c.expected) << c.top << '/' << c.steps;
    }
    // A stored value above the number of steps answers -1.
    league->SetMarkGame(1, 100);
    league->SetMarkGame(2, 5);
    league->SetDefaultMarkGame(4);
    EXPECT_EQ(league->GetDefaultMarkGame(), -1);
}

TEST_F(LeagueHeader, IgnoredCallsChangeNothing) {
    auto league = create(4, 6);
    // Team and matchday counts are fixed once the league exists.
    league->SetNumberTeams(8);
    league->SetNumberDays(8);
    EXPECT_EQ(league->GetNumberTeams(), 4);
    EXPECT_EQ(league->GetNumberDays(), 6);
    // Ten rules exceed the table, and index 9 lies past its last slot, 8.
    league->SetNumberRulesTable(10);
    EXPECT_EQ(league->GetNumberRulesTable(), 6);
    league->SetRuleTable(9, 3);
    EXPECT_EQ(league->GetRuleTable(9), 0);
    league->SetFirstLeague(2);
    EXPECT_EQ(league->IsFirstLeague(), 0);
    // Expanded time and the first-league flag share one byte, and setting either keeps the other.
    league->SetExpandedTime(1);
    league->SetFirstLeague(1);
    EXPECT_EQ(league->GetExpandedTime(), 1);
    EXPECT_EQ(league->IsFirstLeague(), 1);

    // Team 5, stadium 0 and referee 30 lie outside the 4 teams and 29 referees, so these calls
    // store nothing.
    league->SetTeamName(5, "x");
    league->SetStadiumName(0, "x");
    league->SetPenaltyPoint(5, 3);
    league->SetWithdrawal(0, 1, 1, 1, 1);
    league->SetCalendarMatch(7, 1, 3, 4);
    league->SetCalendarMatch(1, 3, 3, 4);
    league->SetRefereeName(30, "x");
    EXPECT_EQ(league->GetTeamName(5), "");
    EXPECT_EQ(league->GetStadiumName(0), "");
    EXPECT_EQ(league->GetCitieName(5), "");
    EXPECT_EQ(league->GetPenaltyPoint(5), 0);
    EXPECT_EQ(league->GetRefereeName(30), "");
    // A withdrawal query outside the teams answers -1, -1 and zeroes the last two outputs.
    std::int16_t state = 0, b1 = 0, b2 = 7, b3 = 7;
    league->GetWithdrawal(0, state, b1, b2, b3);
    EXPECT_EQ((std::array<int, 4>{state, b1, b2, b3}), (std::array<int, 4>{-1, -1, 0, 0}));
    std::int16_t home = 0, away = 0;
    league->GetCalendarMatch(7, 1, home, away);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(away, 2);
    std::uint8_t position = 0;
    std::string name = "x";
    // Player 41 is past the 40 slots, so the position comes back 1 and the name empty.
    league->GetPlayerName(1, 41, position, name);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(name, "");
    std::int16_t day = 0, month = 0;
    std::uint16_t year = 0;
    league->GetMatchDay(1, 1, day, month, year); // no date stored: today
    EXPECT_EQ(QDate(year, month, day), QDate::currentDate());
    // 31 February is not a valid date, so it also reads as today.
    league->SetMatchDay(1, 1, 31, 2, 2004); // not a real date: today
    league->GetMatchDay(1, 1, day, month, year);
    EXPECT_EQ(QDate(year, month, day), QDate::currentDate());
}

TEST_F(LeagueHeader, PlayerEntriesAndDeletedMarkers) {
    auto league = create(4, 6);
    // Entry 3 is written as deleted. It still counts toward the player number but is the first
    // free slot.
    for (std::int16_t player = 1; player <= 5; ++player)
        league->SetPlayerName(1, player, 2, player == 3 ? "PLAYERDELETED" : "Spieler");
    EXPECT_EQ(league->GetPlayerNumber(1), 5);
    EXPECT_EQ(league->GetFreePlayerIndex(1), 3);

    // A full team of 40 cannot take another player until one entry is marked deleted, and the free
    // index then points at it.
    for (std::int16_t player = 1; player <= 40; ++player)
        league->SetPlayerName(2, player, 1, "Spieler");
    EXPECT_FALSE(league->CanAddPlayer(2));
    EXPECT_EQ(league->GetFreePlayerIndex(2), 41);
    EXPECT_EQ(league->GetPlayerNumber(2), 40);
    league->SetPlayerName(2, 17, 1, "PLAYERDELETED");
    EXPECT_TRUE(league->CanAddPlayer(2));
    EXPECT_EQ(league->GetFreePlayerIndex(2), 17);
    // Team 0 cannot add a player, and team 5's free index is 41, as for a full team.
    EXPECT_FALSE(league->CanAddPlayer(0));
    EXPECT_EQ(league->GetFreePlayerIndex(5), 41);

    // Written entries become deleted markers with position 0, while the never-written entry 6
    // stays empty.
    league->MarkAllPlayersDeleted(1);
    std::uint8_t position = 0;
    std::string name;
    league->GetPlayerName(1, 5, position, name);
    EXPECT_EQ(name, "PLAYERDELETED");
    EXPECT_EQ(position, 0);
    league->GetPlayerName(1, 6, position, name);
    EXPECT_EQ(name, "");

    EXPECT_EQ(league->GetFreeRefereeIndex(), 1);
    // With all 29 referee slots taken there is no free index (-1); marking them all deleted frees
    // slot 1 again.
    for (std::int16_t referee = 1; referee <= 29; ++referee)
        league->SetRefereeName(referee, "Schiri");
    EXPECT_EQ(league->GetFreeRefereeIndex(), -1);
    league->MarkAllRefereesDeleted();
    EXPECT_EQ(league->GetRefereeName(29), "REFEREEDELETED");
    EXPECT_EQ(league->GetFreeRefereeIndex(), 1);
}

TEST_F(LeagueHeader, TeamOrderIsSetWithoutLosingUnsavedChanges) {
    auto created = create(4, 6);
    // A created league has no order yet, so each position maps to itself and SetTeamOrder is
    // ignored.
    for (std::int16_t position = 1; position <= 4; ++position)
        EXPECT_EQ(created->GetTeamOrder(position), position);
    created->SetTeamOrder(1, 3); // no order yet: ignored
    EXPECT_EQ(created->GetTeamOrder(1), 1);

    const char* names[] = {"delta", "Alpha", "charlie", "Bravo"};
    for (std::int16_t team = 1; team <= 4; ++team)
        created->SetTeamName(team, names[team - 1]);
    ASSERT_TRUE(created->SaveFile());
    data::TLeagueData league;
    ASSERT_TRUE(league.OpenFile(created->GetLeagueFileName(), true));
    // The order computed on opening ignores case: Alpha, Bravo, charlie and delta are teams 2, 4,
    // 3 and 1.
    const int order[] = {2, 4, 3, 1};
    for (std::int16_t position = 1; position <= 4; ++position)
        EXPECT_EQ(league.GetTeamOrder(position), order[position - 1]);
    // A position past the teams answers itself.
    EXPECT_EQ(league.GetTeamOrder(5), 5);

    league.SetPenaltyPoint(1, -2);
    league.SetLovedTeam(3);
    // Setting the order on an opened league must keep the penalty and loved-team changes made
    // before it.
    league.SetTeamOrder(1, 4);
    EXPECT_EQ(league.GetTeamOrder(1), 4);
    EXPECT_EQ(league.GetPenaltyPoint(1), -2);
    EXPECT_EQ(league.GetLovedTeam(), 3);
}
