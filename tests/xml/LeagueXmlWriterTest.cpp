/*
 * Checks the league XML writer end to end. Each test builds the fixture's sample league and writes
 * a whole league, a players list, one matchday or one game into the fixture's temporary folder. It
 * then compares the bytes with golden fixtures or looks for given fragments, and runs xmllint on
 * the result. Options, DTD and style sheet folders and the entity table go through the shared
 * DataSettings::current() object, so a setting made in a test stays in force for every later write
 * in that test. Copies of the DTD or style sheet that were refused are read back from the league
 * after a write.
 */
#include "XmlTestSupport.h"

#include "NonRegularFiles.h"
#include "TestPaths.h"

#include <DataSettings.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Golden documents live under the xml/ folder of the test fixtures and are compared byte for byte,
// so line endings count.
QByteArray golden(const QString& name) {
    return testsupport::readFile(testsupport::fixturePath("xml/" + name));
}

// Requires exactly one refusal from the latest write, for the given path and for not being a
// regular file; ASSERT_EQ leaves the helper before an empty list is indexed.
void expectRefusedOnce(const data::TLeagueDataTemplate& league, const QString& path) {
    const auto refused = league.XmlRefusedCopies();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].file, path);
    EXPECT_EQ(refused[0].reason, platform::ReadRefusal::NotRegular);
}

} // namespace

TEST_F(XmlTest, WholeLeagueMatchesTheGoldenDocumentAndValidates) {
    auto league = sampleLeague();
    // Called with the league only, writeLeague writes league.xml into folder_, which the later
    // existence and xmllint checks on that name rely on.
    const QByteArray written = writeLeague(*league);
    EXPECT_EQ(written, golden("league.xml"));
    // The DTD was copied beside the document.
    EXPECT_TRUE(QFile::exists(folder_.filePath("soccer.dtd")));
    QString output;
    EXPECT_TRUE(xmllintValid(folder_.filePath("league.xml"), &output)) << output.toStdString();
}

TEST_F(XmlTest, PlayersDocumentMatchesTheGoldenDocumentAndValidates) {
    auto league = sampleLeague();
    league->SetPlayerName(1, 2, 2, "PLAYERDELETED");
    const QString path = folder_.filePath("players.xml");
    ASSERT_TRUE(league->WritePlayersXML(1, path));
    EXPECT_EQ(testsupport::readFile(path), golden("players.xml"));
    QString output;
    EXPECT_TRUE(xmllintValid(path, &output)) << output.toStdString();
}

TEST_F(XmlTest, MatchdayAndGameDocumentsHoldOnlyTheirGamesAndValidate) {
    auto league = sampleLeague();
    // Narrowed to matchday 2, the document must hold game g2_1 and none of matchday 1's games.
    const QByteArray matchday = writeLeague(*league, 5, 2, 0, "day.xml");
    EXPECT_TRUE(matchday.contains("<MatchBoxScore uID=\"g2_1\" Day=\"2\">"));
    EXPECT_FALSE(matchday.contains("g1_1"));
    // Team 1 plays at home nowhere on matchday 2: no venue.
    EXPECT_FALSE(matchday.contains("<Venue"));
    EXPECT_TRUE(xmllintValid(folder_.filePath("day.xml")));

    // Narrowed to one game, the document holds g1_1's match data, exactly two teams and its
    // official r1.
    const QByteArray game = writeLeague(*league, 2, 1, 1, "game.xml");
    EXPECT_TRUE(game.contains("<MatchData uID=\"g1_1\" Day=\"1\">"));
    EXPECT_EQ(game.count("<Team uID="), 2);
    EXPECT_TRUE(game.contains("<MatchOfficial uID=\"r1\">"));
    EXPECT_TRUE(xmllintValid(folder_.filePath("game.xml")));

    // Requests the sample league cannot satisfy answer false and create no file.
    EXPECT_FALSE(league->WriteLeagueXML(5, 3, 0, folder_.filePath("none.xml")));
    EXPECT_FALSE(league->WriteLeagueXML(3, 1, 1, folder_.filePath("none.xml")));
    EXPECT_FALSE(QFile::exists(folder_.filePath("none.xml")));
}

TEST_F(XmlTest, OptionsChooseDoctypeStylesheetAndHalfTheMatchdays) {
    auto league = sampleLeague();
    auto& settings = data::DataSettings::current();
    struct Case {
        std::uint16_t options;
        const char* doctype;
        const char* stylesheet; // null: none
        bool secondMatchday;
    };
    // Each case pairs an options mask with the doctype line and stylesheet instruction it must
    // produce, each followed by CRLF, and with whether game g2_1 of matchday 2 is written.
    const Case cases[] = {
        {0, "<!DOCTYPE Soccer[", nullptr, true},
        {1 | 2, "<!DOCTYPE Soccer SYSTEM \"http://example.org/XML/soccer.dtd\"[", nullptr, true},
        {1 | 4, "<!DOCTYPE Soccer SYSTEM \"soccer.dtd\"[",
         "<?xml-stylesheet type=\"text/xsl\" href=\"soccer.xls\"?>", true},
        {4 | 8 | 16, "<!DOCTYPE Soccer[",
         "<?xml-stylesheet type=\"text/xsl\" href=\"http://example.org/XML/soccer.xls\"?>", false},
    };
    for (const Case& c : cases) {
        settings.setXmlOptions(c.options);
        const QByteArray written = writeLeague(*league);
        // The mask is named in failure messages, so a failing case can be told apart.
        SCOPED_TRACE(c.options);
        EXPECT_TRUE(written.contains(QByteArray(c.doctype) + "\r\n"));
        if (c.stylesheet)
            EXPECT_TRUE(written.contains(QByteArray(c.stylesheet) + "\r\n"));
        else
            EXPECT_FALSE(written.contains("xml-stylesheet"));
        EXPECT_EQ(written.contains("g2_1"), c.secondMatchday);
    }
    // Without a readable DTD no SYSTEM identifier is written.
    settings.setXmlOptions(1);
    settings.setDtdFolder(folder_.filePath("missing"));
    // A separate folder, so no soccer.dtd copied into folder_ by the loop's writes lies beside
    // this document.
    const testsupport::TempFolder other;
    const QString path = other.filePath("league.xml");
    ASSERT_TRUE(league->WriteLeagueXML(1, 0, 0, path));
    EXPECT_TRUE(testsupport::readFile(path).contains("<!DOCTYPE Soccer[\r\n"));
    // A DTD missing is no refusal to tell.
    EXPECT_TRUE(league->XmlRefusedCopies().empty());
}

// A DTD or style sheet to copy that is a device or a FIFO is not read: the
// document does not name it, nothing waits, and the refusal names it once.
TEST_F(XmlTest, ADtdOrStylesheetThatIsNotARegularFileIsNotCopied) {
    auto league = sampleLeague();
    auto& settings = data::DataSettings::current();
    settings.setXmlOptions(1 | 4);
    const testsupport::TempFolder pages;
    // One entry per file name. Each lambda gets the path of a non-regular file with that name,
    // points the folders at it, writes into pages, checks the single refusal and returns whether
    // the document names the file.
    testsupport::expectEachRefusesNonRegularFiles({
        {"soccer.dtd",
         [&](const QString& path) {
             settings.setDtdFolder(QFileInfo(path).absolutePath());
             settings.setDtdFolder(QFileInfo(path).absolutePath());
             settings.setStylesheetFolder(QFileInfo(path).absolutePath());
             const QString document = pages.filePath("league.xml");
             EXPECT_TRUE(league->WriteLeagueXML(1, 0, 0, document));
             expectRefusedOnce(*league, path);
             return testsupport::readFile(document).contains("SYSTEM");
         }},
        {"soccer.xls",
         [&](const QString& path) {
             settings.setDtdFolder(QFileInfo(path).absolutePath());
             settings.setStylesheetFolder(QFileInfo(path).absolutePath());
             const QString document = pages.filePath("league.xml");
             EXPECT_TRUE(league->WriteLeagueXML(1, 0, 0, document));
             expectRefusedOnce(*league, path);
             return testsupport::readFile(document).contains("xml-stylesheet");
         }},
    });
    // After every case, pages holds only league.xml: neither the DTD nor the style sheet was
    // copied beside the document.
    EXPECT_EQ(QDir(pages.path()).entryList(QDir::Files), QStringList{"league.xml"});
}

TEST_F(XmlTest, TextsAreEscapedWhateverTheEntityTableHolds) {
    // A table that maps markup characters, an unnamed code and a bad name:
    // none of them may reach the document.
    const QString table = folder_.write(
        "html.txt",
        "[Special character]\r\n&=foo\r\n<=lt2\r\n\xe9=eacute\r\n\xe8=egrave\r\n"
        "\xe0=1bad\r\n\xc9=Eacute\r\n[Unicode]\r\n&=26\r\n<=3C\r\n\xe9=E9\r\n\xe0=E0\r\n"
        "\xc9=C9\r\n");
    data::DataSettings::current().setEntityFileName(table);
    auto league = sampleLeague();
    league->SetTeamName(2, "\xe8\xe0&<>");
    const QByteArray written = writeLeague(*league);
    // è has no code, à a bad name: both written as UTF-8; é and É stay apart.
    EXPECT_TRUE(written.contains("<Name xml:lang=\"EN\">\xc3\xa8\xc3\xa0&amp;&lt;&gt;</Name>"));
    // Only characters with both a usable name and a code get an entity declaration, and the
    // declarations close the doctype with " ]>".
    EXPECT_TRUE(
        written.contains("<!ENTITY eacute \"&#xE9;\" >\r\n<!ENTITY Eacute \"&#xC9;\" > ]>"));
    // The name mapped for & never appears, because markup characters are escaped as standard XML
    // entities.
    EXPECT_FALSE(written.contains("foo"));
    EXPECT_TRUE(xmllintValid(folder_.filePath("league.xml")));
}

TEST_F(XmlTest, WithoutEntityTableTextsAreUtf8AndTheDoctypeHasNoSubset) {
    data::DataSettings::current().setEntityFileName(folder_.filePath("missing.txt"));
    auto league = sampleLeague();
    const QByteArray written = writeLeague(*league);
    // With no table, the doctype closes right after the SYSTEM identifier, and non-ASCII text is
    // written as plain UTF-8.
    EXPECT_TRUE(written.contains("<!DOCTYPE Soccer SYSTEM \"soccer.dtd\">\r\n"));
    EXPECT_TRUE(written.contains("Stade V\xc3\xa9lodrome"));
    EXPECT_TRUE(xmllintValid(folder_.filePath("league.xml")));
}

TEST_F(XmlTest, AFailedWriteKeepsTheOldFileAndAnswersFalse) {
    auto league = sampleLeague();
    const QString path = folder_.write("league.xml", "old");
    // A scale of one mark cannot be divided.
    league->SetMarkPlayer(2, 1);
    // The failed write must leave the earlier contents of the file in place.
    EXPECT_FALSE(league->WriteLeagueXML(1, 0, 0, path));
    EXPECT_EQ(testsupport::readFile(path), "old");
    // A target folder that does not exist also answers false.
    EXPECT_FALSE(league->WriteLeagueXML(1, 0, 0, folder_.filePath("no/such/folder/league.xml")));
}
