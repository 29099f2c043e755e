/*
 * Tests ReadWebLeagueList on list files built with the weblist helpers: read() clears the list,
 * writes the file as list.txt in a temporary folder and parses it into `list` and `generated`.
 * Each test checks the returned TWebListRead state (read, failed or damaged) and the records. The
 * cases cover the order of the records, the fields of a full line, lines too short or with bad
 * years, missing or wrong counts and widths, a missing file, and list files that are devices or
 * FIFOs.
 */
#include "WebLeagueList.h"
#include "WebListFixture.h"

#include "NonRegularFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

using weblist::leagueLine;
using weblist::listFile;

// Its file part has a double extension, yet FileName and BaseName both come out as "fra1_2004";
// its date 20050802101112 reads as 2005-08-02 10:11:12.
const QByteArray france = leagueLine(
    {"2004", "2005", "France", "Ligue 1", "20050802101112", "Jean Dupont", "fra1_2004.chp.zip"});
const QByteArray spain =
    leagueLine({"2005", "2006", "Espana", "Primera", "20051001000000", "Ana", "esp1_2005.zip"});
// The date is unreadable, so the test only expects a Date no earlier than the moment before
// reading; a file part with no extension is kept as it stands.
const QByteArray brazil =
    leagueLine({"2005", "2005", "Brasil", "Serie A", "not a date 123", "Jo", "bra1_2005"});

class WebLeagueListTest : public ::testing::Test {
protected:
    // The list is cleared first, so each result holds only this file's records.
    TWebListRead read(const QByteArray& file) {
        list.clear();
        return ReadWebLeagueList(nullptr, list, folder.write("list.txt", file), generated);
    }

    testsupport::TempFolder folder;
    TLeagueInfoList list;
    QDateTime generated;
};

TEST_F(WebLeagueListTest, ReadsLeagueLinesLastKeyFirst) {
    const QDateTime before = QDateTime::currentDateTime();
    // DateGeneration "03/10/2005 12:34:56" reads day first: 3 October 2005.
    ASSERT_EQ(read(listFile({france, spain, brazil})), TWebListRead::read);
    EXPECT_EQ(generated, QDateTime(QDate(2005, 10, 3), QTime(12, 34, 56)));
    // Keys 1 to 3 are france, spain, brazil, and the list comes out in reverse: list[0] is key 3
    // and list[2] is key 1.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Country, "Brasil");
    EXPECT_EQ(list[2]->Country, "France");
    const TRecordLeagueInfo& first = *list[2];
    EXPECT_EQ(first.YearBegin, 2004);
    EXPECT_EQ(first.YearEnd, 2005);
    EXPECT_EQ(first.League, "Ligue 1");
    EXPECT_EQ(first.AuthorName, "Jean Dupont");
    EXPECT_EQ(first.Date, QDateTime(QDate(2005, 8, 2), QTime(10, 11, 12)));
    EXPECT_EQ(first.PathName, "http://server/leagues/fra1_2004.chp.zip");
    EXPECT_EQ(first.FileName, "fra1_2004");
    EXPECT_EQ(first.BaseName, "fra1_2004");
    EXPECT_EQ(first.LastDay, -1);
    EXPECT_GE(list[0]->Date, before);
    EXPECT_EQ(list[0]->FileName, "bra1_2005");
}

TEST_F(WebLeagueListTest, CountsKeysWithoutAReadableNumberLeagues) {
    // All three keys are read both with no NumberLeagues line and with a count of 2, smaller than
    // the keys present.
    for (const QByteArray& numberLeagues : {QByteArray(), QByteArray("NumberLeagues = 2")}) {
        SCOPED_TRACE(numberLeagues.toStdString());
        ASSERT_EQ(read(listFile({france, spain, brazil}, numberLeagues)), TWebListRead::read);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0]->Country, "Brasil");
    }
}

TEST_F(WebLeagueListTest, ShortLinesAndBadYearsAreSkipped) {
    // 4+4+12+20+14 = 54 bytes reach through the date field; this line has no user name and no file
    // part and is still read, with empty author, file and path.
    const QByteArray exact = france.left(4 + 4 + 12 + 20 + 14);
    // At 53 bytes the date field is cut short, and the line is skipped.
    const QByteArray shortLine = exact.chopped(1);
    // Year "20x4" is not a number, so the line is skipped.
    const QByteArray badYear = leagueLine({"20x4", "2005", "Italia", "Serie A", "", "", "ita"});
    ASSERT_EQ(read(listFile({shortLine, exact, badYear})), TWebListRead::read);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Country, "France");
    EXPECT_EQ(list[0]->AuthorName, "");
    EXPECT_EQ(list[0]->FileName, "");
    EXPECT_EQ(list[0]->PathName, "");
}

TEST_F(WebLeagueListTest, FailsOrRefusesBadLists) {
    struct Case {
        const char* name;
        QByteArray file;
        TWebListRead result;
    };
    // Empty files, files with no league, a count of 0 and a missing League width fail; negative or
    // huge widths and a huge count are damaged; in each case the list stays empty.
    const Case cases[] = {
        {"no line", "", TWebListRead::failed},
        {"no league", listFile({}), TWebListRead::failed},
        {"count 0", listFile({france}, "NumberLeagues=0"), TWebListRead::failed},
        {"no league width",
         listFile({france}, "auto", "YearBegin=4\r\nYearEnd=4\r\nCountry=12\r\n"),
         TWebListRead::failed},
        {"negative width",
         listFile({france}, "auto",
                  "YearBegin=4\r\nYearEnd=4\r\nCountry=-30\r\nLeague=20\r\nDate=14\r\n"),
         TWebListRead::damaged},
        {"huge width",
         listFile({france}, "auto",
                  "YearBegin=4\r\nYearEnd=4\r\nCountry=2147483647\r\nLeague=2147483647\r\n"),
         TWebListRead::damaged},
        {"huge count", listFile({france}, "NumberLeagues=2000000000"), TWebListRead::damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.file), c.result);
        EXPECT_TRUE(list.empty());
    }
    // The missing file is read without going through read(), so the list is cleared here.
    list.clear();
    EXPECT_EQ(ReadWebLeagueList(nullptr, list, folder.filePath("missing.txt"), generated),
              TWebListRead::failed);
}

// A league list that is a device or a FIFO fails, unread and without waiting.
TEST_F(WebLeagueListTest, ADeviceOrAFifoFails) {
    // Any result but failed counts as read, so a damaged result here would also count.
    const auto read = [&](const QString& path) {
        return ReadWebLeagueList(nullptr, list, path, generated) != TWebListRead::failed;
    };
    testsupport::expectEachRefusesNonRegularFiles({{"list.txt", read}});
}

} // namespace
