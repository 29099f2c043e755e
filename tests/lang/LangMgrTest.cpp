/*
 * Checks TLangMgr against language libraries found beside the test program: which library is
 * loaded, its texts as wide text and as the library's own bytes, whether it is UTF-8, its grammar
 * helpers, dates and number formatting. Each test builds its own manager and switches language
 * only through LoadLanguageLibrary, so the order of loads within a test is itself under test: each
 * later load replaces the earlier one and resets the Unicode flag. Failed loads, a library without
 * the language exports, and a desktop locale with a decimal comma are each expected to give empty
 * answers or answers driven by the language alone.
 */
#include "LangMgr.h"
#include "DecimalCommaLocale.h"
#include "LibraryResolver.h"
#include "QtPrinters.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

// Resolves a library name against the test program's folder; the tests pass names both with and
// without an extension, so results do not depend on the working directory.
std::string inProgramFolder(const char* name) {
    return platform::resolveLibraryPath(name, testsupport::programDir()).toStdString();
}

TEST(LangMgr, LoadsALibraryByFileNameAndAnswersWideTexts) {
    TLangMgr manager;
    // Asked before any load: the manager must answer an empty text rather than fail.
    EXPECT_EQ(manager.GetString(62), "") << "nothing loaded yet";
    const std::string file = inProgramFolder("brezolfr.dll");
    manager.LoadLanguageLibrary(file);
    // The name kept is the resolved path exactly as it was handed in.
    EXPECT_EQ(manager.GetLanguageFileName(), file);
    EXPECT_EQ(manager.GetString(0), QString::fromUtf8("Français"));
    EXPECT_EQ(manager.GetAnsiString(0), "Fran\xE7"
                                        "ais")
        << "the library's own bytes";
    EXPECT_FALSE(manager.IsUnicode());
    EXPECT_EQ(manager.GetCharset(), 1);
    // Text 4000 is passed as the library's own bytes, so IsFeminine is exercised on ANSI input
    // rather than on a wide text.
    EXPECT_TRUE(manager.IsFeminine(manager.GetAnsiString(4000)));
    EXPECT_EQ(manager.OrdinalNumber(1, true), QString::fromUtf8("1ère"));
    EXPECT_EQ(manager.StringDate(1, 8, 2004, true, false),
              QString::fromUtf8("Dimanche 1er août 2004"));
    // An index beyond the library's texts gives an empty text, not an error.
    EXPECT_EQ(manager.GetString(123456), "");
}

TEST(LangMgr, GreekTextsAreUtf8AndEveryLoadStartsFromAnsi) {
    TLangMgr manager;
    // Loaded by a name without an extension, which the resolver completes.
    manager.LoadLanguageLibrary(inProgramFolder("brezolgr"));
    EXPECT_TRUE(manager.IsUnicode());
    EXPECT_EQ(manager.GetString(0), QString::fromUtf8("Ελληνικά"));
    EXPECT_EQ(manager.StringDate(1, 8, 2004, true, true), QString::fromUtf8("Κυριακή, 08/01/2004"));
    // AnsiToWide converts from a fixed code page whatever library is loaded, unlike
    // LibraryTextToWide below, which follows the current library.
    EXPECT_EQ(manager.AnsiToWide("\xE9"), QString::fromUtf8("é")) << "ANSI whatever the library";

    // A second load replaces the first; this library is also UTF-8, so the flag stays on.
    manager.LoadLanguageLibrary(inProgramFolder("brezolgren"));
    EXPECT_TRUE(manager.IsUnicode());
    EXPECT_EQ(manager.GetString(1), "Kyriaki");

    // A non-UTF-8 library loaded after two UTF-8 ones must turn the flag off again.
    manager.LoadLanguageLibrary(inProgramFolder("brezolde"));
    EXPECT_FALSE(manager.IsUnicode());
    EXPECT_EQ(manager.GetString(22), QString::fromUtf8("März"));
    EXPECT_EQ(manager.LibraryTextToWide("\xDF"), QString::fromUtf8("ß"));
}

TEST(LangMgr, FormatsNumbersWithTheLanguageSeparator) {
    TLangMgr manager;
    manager.LoadLanguageLibrary(inProgramFolder("brezolfr"));
    // Rounds to the requested decimals and writes the French comma.
    EXPECT_EQ(manager.FormatNumber(3.456, 5, 2), "3,46");
    EXPECT_EQ(manager.FormatNumber(12.5, 8, 1), "12,5") << "leading blanks removed";
    const struct {
        double value;
        const char* expected;
    } rounded[] = {{0.5, "0"},  {1.5, "1"},   {1.6, "2"}, {2.5, "2"},
                   {2.51, "3"}, {-2.7, "-2"}, {7, "7"}};
    // Each value is formatted with no decimals; the table pins the results expected for halves and
    // negatives.
    for (const auto& c : rounded)
        EXPECT_EQ(manager.FormatNumber(c.value, 5, 0), c.expected) << c.value;
    // Switching the same manager to English switches the separator to a point.
    manager.LoadLanguageLibrary(inProgramFolder("brezolen"));
    EXPECT_EQ(manager.FormatNumber(3.456, 5, 2), "3.46");
}

TEST(LangMgr, NumbersTakeTheLanguageSeparatorNotTheEnvironments) {
    // Gives the process a locale whose decimal separator is a comma for the rest of the test; the
    // assert stops the test where that locale cannot be set.
    testsupport::DecimalCommaLocale germanDesktop;
    ASSERT_TRUE(germanDesktop.active());
    TLangMgr manager;
    manager.LoadLanguageLibrary(inProgramFolder("brezolen"));
    // English still writes a point although the environment's separator is a comma.
    EXPECT_EQ(manager.FormatNumber(3.456, 5, 2), "3.46");
    EXPECT_EQ(manager.FormatNumber(-0.25, 5, 1), "-0.2");
    manager.LoadLanguageLibrary(inProgramFolder("brezolfr"));
    // French writes a comma, and pads the second decimal with a zero.
    EXPECT_EQ(manager.FormatNumber(1234.5, 8, 2), "1234,50");
}

TEST(LangMgr, MissingOrForeignLibrariesGiveEmptyAnswers) {
    testsupport::TempFolder folder;
    // A file with a library's naming but text content: it is found, but cannot be loaded.
    const std::string notALibrary = folder.write("brezolxx.so", "not a library").toStdString();
    const std::string missing = folder.filePath("absent.so").toStdString();
    const std::string foreign = inProgramFolder("brezolgr"); // loaded below as a stand-in
    // Three failing loads: a missing path, a file that is not a library, and an empty name. Each
    // runs on a fresh manager that already holds a UTF-8 library, so any state left over from that
    // load would show.
    for (const std::string& file : {missing, notALibrary, std::string()}) {
        TLangMgr manager;
        manager.LoadLanguageLibrary(foreign);
        manager.LoadLanguageLibrary(file);
        EXPECT_EQ(manager.GetLanguageFileName(), file) << "kept even when loading fails";
        EXPECT_FALSE(manager.IsUnicode()) << "every load starts from off";
        // After a failed load every operation answers empty or false, whatever the previous
        // library held.
        EXPECT_EQ(manager.GetString(0), "");
        EXPECT_FALSE(manager.IsFeminine("journ\xE9"
                                        "e"));
        EXPECT_EQ(manager.OrdinalNumber(1, false), "");
        EXPECT_EQ(manager.StringDate(1, 8, 2004, false, true), "");
        EXPECT_EQ(manager.FormatNumber(1.25, 5, 2), "125") << "no separator without a language";
    }
}

TEST(LangMgr, ALibraryWithoutLanguageExportsDisablesEachOperation) {
    // A deliverable that is no language library: it loads, but has none of the exports.
    TLangMgr manager;
    // PROBE_LIBRARY is a macro naming a shared library that loads but exports none of the language
    // functions.
    manager.LoadLanguageLibrary(std::string(PROBE_LIBRARY));
    EXPECT_EQ(manager.GetString(0), "");
    EXPECT_FALSE(manager.IsFeminine(""));
    EXPECT_EQ(manager.OrdinalNumber(2, false), "");
    EXPECT_EQ(manager.GetCharset(), 1);
}

} // namespace
