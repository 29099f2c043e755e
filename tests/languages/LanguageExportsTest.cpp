/*
 * Loads each of the seven language libraries by name and checks what a caller can rely on: which
 * functions each exports, the numbers it reports, its texts, ordinals, feminine words, dates,
 * column orders and flag pictures. Every test builds a LanguageLibrary from a library name and
 * reads through its helpers (has, number16, text, ordinal, date and the like), or through call
 * with an explicit function-pointer type where a raw signature is exercised. Expected strings are
 * 8-bit byte strings in each library's own encoding and are compared byte for byte. Each test
 * constructs the libraries it needs itself, so none depends on another's state.
 */
#include "BrezolVersion.h"
#include "LanguageLibrary.h"
#include "ModuleResourceReader.h"

#include <gtest/gtest.h>
#include <QImage>

namespace {

// The seven names that the loops over every library walk; the export and name tests list the same
// seven again with per-library expectations.
const char* const allLibraries[] = {"brezolgr",   "brezolgren", "brezolesp", "brezolen",
                                    "BrezolPort", "brezolfr",   "brezolde"};

TEST(LanguageExports, EachLibraryHasExactlyItsExports) {
    // Exports every library must have; the three optional ones are checked per case below, and
    // five further names must be absent from all.
    const char* const common[] = {"GetInterfaceNumber",
                                  "GetVersion",
                                  "GetLanguageName",
                                  "LoadStringLanguage",
                                  "IsFeminine",
                                  "OrdinalNumber",
                                  "StringDate",
                                  "ShortStringDate",
                                  "StringDay",
                                  "GetLeagueTableOrder",
                                  "GetExtendedLeagueTableOrder",
                                  "GetModuleResource"};
    const struct {
        const char* library;
        bool idLanguage, unicode, enabled;
    } cases[] = {
        {"brezolgr", true, true, true},     {"brezolgren", true, true, false},
        {"brezolesp", false, false, false}, {"brezolen", true, false, false},
        {"BrezolPort", true, false, false}, {"brezolfr", true, false, false},
        {"brezolde", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        const LanguageLibrary library(c.library);
        // ASSERT returns from the whole test, so a library that fails to load also skips every
        // later case, not just this one.
        ASSERT_TRUE(library.loaded());
        for (const char* name : common)
            EXPECT_TRUE(library.has(name)) << name;
        EXPECT_EQ(library.has("GetIdLanguage"), c.idLanguage);
        EXPECT_EQ(library.has("IsUnicode"), c.unicode);
        EXPECT_EQ(library.has("IsEnabled"), c.enabled);
        for (const char* absent :
             {"GetLanguageCount", "SetLanguageIndex", "SetTemplate", "GetTemplate", "GetCharset"})
            EXPECT_FALSE(library.has(absent)) << absent;
    }
}

TEST(LanguageExports, NumbersTheCallersCheck) {
    for (const char* name : allLibraries) {
        SCOPED_TRACE(name);
        const LanguageLibrary library(name);
        // Every library must report interface number 3, whatever its language.
        EXPECT_EQ(library.number16("GetInterfaceNumber"), 3);
        uint16_t major = 0, minor = 0, release = 0;
        // GetVersion writes its three parts through the pointers; the zero starting values make a
        // part left unwritten fail the comparisons below unless the build's own part is zero.
        library.call<void (*)(uint16_t*, uint16_t*, uint16_t*)>("GetVersion")(&major, &minor,
                                                                              &release);
        EXPECT_EQ(major, BREZOL_VERSION_MAJOR);
        EXPECT_EQ(minor, BREZOL_VERSION_MINOR);
        EXPECT_EQ(release, BREZOL_VERSION_RELEASE);
        // Optional exports are checked only where present; which libraries have them is pinned
        // down by EachLibraryHasExactlyItsExports.
        if (library.has("GetIdLanguage")) {
            // brezolgr is the one library expected to report 161; every other library with this
            // export must report 1.
            EXPECT_EQ(library.number16("GetIdLanguage"), std::string(name) == "brezolgr" ? 161 : 1);
        }
        if (library.has("IsUnicode")) {
            EXPECT_EQ(library.number16("IsUnicode"), 1);
        }
        if (library.has("IsEnabled")) {
            EXPECT_EQ(library.number16("IsEnabled"), 1);
        }
    }
}

TEST(LanguageExports, NamesAndCodesOfEachLanguage) {
    const struct {
        const char* library;
        const char* name; // 8-bit, in the library's encoding
        const char* downloadCode;
        const char* webCode;
    } cases[] = {
        {"brezolgr", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC", "gr",
         "gr"},
        {"brezolgren", "Ellinika (Greeklish)", "gr", "gr"},
        {"brezolesp", "Espa\xF1ol", "sp", "sp"},
        {"brezolen", "English", "en", "uk"},
        {"BrezolPort", "Portugu\xEAs", "po", "po"},
        {"brezolfr",
         "Fran\xE7"
         "ais",
         "fr", "fr"},
        {"brezolde", "Deutsch", "de", "de"},
    };
    // Text 0 must equal the reported name, and texts 37 and 1099 the two codes; English is the one
    // case where the codes differ (en against uk). In the table, "Fran\xE7" "ais" is split because
    // a hex escape swallows every following hex digit, and "a" is one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        const LanguageLibrary library(c.library);
        EXPECT_EQ(library.languageName(), c.name);
        EXPECT_EQ(library.text(0), c.name);
        EXPECT_EQ(library.text(37), c.downloadCode);
        EXPECT_EQ(library.text(1099), c.webCode);
    }
}

TEST(LanguageExports, UnknownNumbersGiveEmptyTexts) {
    const LanguageLibrary english("brezolen");
    // Negative ids, ids past the table and ids past 16 bits must all give an empty text rather
    // than failing.
    for (int32_t id : {-1, 8, 65535, 65536, 1 << 30})
        EXPECT_EQ(english.text(id), "") << id;
}

TEST(LanguageExports, NullBuffersAndPointersAreIgnored) {
    const LanguageLibrary french("brezolfr");
    // These calls pass null out-pointers or null inputs; the test only requires that none crashes,
    // except that IsFeminine must still write 0 for a null word.
    french.call<void (*)(int32_t, char**)>("LoadStringLanguage")(0, nullptr);
    char* none = nullptr;
    french.call<void (*)(int32_t, char**)>("LoadStringLanguage")(0, &none);
    french.call<void (*)(const char*, uint8_t*)>("IsFeminine")(nullptr, nullptr);
    uint8_t answer = 1;
    french.call<void (*)(const char*, uint8_t*)>("IsFeminine")(nullptr, &answer);
    EXPECT_EQ(answer, 0);
    french.call<void (*)(int32_t*, uint8_t*)>("GetLeagueTableOrder")(nullptr, nullptr);
}

TEST(LanguageExports, OrdinalsInEnglishAndBothGreekLibraries) {
    const struct {
        int32_t number;
        const char* expected;
    } cases[] = {{1, "1st"},   {2, "2nd"},    {3, "3rd"},     {4, "4th"},     {11, "11th"},
                 {12, "12th"}, {13, "13th"},  {21, "21st"},   {22, "22nd"},   {23, "23rd"},
                 {24, "24th"}, {0, "0th"},    {111, "111st"}, {112, "112nd"}, {113, "113rd"},
                 {-1, "-1st"}, {-12, "-12nd"}};
    // The suffix follows the last digit except for exactly 11, 12 and 13: 111 gives "111st", and
    // -12 gives "-12nd" because the sign is kept and -12 is not treated as 12.
    for (const char* name : {"brezolen", "brezolgr", "brezolgren"}) {
        const LanguageLibrary library(name);
        for (const auto& c : cases) {
            EXPECT_EQ(library.ordinal(c.number, false), c.expected) << name << ' ' << c.number;
            // Same expectation with feminine set, so these three libraries ignore the flag.
            EXPECT_EQ(library.ordinal(c.number, true), c.expected) << "feminine is ignored";
        }
    }
}

TEST(LanguageExports, OrdinalsOfTheOtherLanguages) {
    const struct {
        const char* library;
        int32_t number;
        bool feminine;
        const char* expected;
    } cases[] = {
        {"brezolfr", 1, true, "1\xE8re"},   {"brezolfr", 1, false, "1er"},
        {"brezolfr", 2, true, "2\xE8me"},   {"brezolfr", 2, false, "2\xE8me"},
        {"BrezolPort", 1, true, "1a"},      {"BrezolPort", 1, false, "1\xB0"},
        {"BrezolPort", 2, true, "2\xB0"},   {"brezolesp", 1, true, "1\xB0"},
        {"brezolesp", 21, false, "21\xB0"}, {"brezolde", 1, false, "1."},
        {"brezolde", 33, true, "33."},      {"brezolde", -2, false, "-2."},
    };
    // French and Portuguese give a different ordinal for feminine 1, while Spanish and German give
    // one form for both; French 2 is the same either way.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageLibrary(c.library).ordinal(c.number, c.feminine), c.expected)
            << c.library << ' ' << c.number << (c.feminine ? " feminine" : "");
}

TEST(LanguageExports, FeminineWordsPerLibrary) {
    for (const char* name : allLibraries) {
        const LanguageLibrary library(name);
        const std::string name_(name);
        // Only Spanish and French report text 4000 as feminine; no library reports the empty word
        // as feminine.
        const bool femininePlural = name_ == "brezolesp" || name_ == "brezolfr";
        EXPECT_EQ(library.feminine(library.text(4000)), femininePlural) << name;
        EXPECT_FALSE(library.feminine("")) << name;
    }
    const LanguageLibrary spanish("brezolesp");
    EXPECT_FALSE(spanish.feminine(spanish.text(9003))) << "the singular is not on the list";
    // The comparison is case-sensitive, so the upper-case plural does not match.
    EXPECT_FALSE(spanish.feminine("JORNADAS")) << "compared with letter case";
    // The word is split after \xE9 because the following "e" would otherwise be read as part of
    // the hex escape.
    EXPECT_TRUE(LanguageLibrary("brezolfr")
                    .feminine("journ\xE9"
                              "e"));
}

TEST(LanguageExports, DatesOfEachLanguage) {
    // Sunday 1 August 2004.
    const struct {
        const char* library;
        bool weekday, numeric;
        int32_t year;
        const char* expected;
    } cases[] = {
        {"brezolen", true, false, 2004, "Sunday, August 1st 2004"},
        {"brezolen", true, true, 2004, "Sunday, 08/01/2004"},
        {"brezolen", false, false, 0, "August 1st"},
        {"brezolen", false, true, 0, "08/01"},
        {"brezolgren", true, false, 2004, "Kyriaki, Avgoustos 1st 2004"},
        {"brezolgr", false, true, 2004, "08/01/2004"},
        {"brezolesp", true, false, 2004, "Domingo 1 de agosto de 2004"},
        {"brezolesp", false, false, 0, "1 de agosto"},
        {"brezolesp", false, true, 0, "01/08"},
        {"brezolesp", true, true, 2004, "Domingo 01/08/2004"},
        {"BrezolPort", true, false, 2004, "Domingo 1 Agosto 2004"},
        {"BrezolPort", false, true, 2004, "01/08/2004"},
        {"brezolfr", true, false, 2004, "Dimanche 1er ao\xFBt 2004"},
        {"brezolfr", false, false, 0, "1er ao\xFBt"},
        {"brezolfr", false, true, 0, "01/08"},
        {"brezolde", true, false, 2004, "Sonntag 1. August 2004"},
        {"brezolde", true, true, 2004, "Sonntag 01.08.2004"},
        {"brezolde", false, false, 0, "1. August"},
        {"brezolde", false, true, 0, "01.08"},
    };
    // All cases are 1 August 2004; year 0 drops the year, as in "August 1st", and English and
    // Greek put the month first (08/01) while the others put the day first.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageLibrary(c.library).date(1, 8, c.year, c.weekday, c.numeric), c.expected)
            << c.library;
    // Day 14 stands bare; in the French cases only day 1 takes an ordinal suffix.
    EXPECT_EQ(LanguageLibrary("brezolfr").date(14, 7, 2005, false, false), "14 juillet 2005");
    EXPECT_EQ(LanguageLibrary("brezolgr").date(1, 8, 2004, true, true),
              "\xCE\x9A\xCF\x85\xCF\x81\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xAE, 08/01/2004");
}

TEST(LanguageExports, ImpossibleDatesGiveNoWeekdayAndNoCrash) {
    const LanguageLibrary english("brezolen");
    // 31 February still formats its numbers but gets no weekday; month 13 yields no month name yet
    // keeps day and year, and month 0 with year 0 ends at the day.
    EXPECT_FALSE(english.date(31, 2, 2004, true, true).starts_with("Sunday"));
    EXPECT_TRUE(english.date(31, 2, 2004, true, true).ends_with("02/31/2004"));
    EXPECT_TRUE(english.date(1, 13, 2004, false, false).ends_with(" 1st 2004")) << "no month 13";
    EXPECT_TRUE(english.date(1, 0, 0, true, false).ends_with(" 1st"));
}

TEST(LanguageExports, ShortDatesAndMatchdayTitles) {
    const struct {
        const char* library;
        const char* shortDate;
        const char* firstMatchday;
    } cases[] = {
        {"brezolen", "08/01", "1st matchday"},
        {"brezolgren", "08/01", "1st agonistiki"},
        {"brezolesp", "01/08", "1\xB0 jornada"},
        {"BrezolPort", "01/08", "1a jornada"},
        {"brezolfr", "01/08",
         "1\xE8re journ\xE9"
         "e"},
        {"brezolde", "01.08", "1. Spieltag"},
    };
    for (const auto& c : cases) {
        const LanguageLibrary library(c.library);
        // Short dates follow each language's day and month order and separator; the matchday title
        // is the ordinal, in its feminine form in French and Portuguese, before the word.
        EXPECT_EQ(library.shortDate(1, 8), c.shortDate) << c.library;
        EXPECT_EQ(library.matchday(1), c.firstMatchday) << c.library;
    }
    EXPECT_EQ(LanguageLibrary("brezolen").matchday(12), "12th matchday");
}

TEST(LanguageExports, ColumnOrders) {
    const std::vector<int> pointsLast = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The same twelve columns with column 12 moved to fourth place; Spanish, Portuguese and French
    // must use it, the others pointsLast, and all share the extended order 4 to 10.
    const std::vector<int> pointsAfterTeam = {1, 2, 3, 12, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<int> extended = {4, 5, 6, 7, 8, 9, 10};
    for (const char* name : allLibraries) {
        const LanguageLibrary library(name);
        const std::string n(name);
        const bool after = n == "brezolesp" || n == "BrezolPort" || n == "brezolfr";
        EXPECT_EQ(library.order("GetLeagueTableOrder"), after ? pointsAfterTeam : pointsLast)
            << name;
        EXPECT_EQ(library.order("GetExtendedLeagueTableOrder"), extended) << name;
    }
}

TEST(LanguageExports, FlagsAreBitmapsOfTheirSizes) {
    for (const char* name : allLibraries) {
        SCOPED_TRACE(name);
        // Opened by resolved path as a platform library so that readModuleResource can read its
        // resources directly.
        platform::Library library(platform::resolveLibraryPath(name, testsupport::programDir()));
        QImage flag, strip;
        // Both pictures must decode as BMP; the flag must be 16 to 26 by 10 to 16 pixels, the
        // strip exactly 48 wide and 10 or 11 high, and an unknown name must give empty data.
        ASSERT_TRUE(flag.loadFromData(readModuleResource(library, "FLAGLANGUAGE"), "BMP"));
        ASSERT_TRUE(strip.loadFromData(readModuleResource(library, "flagchecklanguage"), "BMP"))
            << "names match without regard to letter case";
        EXPECT_GE(flag.width(), 16);
        EXPECT_LE(flag.width(), 26);
        EXPECT_GE(flag.height(), 10);
        EXPECT_LE(flag.height(), 16);
        EXPECT_EQ(strip.width(), 48);
        EXPECT_TRUE(strip.height() == 10 || strip.height() == 11);
        EXPECT_TRUE(readModuleResource(library, "NOSUCHPICTURE").isEmpty());
    }
}

} // namespace
