/*
 * Tests TGestLibrairies, which scans the program folder for language libraries and reports each
 * with its kind and version. Also tests TLanguage, which lists those languages and binds one at a
 * time to answer texts, dates and number formats. Each test sets the program folder before
 * building either class and clears it afterwards, directly or through the LanguageTest fixture.
 */
#include "binding/GestLibrairies.h"
#include "binding/Language.h"

#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QFile>

#include <set>

namespace appbinding {
namespace {

const std::set<std::string> languageLibraries = {"brezolgr.so", "brezolgren.so", "brezolesp.so",
                                                 "brezolen.so", "BrezolPort.so", "brezolfr.so",
                                                 "brezolde.so"};

TEST(LibraryScan, ListsTheSevenLanguagesAndNothingElse) {
    platform::setProgramFolder(testsupport::programDir());
    const TGestLibrairies libraries;
    std::set<std::string> found;
    // Positions run from 1 to GetCount.
    for (int i = 1; i <= libraries.GetCount(); ++i) {
        std::string file;
        std::uint16_t kind = 0, major = 0, minor = 0, release = 0;
        ASSERT_TRUE(libraries.GetLibrary(i, file, kind, major, minor, release));
        EXPECT_EQ(kind, TGestLibrairies::LanguageKind) << file;
        found.insert(file);
    }
    EXPECT_EQ(found, languageLibraries); // BrezolData.so and the others are not listed
    EXPECT_TRUE(libraries.IsListed("brezolen.so"));
    // IsListed compares file names with case, so the upper-case variant is not found.
    EXPECT_FALSE(libraries.IsListed("BREZOLEN.so"));
    std::string untouched = "kept";
    std::uint16_t kind = 9, major = 9, minor = 9, release = 9;
    // Positions 0 and count + 1 fail and leave the outputs untouched, as the check on the string
    // shows.
    EXPECT_FALSE(libraries.GetLibrary(0, untouched, kind, major, minor, release));
    EXPECT_FALSE(
        libraries.GetLibrary(libraries.GetCount() + 1, untouched, kind, major, minor, release));
    EXPECT_EQ(untouched, "kept");
    platform::setProgramFolder(QString());
}

TEST(LibraryScan, IgnoresForeignFilesAndEmptyFolders) {
    testsupport::TempFolder folder;
    platform::setProgramFolder(folder.path());
    // An empty folder lists nothing.
    EXPECT_EQ(TGestLibrairies().GetCount(), 0);
    QFile notALibrary(folder.path() + "/brezolxx.so");
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not an ELF file");
    notALibrary.close();
    // A file with a language-like name that is not a library is skipped, and so is the data
    // library. Only the copied French library is counted.
    ASSERT_TRUE(QFile::copy(testsupport::programDir() + "/BrezolData.so",
                            folder.path() + "/BrezolData.so"));
    ASSERT_TRUE(
        QFile::copy(testsupport::programDir() + "/brezolfr.so", folder.path() + "/brezolfr.so"));
    const TGestLibrairies libraries;
    ASSERT_EQ(libraries.GetCount(), 1);
    EXPECT_TRUE(libraries.IsListed("brezolfr.so"));
    platform::setProgramFolder(QString());
}

// Linear search by displayed language name. 0 means not found, since positions start at 1.
int positionOf(const TLanguage& language, const char* name) {
    for (int n = 1; n <= language.GetLanguageCount(); ++n)
        if (language.GetLanguageNameW(n) == QString::fromUtf8(name))
            return n;
    return 0;
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setProgramFolder(testsupport::programDir()); }
    void TearDown() override { platform::setProgramFolder(QString()); }
};

TEST_F(LanguageTest, FrenchGivesFrenchTextsDatesAndNumbers) {
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    ASSERT_TRUE(language.CheckLanguagesFound());
    EXPECT_EQ(language.GetLanguageCount(), 7);
    EXPECT_EQ(language.GetString(2700), QString()); // nothing bound yet

    // The name is given as UTF-8 bytes, as GetLanguageNameW is compared against QString::fromUtf8.
    const int french = positionOf(language, "Fran\xC3\xA7"
                                            "ais");
    ASSERT_GT(french, 0);
    language.SelectLanguage(french);
    EXPECT_EQ(language.GetLibraryFileName(), "brezolfr.so");
    EXPECT_FALSE(language.IsUnicode());
    EXPECT_EQ(language.GetString(4000), QStringLiteral("journée"));
    EXPECT_TRUE(language.StringDate(14, 7, 2004, false, false).contains(QStringLiteral("juillet")));
    // The decimal separator is a comma. With 0 decimals, 2.5 gives 2 while 2.6 gives 3, so a tie
    // is not rounded up.
    EXPECT_EQ(language.FormatReal(6, 2, 3.25), QStringLiteral("3,25"));
    EXPECT_EQ(language.FormatReal(6, 0, 2.5), QStringLiteral("2"));
    EXPECT_EQ(language.FormatReal(6, 0, 2.6), QStringLiteral("3"));
    // The test uses string 9020 as the group separator, inserted every three digits from the
    // right, so 1234567 gets two and 999 gets none.
    const QString group = language.GetString(9020);
    EXPECT_EQ(language.FormatThousands(1234567), "1" + group + "234" + group + "567");
    EXPECT_EQ(language.FormatThousands(999), QStringLiteral("999"));
    // count starts at -1, so the test sees that it was written. The order buffer is 256 bytes.
    std::int32_t count = -1;
    std::uint8_t order[256] = {};
    language.GetLeagueTableOrder(count, order);
    EXPECT_GT(count, 0);
}

TEST_F(LanguageTest, GreekTextsAreDecodedFromUtf8) {
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    int greek = 0;
    // Selects each language in turn to find the Greek library by file name, which leaves the last
    // one bound until the next select.
    for (int n = 1; n <= language.GetLanguageCount(); ++n) {
        language.SelectLanguage(n);
        if (language.GetLibraryFileName() == "brezolgr.so")
            greek = n;
    }
    ASSERT_GT(greek, 0);
    language.SelectLanguage(greek);
    EXPECT_TRUE(language.IsUnicode());
    const QString word = language.GetString(4000);
    ASSERT_FALSE(word.isEmpty());
    // Every letter of the word must be in the Greek script, and non-letters are skipped.
    for (const QChar c : word) {
        if (c.isLetter()) {
            EXPECT_EQ(c.script(), QChar::Script_Greek) << word.toStdString();
        }
    }
    // Converting the raw library text must give the same text as GetString.
    EXPECT_EQ(language.LibraryTextToWide(language.GetStringAnsi(4000)), word);
}

TEST(LanguageFormats, TimeKeepsTwoDigits) {
    // Each field has at least two digits, and the first is not cut, so 1 becomes 01 while 123
    // stays three digits.
    EXPECT_EQ(TLanguage::FormatTime(1, 5, 0), QStringLiteral("01:05:00"));
    EXPECT_EQ(TLanguage::FormatTime(123, 0, 9), QStringLiteral("123:00:09"));
}

} // namespace
} // namespace appbinding
