/*
 * Checks how a league's file name is formed when a league is created. By default the name is built
 * from the leading letters of the country and the league plus the first year. When that name is
 * taken, eight random letters are used instead. A name the caller gives is completed with the
 * league extension and its file part folded to lowercase. createdName passes the given name in,
 * reads back the name CreateFile chose, and checks that GetLeagueFileName agrees.
 */
#include "LeagueFileName.h"
#include "LeagueTestSupport.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const std::string Austria = "\xD6sterreich"; // "Österreich" in Windows-1252

QString createdName(const QString& given, const std::string& country = Austria) {
    data::TLeagueData league;
    QString name = given;
    EXPECT_TRUE(league.CreateFile(country, "Bundesliga", 2003, 2004, 18, 34, name));
    EXPECT_EQ(league.GetLeagueFileName(), name);
    return name;
}

} // namespace

using LeagueFileName = LeagueTest;

TEST_F(LeagueFileName, NewLeagueIsNamedAfterCountryLeagueAndYear) {
    // Two letters of the country and two of the league, lowercased, then the first year, give
    // "osbu2003.chp".
    EXPECT_EQ(createdName({}), folder_.filePath("osbu2003.chp"));
    // Nothing is written until the league is saved, so a second league gets
    // the same name as long as no file exists.
    EXPECT_EQ(createdName({}), folder_.filePath("osbu2003.chp"));
}

TEST_F(LeagueFileName, NamesFromLeagueTextsArePlainVisibleFilesOfTheDataFolder) {
    // Taken together, the expected names show the rules. A leading dot and any control character
    // or slash become underscores. Letters are lowercased. Question marks are dropped before the
    // letters are taken, so "?Italia" still yields "it". Empty texts leave only the year.
    const struct {
        std::string country;
        std::string league;
        QString expected;
    } cases[] = {
        {"..", "..", "_...2003.chp"},
        {"\t\n", "\rX", "___x2003.chp"},
        {"a/", "\\b", "a__b2003.chp"},
        {"", "", "2003.chp"},
        {"?Italia", "Serie A?", "itse2003.chp"},
        // The names an earlier version stored for texts in other scripts.
        {"Gr\xE8\x63\x65", "?????? ?????", "gr 2003.chp"},
    };
    for (const auto& c : cases) {
        data::TLeagueData league;
        QString name;
        EXPECT_TRUE(league.CreateFile(c.country, c.league, 2003, 2004, 18, 34, name));
        EXPECT_EQ(name, folder_.filePath(c.expected)) << c.country << c.league;
    }
}

TEST_F(LeagueFileName, AnExistingFileGivesEightRandomLetters) {
    // Occupying the generated name forces the random fallback, which must stay in the data folder
    // and uses only the letters a to y.
    folder_.write("osbu2003.chp", "taken");
    const QString name = createdName({});
    EXPECT_EQ(QFileInfo(name).absolutePath(), QDir(folder_.path()).absolutePath());
    EXPECT_TRUE(QRegularExpression("^[a-y]{8}\\.chp$").match(QFileInfo(name).fileName()).hasMatch())
        << name.toStdString();
}

// Accented letters lose their accents while ñ is kept. An extension already inside the name, even
// in other case and not at the end, is not added a second time.
TEST_F(LeagueFileName, GivenNamesAreCompletedAndFolded) {
    const struct {
        QString given;
        QString expected;
    } cases[] = {
        {"abc", "abc.chp"},
        {"liga.CHP.bak", "liga.chp.bak"},
        {"Ab", "ab.chp"},
        {"Fu\u00DFball-\u00C9t\u00E9", "fubball-ete.chp"},
        {"\u00C7\u00E0\u00EE\u00F4\u00FB\u00F1", "caiou\u00F1.chp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(createdName(c.given), folder_.filePath(c.expected)) << c.given.toStdString();
}

TEST_F(LeagueFileName, AGivenFolderKeepsItsLetterCase) {
    // Only the file part is lowercased, so the folder keeps its capital S.
    const QString folder = folder_.filePath("Saisons");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(createdName(folder + "/Wien"), folder + "/wien.chp");
}

// The extension counts only after at least one other character, so ".chp" alone gets a second one;
// any letter case counts.
TEST(LeagueFileExtension, IsAddedUnlessTheNameHoldsIt) {
    EXPECT_EQ(data::withLeagueExtension("liga"), "liga.chp");
    EXPECT_EQ(data::withLeagueExtension(".chp"), ".chp.chp");
    EXPECT_EQ(data::withLeagueExtension("x.Chp"), "x.Chp");
    EXPECT_EQ(data::withLeagueExtension("liga.txt"), "liga.txt.chp");
}
