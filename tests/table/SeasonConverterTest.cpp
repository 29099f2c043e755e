/*
 * Checks the path from a season's results text to a league file. ShortTeamName trims a club name
 * to what a league file holds, ReadClubNames loads the table that renames clubs, and TSeasonReader
 * parses the text into a season of games. ConvertSeason then writes the league file through the
 * fixture's writer_. A season's clubNames can be filled from ReadClubNames before conversion, and
 * that table then decides the league's team names. The converter tests open the written file and
 * read back names, pairings, dates and scores, while a failed Read is explained through ErrorText.
 */
#include "SeasonConverter.h"
#include "ClubNames.h"
#include "SeasonReader.h"
#include "TableFixture.h"
#include "TeamName.h"

#include <CodePage.h>
#include <TestPaths.h>

namespace tabletest {
namespace {

// The cases expect a name of up to 19 characters to stay whole. A longer name with a space loses
// its last word, so 'West Bromwich Albion' (20) becomes 'West Bromwich'. A name without a space is
// cut after 19 characters.
TEST(TeamNameTest, ShortensToWhatALeagueFileHolds) {
    const struct {
        const char* name; // UTF-8
        // The expected result has one byte per character. Each hex escape is closed by splitting
        // the literal, because a following 'a' is a hex digit and would otherwise be read as part
        // of the escape.
        std::string shortName;
    } cases[] = {
        {"Deportivo La Coruña", "Deportivo La Coru\xF1"
                                "a"}, // 19 characters: kept
        {"West Bromwich Albion", "West Bromwich"},
        {"Wolverhampton Wanderers", "Wolverhampton"},
        {"Borussia-Mönchengladbach", "Borussia-M\xF6"
                                     "nchengla"},
    };
    // Each name is decoded from UTF-8 first, so an accented letter counts as one character:
    // 'Deportivo La Coruña' is 20 bytes but 19 characters, and stays whole.
    for (const auto& c : cases)
        EXPECT_EQ(ShortTeamName(QString::fromUtf8(c.name)), c.shortName) << c.name;
}

// The first case shows the rules for reading a table: comment lines, CR LF endings and blank lines
// are skipped, and names are trimmed with inner runs of spaces collapsed, as in 'Club Atlético de
// Madrid'.
TEST(ClubNamesTest, ReadsTheTableAndRefusesANameALeagueFileCannotHoldWhole) {
    const struct {
        const char* text; // UTF-8
        TClubNames names;
        const char* error; // the end of the error, empty when the table is read
    } cases[] = {
        {"# comment\r\nFC Barcelona = Barcelona\r\n\r\n  Club Atlético de  Madrid =  Atlético de "
         "Madrid \n",
         {{QStringLiteral("FC Barcelona"), QStringLiteral("Barcelona")},
          {QString::fromUtf8("Club Atlético de Madrid"), QString::fromUtf8("Atlético de Madrid")}},
         ""},
        {"", {}, ""},
        // 19 characters in Windows-1252 (20 bytes of UTF-8) fit.
        {"RC Deportivo La Coruña = Deportivo La Coruña",
         {{QString::fromUtf8("RC Deportivo La Coruña"), QString::fromUtf8("Deportivo La Coruña")}},
         ""},
        {"A = B\nReal Racing Club de Santander = Real Racing Club de Santander",
         {},
         "line 2: \"Real Racing Club de Santander\" is longer than the 19 characters of a league "
         "file"},
        {"FC Barcelona - Barcelona", {}, "line 1: no \"=\""},
        {"FC Barcelona =  ", {}, "line 1: a name is missing"},
        {"Sevilla FC = Sevilla\nSevilla FC = Sevilla CF",
         {},
         "line 2: \"Sevilla FC\" is listed twice"},
    };
    // One temp folder serves every case, each writing its text to the same clubs.txt before
    // reading it back.
    testsupport::TempFolder folder;
    for (const auto& c : cases) {
        const QString path = folder.write(QStringLiteral("clubs.txt"), c.text);
        QString error;
        const std::optional<TClubNames> names = ReadClubNames(path, error);
        // An empty expected error marks a case that must read. Empty text counts as a valid, empty
        // table, not as a failure.
        if (*c.error == '\0') {
            ASSERT_TRUE(names) << c.text << ": " << error.toStdString();
            EXPECT_EQ(*names, c.names) << c.text;
        } else {
            // A failed read gives no table at all, even when earlier lines were valid, as in the
            // 'A = B' case.
            EXPECT_FALSE(names) << c.text;
            // Only the end of the message is compared, so whatever comes before 'line N:' is not
            // pinned by the test.
            EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.error))) << error.toStdString();
        }
    }
    // A file that does not exist fails with a message starting 'cannot read' rather than giving an
    // empty table.
    QString error;
    EXPECT_FALSE(ReadClubNames(folder.filePath(QStringLiteral("none.txt")), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot read"))) << error.toStdString();
}

// The Spanish text checks the header fields: game count, competition and both years. The English
// text checks the first game in detail and the last game's date, which falls in the season's
// second year.
TEST(SeasonReaderTest, ReadsBothLayoutsWithTheirDates) {
    TSeasonReader reader;
    const auto spain =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(spain) << reader.ErrorText().toStdString();
    EXPECT_EQ(spain->games.size(), 380u);
    EXPECT_EQ(spain->competition, QString::fromUtf8("Primera División de España"));
    EXPECT_EQ(spain->firstYear, 2015);
    EXPECT_EQ(spain->secondYear, 2016);

    const auto england =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/en-2011-12.txt")));
    ASSERT_TRUE(england) << reader.ErrorText().toStdString();
    ASSERT_EQ(england->games.size(), 380u);
    const TSeasonGame& first = england->games.front();
    EXPECT_EQ(first.matchday, 1);
    EXPECT_EQ(first.date, QDate(2011, 8, 13));
    EXPECT_EQ(first.homeTeam, QStringLiteral("Blackburn Rovers"));
    EXPECT_EQ(first.awayTeam, QStringLiteral("Wolverhampton Wanderers"));
    EXPECT_EQ(first.homeGoals, 1);
    EXPECT_EQ(first.awayGoals, 2);
    EXPECT_EQ(england->games.back().date, QDate(2012, 5, 13));
}

TEST(SeasonReaderTest, ReportsTheLineItDoesNotUnderstand) {
    testsupport::TempFolder folder;
    const QString path = folder.write(QStringLiteral("bad.txt"),
                                      "= League 2020/21\nMatchday 1\n[Sat Aug/1]\n  A 1-0 B\n"
                                      "  A beat B\n");
    TSeasonReader reader;
    EXPECT_FALSE(reader.Read(path));
    EXPECT_TRUE(reader.ErrorText().startsWith(QStringLiteral("line 5:")))
        << reader.ErrorText().toStdString();
}

using SeasonConverterTest = TableTest;

// Matchday 2 pairs only B and A, so C and D are missing and conversion refuses with that message.
TEST_F(SeasonConverterTest, RefusesAnIncompleteMatchdayAndAnExistingFile) {
    testsupport::TempFolder folder;
    TSeasonReader reader;
    const auto incomplete = reader.Read(
        folder.write(QStringLiteral("short.txt"),
                     "= League 2020/21\nMatchday 1\n[Sat Aug/1]\n  A 1-0 B\n  C 0-0 D\nMatchday 2\n"
                     "[Sat Aug/8]\n  B 2-2 A\n"));
    ASSERT_TRUE(incomplete);
    QString error;
    EXPECT_FALSE(ConvertSeason(*incomplete, "Testland", {2}, NewFileName(), *writer_, error));
    EXPECT_EQ(error, QStringLiteral("matchday 2 does not have every team once"));

    // A valid season is converted onto a path that already holds a file. The call must fail and
    // leave the file's bytes untouched.
    const QString existing = folder.write(QStringLiteral("kept.chp"), "keep me");
    const auto season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/es-2015-16.txt")));
    ASSERT_TRUE(season);
    EXPECT_FALSE(ConvertSeason(*season, "Spain", {2}, existing, *writer_, error));
    EXPECT_EQ(testsupport::readFile(existing), QByteArray("keep me"));
}

// The table of club names gives the league's names, whole, and the teams are
// numbered in their order; a club it does not list keeps the text's name,
// shortened. Two clubs of one season cannot get one name.
TEST_F(SeasonConverterTest, NamesTheClubsAsTheTableOfClubNamesSays) {
    // The teams end up numbered 1 Atlético de Madrid, 2 Barcelona, 3 Deportivo Alavés, 4 Real
    // Racing Club de. That is the alphabetical order of their final names, not their order in the
    // text, which lists Racing before Alavés.
    testsupport::TempFolder folder;
    TSeasonReader reader;
    auto season = reader.Read(folder.write(
        QStringLiteral("names.txt"), "= League 2020/21\nMatchday 1\n[Sat Aug/1]\n"
                                     "  Club Atlético de Madrid 1-0 FC Barcelona\n"
                                     "  Real Racing Club de Santander 0-0 Deportivo Alavés\n"));
    ASSERT_TRUE(season) << reader.ErrorText().toStdString();
    QString error;
    const auto table = ReadClubNames(folder.write(QStringLiteral("clubs.txt"),
                                                  "Club Atlético de Madrid = Atlético de Madrid\n"
                                                  "FC Barcelona = Barcelona\n"
                                                  "Sevilla FC = Sevilla\n"),
                                     error);
    ASSERT_TRUE(table) << error.toStdString();
    // Sevilla FC is in the table but not in the season, and this unused entry does not fail the
    // conversion.
    season->clubNames = *table;
    const QString fileName = NewFileName();
    ASSERT_TRUE(ConvertSeason(*season, "Testland", {2}, fileName, *writer_, error))
        << error.toStdString();
    const auto league = OpenFile(fileName);
    ASSERT_TRUE(league);
    // Real Racing Club de Santander is not in the table, so its 29-character name is shortened to
    // the 19-character 'Real Racing Club de'.
    const std::string names[] = {
        platform::toAnsi(QString::fromUtf8("Atlético de Madrid")), "Barcelona",
        platform::toAnsi(QString::fromUtf8("Deportivo Alavés")), "Real Racing Club de"};
    for (int team = 1; team <= 4; ++team) {
        std::string name;
        league->GetTeamName(std::uint8_t(team), name);
        EXPECT_EQ(name, names[team - 1]) << team;
    }
    std::uint8_t home = 0, away = 0;
    league->GetCalendarMatch(1, 1, home, away);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(away, 2);
    // Game 2 was Racing at home to Alavés, so home 4 and away 3 confirm the numbering above.
    league->GetCalendarMatch(1, 2, home, away);
    EXPECT_EQ(home, 4);
    EXPECT_EQ(away, 3);

    // Renaming Alavés to Barcelona gives two clubs of one season the same name, which conversion
    // rejects.
    season->clubNames[QString::fromUtf8("Deportivo Alavés")] = QStringLiteral("Barcelona");
    EXPECT_FALSE(ConvertSeason(*season, "Testland", {2}, NewFileName(), *writer_, error));
    EXPECT_EQ(error, QStringLiteral("two teams have the same short name"));
}

// A season under way: the games without a score are fixtures with their
// pairing and date, and the league's last played matchday is the last with
// results.
TEST_F(SeasonConverterTest, GamesWithoutAScoreAreFixturesStillToBePlayed) {
    testsupport::TempFolder folder;
    TSeasonReader reader;
    // This layout carries kick-off times, a half-time score in brackets, games with no time, and a
    // date whose year is left out, as on matchday 2.
    const auto season =
        reader.Read(folder.write(QStringLiteral("under way.txt"), "= League 2020/21\n"
                                                                  "Matchday 1\n  Sat Aug 1 2020\n"
                                                                  "    17:00  A v B  1-0 (0-0)\n"
                                                                  "           C v D  0-0\n"
                                                                  "Matchday 2\n  Sun Aug 9\n"
                                                                  "    17:00  B v A\n"
                                                                  "           D       v C  \n"
                                                                  "Matchday 3\n  Sun Jan 3 2021\n"
                                                                  "  A v C\n  B v D\n"));
    ASSERT_TRUE(season) << reader.ErrorText().toStdString();
    ASSERT_EQ(season->games.size(), 6u);
    // The fourth game, written 'D       v C  ', shows that padding around team names is trimmed.
    EXPECT_EQ(season->games[3].homeTeam, QStringLiteral("D"));
    EXPECT_EQ(season->games[3].awayTeam, QStringLiteral("C"));
    const QString fileName = NewFileName();
    QString error;
    ASSERT_TRUE(ConvertSeason(*season, "Testland", {2}, fileName, *writer_, error))
        << error.toStdString();
    const auto league = OpenFile(fileName);
    ASSERT_TRUE(league);
    // Matchdays 2 and 3 have no scores, so the last played matchday is 1.
    EXPECT_EQ(league->GetLastDay(), 1);
    // Teams are numbered A 1 .. D 4; (matchday, game, home, away, date, score).
    const struct {
        int matchday, game, home, away;
        QDate date;
        int homeGoals, awayGoals;
    } games[] = {{1, 1, 1, 2, QDate(2020, 8, 1), 1, 0},   {1, 2, 3, 4, QDate(2020, 8, 1), 0, 0},
                 {2, 1, 2, 1, QDate(2020, 8, 9), -1, -1}, {2, 2, 4, 3, QDate(2020, 8, 9), -1, -1},
                 {3, 1, 1, 3, QDate(2021, 1, 3), -1, -1}, {3, 2, 2, 4, QDate(2021, 1, 3), -1, -1}};
    for (const auto& g : games) {
        const auto d = std::int16_t(g.matchday);
        const auto n = std::int16_t(g.game);
        std::uint8_t home = 0, away = 0, day = 0, month = 0;
        std::int16_t year = 0;
        league->GetCalendarMatch(d, n, home, away);
        EXPECT_EQ(home, g.home) << g.matchday << "/" << g.game;
        EXPECT_EQ(away, g.away) << g.matchday << "/" << g.game;
        league->GetMatchDay(d, n, day, month, year);
        // Matchday 2 gives no year in the text and still reads back as 2020.
        EXPECT_EQ(QDate(year, month, day), g.date) << g.matchday << "/" << g.game;
        // Starting at -2 shows that GetFixtures writes both values. An unplayed game reads back as
        // -1, -1.
        int homeGoals = -2, awayGoals = -2;
        league->GetFixtures(d, n, homeGoals, awayGoals);
        EXPECT_EQ(homeGoals, g.homeGoals) << g.matchday << "/" << g.game;
        EXPECT_EQ(awayGoals, g.awayGoals) << g.matchday << "/" << g.game;
    }
}

} // namespace
} // namespace tabletest
