/*
 * Checks how matchday records behave. Withdrawals and exclusions decide games without rewriting
 * stored scores. The number of played matchdays follows from the file size, the calendar and the
 * setters. Calendar faults are located, and game setters, ClearGame and the used-player flags keep
 * to their bounds. sixTeams builds a file for a fixed six-team, ten-matchday calendar with a
 * chosen number of 1-1 records, and fixture reads one result as a pair.
 */
#include "ChpBuilder.h"
#include "LeagueTestSupport.h"

#include <QDate>

namespace {

// Six teams: odd matchdays 1-4, 2-5, 3-6; even matchdays the return games.
ChpBuilder sixTeams(int records) {
    // Odd matchdays put team g at home against g + 3 and even ones swap the sides, so matchday 2,
    // game 1 is team 4 against team 1.
    ChpBuilder b(6, 10, records);
    for (int d = 1; d <= 10; ++d)
        for (int g = 1; g <= 3; ++g) {
            b.byte(b.calendar(d, g), d % 2 ? g : g + 3);
            b.byte(b.calendar(d, g) + 1, d % 2 ? g + 3 : g);
        }
    // Each recorded game starts as 1-1, so only the bytes a test changes differ.
    for (int d = 1; d <= records; ++d)
        for (int g = 1; g <= 3; ++g) {
            b.byte(b.result(d, g), 1);
            b.byte(b.result(d, g) + 1, 1);
        }
    return b;
}

std::pair<int, int> fixture(data::TLeagueData& league, int day, int game) {
    std::int16_t home = 0;
    std::int16_t away = 0;
    league.GetFixtures(static_cast<std::int16_t>(day), static_cast<std::int16_t>(game), home, away);
    return {home, away};
}

} // namespace

using LeagueGames = LeagueTest;

TEST_F(LeagueGames, WithdrawalsDecideTheirGamesButTheFileKeepsTheStoredScores) {
    ChpBuilder b = sixTeams(7);
    // Team 2 excluded; team 4 withdrawn from matchday 6, each opponent
    // credited 2 goals.
    for (const auto& [team, record] :
         {std::pair{2, std::array{254, 255, 0, 0}}, std::pair{4, std::array{2, 0, 5, 6}}})
        for (int i = 0; i < 4; ++i)
            b.byte(b.withdrawal(team) + i, record[i]);
    b.byte(b.result(3, 2), 255); // 2-5 not played
    b.byte(b.result(3, 2) + 1, 255);
    b.byte(b.result(2, 3), 255); // 6-3 not played: a late matchday
    b.byte(b.result(2, 3) + 1, 255);
    // Only the home byte changes; the away byte keeps its 1, giving 5-1.
    b.byte(b.result(5, 1), 5); // 1-4 before the withdrawal
    b.byte(b.result(6, 1), 3); // 4-1 after it
    auto league = open(b.bytes);

    // A game with the excluded team reads 255-255 when that team is at home and 254-255 when it is
    // away. Team 4's games from matchday 6 read the credited 2 goals for the opponent, whatever
    // was stored.
    const struct {
        int day, game;
        std::pair<int, int> result;
    } cases[] = {
        {3, 2, {255, 255}}, // 2-5: team 2 excluded
        {4, 2, {254, 255}}, // 5-2
        {5, 1, {5, 1}},     // 1-4 keeps its stored result
        {6, 1, {0, 2}},     // 4-1
        {7, 1, {2, 0}},     // 1-4
        {1, 3, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixture(*league, c.day, c.game), c.result) << c.day << '/' << c.game;
    // Only 6-3 on matchday 2 counts as late; the unplayed 2-5 does not, since team 2 is excluded.
    EXPECT_EQ(league->GetLateDaysCount(), 1);
    EXPECT_EQ(league->GetLateDayIndex(1), 2);
    // Asking past the count of late matchdays answers 0.
    EXPECT_EQ(league->GetLateDayIndex(2), 0);
    EXPECT_TRUE(league->CheckData(16));
    EXPECT_FALSE(league->CheckData(21)); // team 2 has no result of its own

    ASSERT_TRUE(league->SaveFile());
    const QByteArray saved = testsupport::readFile(league->GetLeagueFileName());
    // The decided scores exist only on reading: the saved file equals the built bytes.
    EXPECT_EQ(saved, b.bytes);

    // A result the user sets is what the file keeps.
    league->SetFixtures(6, 1, 4, 4);
    EXPECT_EQ(fixture(*league, 6, 1), std::pair(4, 4));
    // Filling the only late game leaves no late matchday, and kind 16 goes with it.
    league->SetFixtures(2, 3, 0, 1);
    EXPECT_EQ(league->GetLateDaysCount(), 0);
    EXPECT_FALSE(league->CheckData(16));
    ASSERT_TRUE(league->SaveFile());
    const QByteArray changed = testsupport::readFile(league->GetLeagueFileName());
    // Offsets are unchanged, so the new scores land on the same result bytes.
    EXPECT_EQ(changed[b.result(6, 1)], 4);
    EXPECT_EQ(changed[b.result(2, 3) + 1], 1);
}

TEST_F(LeagueGames, PlayedMatchdaysFollowFromTheFileSize) {
    // Ten teams, 34 matchdays and four records; each case cuts whole records or a few bytes off
    // the end.
    ChpBuilder full(10, 34, 4);
    full.roundRobin();
    const qsizetype fourRecords = full.bytes.size();
    // A record missing two bytes is not counted, while one missing a single byte still is.
    const struct {
        qsizetype size;
        int played;
    } cases[] = {
        {fourRecords - 2 * full.recordSize(), 2},
        {fourRecords - full.recordSize(), 3},
        {fourRecords - 2, 3},
        {fourRecords - 1, 4}, // what SetLastDay(4) leaves
        {fourRecords, 4},
    };
    for (const auto& c : cases) {
        auto league = open(full.bytes.left(c.size));
        EXPECT_EQ(league->GetLastDay(), c.played) << c.size;
    }

    // More records than matchdays: at most the league's own.
    ChpBuilder more(4, 2, 5);
    more.roundRobin();
    EXPECT_EQ(open(more.bytes, "more.chp")->GetLastDay(), 2);
    data::TLeagueData quick;
    ASSERT_TRUE(quick.OpenFile("more.chp", false));
    EXPECT_EQ(quick.GetLastDay(), 2);

    // Records after the first faulty matchday are not played.
    ChpBuilder faulty(4, 6, 3);
    faulty.roundRobin();
    faulty.byte(faulty.calendar(3, 2), 1);
    faulty.byte(faulty.result(3, 1), 2);
    auto league = open(faulty.bytes, "faulty.chp");
    EXPECT_EQ(league->GetLastDay(), 2);
    EXPECT_EQ(fixture(*league, 3, 1), std::pair(-1, -1));
}

TEST_F(LeagueGames, CheckCalendarFindsTheFirstFaultyMatchday) {
    // Every matchday pairs 1-2, 3-4 and so on, and each case changes one game. The first value is
    // 1 when a fault is found and 0 otherwise. The second is the number of sound matchdays before
    // the fault: a fault on matchday 7 gives 6, and a sound calendar gives all 30.
    const struct {
        int teams;
        int day;
        int game;
        int home;
        int away;
        std::pair<int, int> expected;
    } cases[] = {
        {20, 7, 4, 3, 8, {1, 6}},  // team 3 twice on matchday 7
        {20, 5, 10, 0, 0, {1, 4}}, // last game missing
        {20, 1, 1, 21, 2, {1, 0}}, // team number out of range
        {20, 0, 0, 0, 0, {0, 30}}, // sound
        {5, 0, 0, 0, 0, {0, 30}},  // odd: the bye needs no game
        {5, 9, 2, 0, 0, {1, 8}},   // odd: the last game's home team is missing
    };
    for (const auto& c : cases) {
        auto league = create(c.teams, 30);
        for (std::int16_t d = 1; d <= 30; ++d)
            for (std::int16_t g = 1; g <= c.teams / 2; ++g)
                league->SetCalendarMatch(d, g, 2 * g - 1, 2 * g);
        if (c.day)
            league->SetCalendarMatch(
                static_cast<std::int16_t>(c.day), static_cast<std::int16_t>(c.game),
                static_cast<std::int16_t>(c.home), static_cast<std::int16_t>(c.away));
        std::int16_t faulty = -1;
        std::int16_t days = -1;
        league->CheckCalendar(faulty, days);
        EXPECT_EQ((std::pair<int, int>(faulty, days)), c.expected) << c.teams << '/' << c.day;
    }
}

TEST_F(LeagueGames, SettersRaiseThePlayedMatchdaysAndSaveTheirRecords) {
    auto league = create(4, 20);
    // SetLastDay raises the count to 10 without any matchday being filled.
    league->SetLastDay(10);
    // The missed penalty minute is stored on matchday 12 without raising the count, while a scorer
    // name there does raise it to 12.
    league->SetMissedPenaltyMinute(12, 1, 1, 1, 30);
    EXPECT_EQ(league->GetLastDay(), 10);
    EXPECT_EQ(league->GetMissedPenaltyMinute(12, 1, 1, 1), 30);
    league->SetScorerName(12, 2, 2, 3, 9);
    EXPECT_EQ(league->GetLastDay(), 12);
    ASSERT_TRUE(league->SaveFile());
    // The saved file carries 12 records. Side 2's third scorer sits at 194 + 2 in game 2's record,
    // and side 1's first missed penalty minute at 322 in game 1's.
    ChpBuilder layout(4, 20, 12);
    const QByteArray bytes = testsupport::readFile(league->GetLeagueFileName());
    EXPECT_EQ(bytes.size(), layout.bytes.size());
    EXPECT_EQ(bytes[layout.game(12, 2) + 194 + 2], 9);
    EXPECT_EQ(bytes[layout.game(12, 1) + 322], 30);

    // SetLastDay also lowers the count, a value past the 20 matchdays is ignored, and the save
    // shrinks the file to three records.
    league->SetLastDay(3);
    EXPECT_EQ(league->GetLastDay(), 3);
    league->SetLastDay(21); // beyond the league's matchdays
    EXPECT_EQ(league->GetLastDay(), 3);
    ASSERT_TRUE(league->SaveFile());
    EXPECT_EQ(testsupport::readFile(league->GetLeagueFileName()).size(), layout.record(4));
}

TEST_F(LeagueGames, GameSettersKeepToTheirBounds) {
    // With 4 teams and 6 matchdays the bounds are matchdays 1 to 6, games 1 and 2, sides 1 and 2
    // and cards 1 to 15. Each case steps just outside one of them.
    auto league = create(4, 6);
    const struct {
        int day, game, side, index;
    } outside[] = {{0, 1, 1, 1}, {7, 1, 1, 1}, {1, 0, 1, 1}, {1, 3, 1, 1},
                   {1, 1, 0, 1}, {1, 1, 3, 1}, {1, 1, 1, 0}, {1, 1, 1, 16}};
    for (const auto& c : outside) {
        const auto d = static_cast<std::int16_t>(c.day);
        const auto g = static_cast<std::int16_t>(c.game);
        const auto s = static_cast<std::int16_t>(c.side);
        const auto i = static_cast<std::int16_t>(c.index);
        league->SetCardName(d, g, s, i, 3);
        EXPECT_EQ(league->GetCardName(d, g, s, i), 0);
    }
    // Out-of-range results store nothing and do not raise the played matchdays.
    league->SetFixtures(7, 1, 1, 1);
    league->SetFixtures(1, 3, 1, 1);
    EXPECT_EQ(league->GetLastDay(), 0);
    league->SetAdditionnalTime(1, 1, 1, 4);
    // Additional time keeps to 0 to 10, so 11 is dropped and 4 stays.
    league->SetAdditionnalTime(1, 1, 1, 11);
    EXPECT_EQ(league->GetAdditionnalTime(1, 1, 1), 4);
    league->SetAdditionnalTime(1, 1, 3, 2);
    EXPECT_EQ(league->GetAdditionnalTime(1, 1, 2), 0);
    EXPECT_EQ(league->GetScorerName(1, 1, 1, 40), 0);
    // Scorers run 1 to 40, line-ups 1 to 11, substitutions 1 to 3 and absentees 1 to 5.
    league->SetScorerName(1, 1, 1, 40, 5);
    EXPECT_EQ(league->GetScorerName(1, 1, 1, 40), 5);
    league->SetScorerName(1, 1, 1, 41, 5);
    EXPECT_EQ(league->GetScorerName(1, 1, 1, 41), 0);
    league->SetFullPlayer(1, 1, 1, 12, 5);
    EXPECT_EQ(league->GetFullPlayer(1, 1, 1, 12), 0);
    league->SetSubstitute(1, 1, 1, 4, 1, 2, 3);
    std::int16_t on = 9, off = 9, minute = 9;
    league->GetSubstitute(1, 1, 1, 4, on, off, minute);
    EXPECT_EQ((std::array<int, 3>{on, off, minute}), (std::array<int, 3>{0, 0, 0}));
    league->SetPlayerNoPlay(1, 1, 2, 6, 1);
    EXPECT_EQ(league->GetPlayerNoPlay(1, 1, 2, 6), 0);
    EXPECT_EQ(league->GetInfoTable(2, 2, 1, 1), 0); // matchday 2 not played
}

TEST_F(LeagueGames, ClearGameEmptiesEventsAndKeepsCrowdAndResult) {
    auto league = create(4, 6);
    league->SetCalendarMatch(3, 1, 1, 2);
    league->SetFixtures(3, 1, 2, 1);
    league->SetCrowds(3, 1, 5000);
    league->SetOverturnedGame(3, 1, 1);
    league->SetScorerName(3, 1, 1, 1, 7);
    league->SetScorerMinute(3, 1, 2, 25, 80);
    league->SetCardName(3, 1, 2, 15, 4);
    league->SetSubstitute(3, 1, 1, 2, 14, 3, 60);
    league->SetMarkPlayerMatch(3, 1, 1, 1, 5);
    league->SetRefereeMatch(3, 1, 2);
    league->SetAdditionnalTime(3, 1, 2, 4);
    // Lowering the count to 2 shows that ClearGame raises it back to its own matchday, 3.
    league->SetLastDay(2);

    // ClearGame keeps the result, crowd and overturned flag. It resets player marks to -1, the
    // game mark to 255, and the referee and additional time to 0.
    league->ClearGame(3, 1);
    EXPECT_EQ(league->GetLastDay(), 3);
    EXPECT_EQ(fixture(*league, 3, 1), std::pair(2, 1));
    EXPECT_EQ(league->GetCrowds(3, 1), 5000);
    EXPECT_EQ(league->GetOverturnedGame(3, 1), 1);
    EXPECT_EQ(league->GetScorerName(3, 1, 1, 1), 0);
    EXPECT_EQ(league->GetScorerMinute(3, 1, 2, 25), 0);
    EXPECT_EQ(league->GetCardName(3, 1, 2, 15), 0);
    std::int16_t on = 9, off = 9, minute = 9;
    league->GetSubstitute(3, 1, 1, 2, on, off, minute);
    EXPECT_EQ((std::array<int, 3>{on, off, minute}), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(league->GetMarkPlayerMatch(3, 1, 1, 1), -1);
    EXPECT_EQ(league->GetMarkPlayerMatch(3, 1, 2, 14), -1);
    EXPECT_EQ(league->GetMarkMatch(3, 1), 255);
    EXPECT_EQ(league->GetRefereeMatch(3, 1), 0);
    EXPECT_EQ(league->GetAdditionnalTime(3, 1, 2), 0);
    // Flags of used players are only set, until the file is opened again.
    EXPECT_TRUE(league->IsPlayerUsed(1, 7));
    EXPECT_TRUE(league->IsPlayerUsed(2, 4));
    EXPECT_TRUE(league->IsPlayerUsed(1, 14));
    // Player 3 was only taken off and was never flagged.
    EXPECT_FALSE(league->IsPlayerUsed(1, 3));
    // Referee 2, set on this game before it was cleared, does not count as used.
    EXPECT_FALSE(league->IsRefereeUsed(2));
}

// What an opened league's records use is found from the records and the
// calendar as they were opened, whatever is changed first.
TEST_F(LeagueGames, UsedPlayersAndDataKindsAreThoseOfTheLeagueAsOpened) {
    // The league is saved and destroyed first, so each pass below reads the same file.
    QString path;
    {
        auto league = create(4, 6);
        league->SetCalendarMatch(1, 1, 1, 2);
        league->SetCalendarMatch(1, 2, 3, 4);
        league->SetFixtures(1, 1, 1, 0);
        league->SetFixtures(1, 2, 0, 0);
        league->SetPlayerName(1, 1, 1, "Portero");
        league->SetScorerName(1, 1, 1, 1, 7);
        league->SetScorerMinute(1, 1, 1, 1, 30);
        league->SetRefereeMatch(1, 1, 2);
        ASSERT_TRUE(league->SaveFile());
        path = league->GetLeagueFileName();
    }
    using Change = void (*)(data::TLeagueData&);
    const std::pair<const char*, Change> firstChanges[] = {
        {"calendar", [](data::TLeagueData& l) { l.SetCalendarMatch(1, 1, 3, 4); }},
        {"game cleared", [](data::TLeagueData& l) { l.ClearGame(1, 1); }},
        {"no matchday played", [](data::TLeagueData& l) { l.SetLastDay(0); }},
    };
    // Each pass opens the file afresh and makes one change before asking.
    for (const auto& [what, change] : firstChanges) {
        SCOPED_TRACE(what);
        data::TLeagueData league;
        ASSERT_TRUE(league.OpenFile(path, true));
        change(league);
        // Player 7 scored for team 1, and team 3's game had no events.
        EXPECT_TRUE(league.IsPlayerUsed(1, 7));
        EXPECT_FALSE(league.IsPlayerUsed(3, 7));
        EXPECT_TRUE(league.IsRefereeUsed(2));
        EXPECT_TRUE(league.CheckData(4));
        EXPECT_TRUE(league.CheckData(19));
    }
}

// The year of a game's date follows from the month of the season's first
// game; where game 1 of matchday 1 has no date, from the first game that has
// one, so that the dates of the second year stay in it.
TEST_F(LeagueGames, TheSecondYearOfDatesHoldsWhereTheFirstGameHasNoDate) {
    // Six teams with seven records; the years are set after opening.
    auto league = open(sixTeams(7).bytes);
    const int firstYear = 2015, secondYear = 2016;
    league->SetYear(firstYear, secondYear);
    const auto dateOf = [&league](int day, int game) {
        std::int16_t dayOfMonth = 0, month = 0;
        std::uint16_t year = 0;
        league->GetMatchDay(std::int16_t(day), std::int16_t(game), dayOfMonth, month, year);
        return QDate(year, month, dayOfMonth);
    };
    // The year argument is 0, so only day and month matter.
    league->SetMatchDay(1, 2, 21, 8, 0);
    // January comes before the August of the first dated game, so matchday 9 falls in 2016.
    league->SetMatchDay(9, 1, 2, 1, 0);
    for (const bool firstDated : {true, false}) {
        SCOPED_TRACE(firstDated ? "game 1.1 dated" : "game 1.1 without a date");
        league->SetMatchDay(1, 1, firstDated ? 22 : 0, firstDated ? 8 : 0, 0);
        EXPECT_EQ(dateOf(1, 2), QDate(firstYear, 8, 21));
        EXPECT_EQ(dateOf(9, 1), QDate(secondYear, 1, 2));
        // Without a date, game 1.1 reads back as today.
        EXPECT_EQ(dateOf(1, 1), firstDated ? QDate(firstYear, 8, 22) : QDate::currentDate());
    }
}
