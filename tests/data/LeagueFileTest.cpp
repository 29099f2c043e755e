/*
 * Checks the league file format end to end. It covers the size and defaults of a newly created
 * league, every field of a file assembled byte by byte with ChpBuilder, and a write, reopen and
 * rewrite that must reproduce the same bytes. It also covers the failure paths of saving and
 * reloading. Leagues come from the LeagueTest fixture's create and open helpers and its data
 * folder folder_, and testsupport::readFile reads back what a save wrote. CreateFile only chooses
 * a name; the file exists on disk only after SaveFile.
 */
#include "ChpBuilder.h"
#include "FileSizeLimit.h"
#include "LeagueTestSupport.h"

#include <QFile>

using LeagueFile = LeagueTest;

TEST_F(LeagueFile, NewLeagueSavesTheFixedPartAndAreasOnly) {
    data::TLeagueData league;
    QString name;
    ASSERT_TRUE(league.CreateFile("\xD6sterreich", "Bundesliga", 2003, 2004, 18, 34, name));
    EXPECT_EQ(name, folder_.filePath("osbu2003.chp"));
    EXPECT_FALSE(QFile::exists(name));
    ASSERT_TRUE(league.SaveFile());

    // Fixed part, teams, players, stadiums, cities, withdrawals, penalty
    // points, calendar, dates, author, referees, second averaging byte, and
    // the 29 bytes after it; no matchday record.
    const int T = 18;
    // Per team there are 20 bytes of name, 1240 of players, 30 of stadium, 30 of city, 4 of
    // withdrawal and 1 penalty byte, after a 286-byte fixed part. With 18 teams that is 286 + 18 *
    // 1325 = 24136.
    const int D = 34;
    const int calendar = 286 + 20 * T + 1240 * T + 30 * T + 30 * T + 4 * T + T;
    // Calendar and dates take D * T bytes each, two bytes for each of the T / 2 games of every
    // matchday. That is 612 apiece here, giving 25361.
    const int author = calendar + D * T + D * T + 1;
    // 969 bytes run from the author on, then the 30 trailing bytes, 26360 bytes in all.
    const int expected = author + 969 + 30;
    EXPECT_EQ(testsupport::readFile(name).size(), expected);
}

TEST_F(LeagueFile, NewLeagueHasTheDefaults) {
    auto league = create(6, 10);
    // The comma operator saves first and then reads the file that save produced.
    const QByteArray bytes =
        (league->SaveFile(), testsupport::readFile(league->GetLeagueFileName()));
    // A layout with no matchday records gives the size a new league must have.
    ChpBuilder layout(6, 10, 0);
    ASSERT_EQ(bytes.size(), layout.S());
    // The first byte is the file version, which GetFileVersion also reports as 35 for a built
    // file.
    EXPECT_EQ(bytes[0], 35);
    EXPECT_EQ(league->GetNumberRulesTable(), 6);
    const int rules[] = {2, 9, 7, 4, 5, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(league->GetRuleTable(static_cast<std::int16_t>(i)), rules[i]);
    EXPECT_EQ(league->IsFirstLeague(), 1);
    EXPECT_EQ(league->GetExpandedTime(), 0);
    EXPECT_EQ(league->GetNumberTeamsQualification(1), 3);
    EXPECT_EQ(league->GetNumberTeamsQualification(2), 2);
    EXPECT_EQ(league->GetNumberTeamsQualification(3), 2);
    EXPECT_EQ(league->GetNumberTeamsQualification(5), 3);
    // Each team's four withdrawal bytes start as 255.
    for (int t = 1; t <= 6; ++t) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(static_cast<std::uint8_t>(bytes[layout.withdrawal(t) + i]), 255);
    }
    // A new league holds data of none of the 21 kinds.
    for (int kind = 1; kind <= 21; ++kind)
        EXPECT_FALSE(league->CheckData(static_cast<std::int16_t>(kind)));
    EXPECT_EQ(league->GetLastDay(), 0);
}

TEST_F(LeagueFile, HandBuiltFileReadsBackEveryField) {
    // Four teams, six matchdays and two matchday records; every offset used below is the one
    // ChpBuilder computes for this shape.
    ChpBuilder b(4, 6, 2);
    b.text(1, "Deutschland");
    b.text(21, "Bundesliga");
    // Only the first year is stored; the second reads back as the next one, 2004.
    b.word(41, 2003);
    // Two six-byte points tables. GetPoints(a, b) reads byte 45 + (a - 1) + 3 * (b - 2), so (3, 3)
    // is byte 50, value 15. GetPointsForfait(2, 3) reads byte 90, value 24.
    for (int i = 0; i < 6; ++i) {
        b.byte(45 + i, 10 + i);
        b.byte(86 + i, 20 + i);
    }
    // One flag byte carries both the first-league flag and expanded time, and each reads back as
    // 1.
    b.byte(51, 0x03 | 0x40);
    // Bytes 52 to 58 hold qualification zones 1 to 4, barrage 1, zone 5 and barrage 2, so zone 5
    // reads 35 and the barrages read 34 and 36.
    for (int i = 0; i < 7; ++i)
        b.byte(52 + i, 30 + i);
    // Three rules are in use out of nine slots read by zero-based index, so GetRuleTable(8) is
    // byte 68, value 9.
    b.byte(59, 3);
    for (int i = 0; i < 9; ++i)
        b.byte(60 + i, i + 1);
    // Game marks run to 10 in 21 steps, so a step is 10 / 20 = 0.5 and the stored 7.5 reads back
    // as step 15. Bytes 77 to 84 repeat this for players.
    b.byte(69, 10);
    b.byte(70, 21);
    // 7.5 as a 6-byte real.
    for (const int offset : {71, 79})
        b.bytes.replace(offset, 6, QByteArray::fromHex("830000000070"));
    b.byte(77, 10);
    b.byte(78, 21);
    // The average mark for rule 1 is byte 85; the one for rule 2 sits at E, after the referees.
    b.byte(85, 4);
    b.byte(b.E(), 5);
    // Byte 92 names the loved team.
    b.byte(92, 2);
    // A repeated name and mixed letter case exercise the team order computed on opening.
    const char* teams[] = {"Zwickau", "aachen", "Bremen", "aachen"};
    for (int t = 1; t <= 4; ++t) {
        b.text(b.teamName(t), teams[t - 1]);
        b.text(b.stadium(t), std::string("Stadion ") + char('0' + t));
        b.text(b.city(t), std::string("Stadt ") + char('0' + t));
        // Penalty points are single bytes read back signed, so team 3 gives -3.
        b.byte(b.penalty(t), -t);
    }
    // A player entry is a position byte followed by the name.
    b.byte(b.player(2, 1), 1);
    b.text(b.player(2, 1) + 1, "Torwart");
    b.byte(b.player(2, 2), 4);
    b.text(b.player(2, 2) + 1, "St\xFCrmer");
    // The filled calendar makes matchday 2, game 2 team 4 against team 3.
    b.roundRobin();
    // Dates are a day byte then a month byte. 9 August falls in the first year; 20 February,
    // before the season's August, falls in the second.
    b.byte(b.date(1, 1), 9);
    b.byte(b.date(1, 1) + 1, 8);
    b.byte(b.date(2, 2), 20);
    b.byte(b.date(2, 2) + 1, 2);
    b.text(b.A(), "Autor");
    b.text(b.eMail(), "autor@example.org");
    b.text(b.referee(3), "Schiri");

    // Matchday 1, game 1 (1-2): 3-1 with every kind of event.
    b.byte(b.result(1, 1), 3);
    b.byte(b.result(1, 1) + 1, 1);
    b.byte(b.result(1, 2), 0);
    b.byte(b.result(1, 2) + 1, 0);
    b.byte(b.result(2, 1), 2);
    b.byte(b.result(2, 1) + 1, 2);
    b.byte(b.result(2, 2), 1);
    b.byte(b.result(2, 2) + 1, 0);
    // A game record starts with a 32-bit crowd figure, followed by the overturned byte at 4 and
    // the withdrawal byte at 5.
    const int g = b.game(1, 1);
    b.int32(g, 12345);
    b.byte(g + 4, 1);
    b.byte(g + 5, 1);
    b.byte(g + 6, 7);         // side 1 line-up 1
    b.byte(g + 20 + 10, 8);   // side 2 line-up 11
    b.byte(g + 17 + 1, 9);    // side 1 player off, substitution 2
    b.byte(g + 34 + 2, 12);   // side 1 substitution 2: on
    b.byte(g + 34 + 3, 67);   //   and minute
    b.byte(g + 46 + 13, 6);   // side 1 mark 14
    b.byte(g + 60, 255);      // side 2 mark 1: none
    b.byte(g + 74, 23);       // side 1 goal 1 minute
    b.byte(g + 154, 2);       //   scorer
    b.byte(g + 234, 1);       //   penalty
    b.byte(g + 114 + 39, 95); // side 2 goal 40 minute
    b.byte(g + 194 + 39, 41); //   scorer above 40 reads as 0
    b.byte(g + 274 + 39, 2);  //   own goal
    b.byte(g + 318 + 3, 3);   // side 2 missed penalty 4: player
    b.byte(g + 326 + 3, 101); //   minute
    b.byte(g + 330 + 19, 5);  // side 1 pass 20
    b.byte(g + 385 + 14, 88); // side 2 card 15: minute
    b.byte(g + 415 + 14, 2);  //   red
    b.byte(g + 445 + 14, 6);  //   player
    b.byte(g + 460, 7);       // game mark
    b.byte(g + 466 + 4, 10);  // side 2 absent 5
    b.byte(g + 471, 3);       // referee
    b.byte(g + 473, 2);
    b.byte(g + 474, 12); // above 10 reads as 0

    auto league = open(b.bytes);
    EXPECT_EQ(league->GetFileVersion(), 35);
    EXPECT_EQ(league->GetCountryName(), "Deutschland");
    EXPECT_EQ(league->GetLeagueName(), "Bundesliga");
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    league->GetYear(first, second);
    EXPECT_EQ(first, 2003);
    EXPECT_EQ(second, 2004);
    EXPECT_EQ(league->GetNumberTeams(), 4);
    EXPECT_EQ(league->GetNumberGames(), 2);
    EXPECT_EQ(league->GetNumberDays(), 6);
    EXPECT_EQ(league->GetPoints(1, 2), 10);
    EXPECT_EQ(league->GetPoints(2, 2), 11);
    EXPECT_EQ(league->GetPoints(3, 2), 12);
    EXPECT_EQ(league->GetPoints(1, 3), 13);
    EXPECT_EQ(league->GetPoints(3, 3), 15);
    EXPECT_EQ(league->GetPoints(7, 9), 10);
    EXPECT_EQ(league->GetPointsForfait(2, 3), 24);
    EXPECT_EQ(league->IsFirstLeague(), 1);
    EXPECT_EQ(league->GetExpandedTime(), 1);
    const int qualification[] = {30, 31, 32, 33, 35};
    for (int zone = 1; zone <= 5; ++zone)
        EXPECT_EQ(league->GetNumberTeamsQualification(static_cast<std::int16_t>(zone)),
                  qualification[zone - 1]);
    EXPECT_EQ(league->GetNumberTeamsBarrage(1), 34);
    EXPECT_EQ(league->GetNumberTeamsBarrage(2), 36);
    EXPECT_EQ(league->GetNumberRulesTable(), 3);
    EXPECT_EQ(league->GetRuleTable(8), 9);
    EXPECT_EQ(league->GetMarkGame(1), 10);
    EXPECT_EQ(league->GetMarkGame(2), 21);
    EXPECT_EQ(league->GetDefaultMarkGame(), 15);
    EXPECT_EQ(league->GetDefaultMarkPlayer(), 15);
    EXPECT_EQ(league->GetAverageMarkPlayer(1), 4);
    EXPECT_EQ(league->GetAverageMarkPlayer(2), 5);
    EXPECT_EQ(league->GetLovedTeam(), 2);

    EXPECT_EQ(league->GetTeamName(3), "Bremen");
    EXPECT_EQ(league->GetStadiumName(3), "Stadion 3");
    EXPECT_EQ(league->GetCitieName(1), "Stadt 1");
    EXPECT_EQ(league->GetPenaltyPoint(3), -3);
    // Case-insensitive order; two teams of the same name both map to the first.
    const int order[] = {2, 2, 3, 1};
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(league->GetTeamOrder(static_cast<std::int16_t>(p)), order[p - 1]);
    std::uint8_t position = 0;
    std::string name;
    league->GetPlayerName(2, 2, position, name);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(name, "St\xFCrmer");
    // Only written player slots count, so team 2 has two and team 1 none.
    EXPECT_EQ(league->GetPlayerNumber(2), 2);
    EXPECT_EQ(league->GetPlayerNumber(1), 0);
    EXPECT_EQ(league->GetRefereeName(3), "Schiri");
    // Referee 3 is taken, so the first free slot is still 1.
    EXPECT_EQ(league->GetFreeRefereeIndex(), 1);
    std::string author;
    std::string eMail;
    league->GetWeb(author, eMail);
    EXPECT_EQ(author, "Autor");
    EXPECT_EQ(eMail, "autor@example.org");
    std::int16_t home = 0;
    std::int16_t away = 0;
    league->GetCalendarMatch(2, 2, home, away);
    EXPECT_EQ(home, 4);
    EXPECT_EQ(away, 3);
    std::int16_t dayOfMonth = 0;
    std::int16_t month = 0;
    std::uint16_t year = 0;
    league->GetMatchDay(1, 1, dayOfMonth, month, year);
    EXPECT_EQ(QDate(year, month, dayOfMonth), QDate(2003, 8, 9));
    league->GetMatchDay(2, 2, dayOfMonth, month, year);
    EXPECT_EQ(QDate(year, month, dayOfMonth), QDate(2004, 2, 20));
    std::int16_t state = 0, b1 = 0, b2 = 0, b3 = 0;
    // An untouched withdrawal record reads 255 as its state.
    league->GetWithdrawal(4, state, b1, b2, b3);
    EXPECT_EQ(state, 255);

    // Two records in the file give two played matchdays.
    EXPECT_EQ(league->GetLastDay(), 2);
    league->GetFixtures(1, 1, home, away);
    EXPECT_EQ(home, 3);
    EXPECT_EQ(away, 1);
    league->GetFixtures(2, 2, home, away);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(away, 0);
    EXPECT_EQ(league->GetCrowds(1, 1), 12345);
    EXPECT_EQ(league->GetOverturnedGame(1, 1), 1);
    EXPECT_EQ(league->GetWithdrawalGame(1, 1), 1);
    EXPECT_EQ(league->GetFullPlayer(1, 1, 1, 1), 7);
    EXPECT_EQ(league->GetFullPlayer(1, 1, 2, 11), 8);
    std::int16_t on = 0, off = 0, minute = 0;
    league->GetSubstitute(1, 1, 1, 2, on, off, minute);
    EXPECT_EQ(on, 12);
    EXPECT_EQ(off, 9);
    EXPECT_EQ(minute, 67);
    EXPECT_EQ(league->GetMarkPlayerMatch(1, 1, 1, 14), 6);
    EXPECT_EQ(league->GetMarkPlayerMatch(1, 1, 2, 1), -1);
    EXPECT_EQ(league->GetScorerMinute(1, 1, 1, 1), 23);
    EXPECT_EQ(league->GetScorerName(1, 1, 1, 1), 2);
    EXPECT_EQ(league->GetScorerType(1, 1, 1, 1), 1);
    EXPECT_EQ(league->GetScorerMinute(1, 1, 2, 40), 95);
    EXPECT_EQ(league->GetScorerName(1, 1, 2, 40), 0);
    EXPECT_EQ(league->GetScorerType(1, 1, 2, 40), 2);
    EXPECT_EQ(league->GetMissedPenaltyName(1, 1, 2, 4), 3);
    EXPECT_EQ(league->GetMissedPenaltyMinute(1, 1, 2, 4), 101);
    EXPECT_EQ(league->GetPasseName(1, 1, 1, 20), 5);
    EXPECT_EQ(league->GetCardMinute(1, 1, 2, 15), 88);
    EXPECT_EQ(league->GetCardType(1, 1, 2, 15), 2);
    EXPECT_EQ(league->GetCardName(1, 1, 2, 15), 6);
    EXPECT_EQ(league->GetMarkMatch(1, 1), 7);
    EXPECT_EQ(league->GetPlayerNoPlay(1, 1, 2, 5), 10);
    EXPECT_EQ(league->GetRefereeMatch(1, 1), 3);
    EXPECT_EQ(league->GetAdditionnalTime(1, 1, 1), 2);
    EXPECT_EQ(league->GetAdditionnalTime(1, 1, 2), 0);

    // Players and referees named by events, and the checks of a full opening.
    EXPECT_TRUE(league->IsPlayerUsed(1, 7));
    EXPECT_TRUE(league->IsPlayerUsed(1, 12));
    EXPECT_TRUE(league->IsPlayerUsed(1, 2));
    EXPECT_TRUE(league->IsPlayerUsed(2, 6));
    EXPECT_TRUE(league->IsPlayerUsed(2, 3));
    // Player 9 appears only as the one taken off, which does not count as used.
    EXPECT_FALSE(league->IsPlayerUsed(1, 9));
    EXPECT_TRUE(league->IsRefereeUsed(3));
    for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21})
        EXPECT_TRUE(league->CheckData(static_cast<std::int16_t>(kind))) << kind;
    // Of the 21 kinds, only 16 stays without data in this file.
    EXPECT_FALSE(league->CheckData(16));

    // Goals scored after matchday 2: team 1 3+2, team 2 1+2, team 3 0+0,
    // team 4 0+1.
    const int positions[] = {1, 2, 4, 3};
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(league->GetInfoTable(2, 2, static_cast<std::int16_t>(t), 1), positions[t - 1]);
    // Column 3 of team 1 is its goal total, 3 + 2 = 5; with 1 as the first argument the same cell
    // reads 0.
    EXPECT_EQ(league->GetInfoTable(2, 2, 1, 3), 5);
    EXPECT_EQ(league->GetInfoTable(1, 2, 1, 3), 0);
}

TEST_F(LeagueFile, WrittenReopenedAndWrittenAgainIsByteIdentical) {
    // Values of many kinds are set, so the rewrite must carry each of them through unchanged.
    auto league = create(5, 8);
    league->SetTeamName(1, "Erste");
    league->SetStadiumName(2, "Arena");
    league->SetCitieName(3, "Stadt");
    league->SetPlayerName(4, 1, 3, "Mittelfeld");
    league->SetRefereeName(29, "Letzter");
    league->SetWeb("Autor", "autor@example.org");
    for (std::int16_t day = 1; day <= 8; ++day) {
        league->SetCalendarMatch(day, 1, 1, 2);
        league->SetCalendarMatch(day, 2, 3, 4);
    }
    league->SetMatchDay(1, 1, 14, 9, 2003);
    league->SetFixtures(1, 1, 2, 0);
    league->SetScorerName(1, 1, 1, 1, 1);
    league->SetScorerMinute(1, 1, 1, 1, 12);
    // A field on matchday 3 raises the played matchdays to 3, which the reopened league reads
    // back.
    league->SetCrowds(3, 2, 40000);
    league->SetDefaultMarkGame(3);
    league->SetWithdrawal(5, 3, 0, 2, 2);
    ASSERT_TRUE(league->SaveFile());
    const QString path = league->GetLeagueFileName();
    const QByteArray written = testsupport::readFile(path);

    data::TLeagueData reopened;
    ASSERT_TRUE(reopened.OpenFile(path, true));
    // Saving under a new name must yield exactly the bytes written before.
    ASSERT_TRUE(reopened.SaveAsFile(folder_.filePath("again.chp")));
    EXPECT_EQ(testsupport::readFile(folder_.filePath("again.chp")), written);
    EXPECT_EQ(reopened.GetCrowds(3, 2), 40000);
    EXPECT_EQ(reopened.GetLastDay(), 3);
}

TEST_F(LeagueFile, AFailedSaveIsReportedAndKeepsThePreviousFile) {
    auto league = create(4, 6);
    ASSERT_TRUE(league->SaveFile());
    const QString path = league->GetLeagueFileName();
    const QByteArray saved = testsupport::readFile(path);
    league->SetTeamName(1, "Neu");
    {
        // Inside this scope the save cannot complete, so SaveFile must report false and leave the
        // saved bytes untouched.
        testsupport::FileSizeLimit fullDisk(64);
        EXPECT_FALSE(league->SaveFile());
    }
    EXPECT_EQ(testsupport::readFile(path), saved);
    // A path in a folder that does not exist cannot be written.
    EXPECT_FALSE(league->SaveAsFile(folder_.filePath("missing/folder.chp")));
    // A league never created or opened has no file name to save to.
    EXPECT_FALSE(data::TLeagueData().SaveFile());
}

TEST_F(LeagueFile, AReadOnlyLeagueFileIsNotSaved) {
    auto league = create(4, 6);
    ASSERT_TRUE(league->SaveFile());
    const QString path = league->GetLeagueFileName();
    const QByteArray saved = testsupport::readFile(path);
    // Without write permission the save fails and the file keeps its bytes.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    league->SetTeamName(1, "Neu");
    EXPECT_FALSE(league->SaveFile());
    EXPECT_EQ(testsupport::readFile(path), saved);
}

TEST_F(LeagueFile, ReloadReadsTheFileAgain) {
    auto league = create(4, 6);
    league->SetTeamName(1, "Gespeichert");
    ASSERT_TRUE(league->SaveFile());
    league->SetTeamName(1, "Verworfen");
    league->SetStadiumName(1, "Verworfen");
    // ReLoadFile rereads the saved file, dropping both unsaved changes.
    EXPECT_TRUE(league->ReLoadFile());
    EXPECT_EQ(league->GetTeamName(1), "Gespeichert");
    EXPECT_EQ(league->GetStadiumName(1), "");
    QFile::remove(league->GetLeagueFileName());
    // With the file gone, reloading reports failure.
    EXPECT_FALSE(league->ReLoadFile());
}
