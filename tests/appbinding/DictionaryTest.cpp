/*
 * Checks the two dictionary readers against files written into a temporary folder. The
 * league-equivalence dictionary maps an old league name to a newer one inside a country section.
 * The country dictionary pairs consecutive lines into a stored name and its translation, and looks
 * up either side. writeFile writes raw bytes, so each test fixes the encoding and line endings
 * exactly.
 */
#include "binding/DicLeaguesEquivalence.h"
#include "DicCountry.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QFile>

namespace appbinding {
namespace {

// Writes the bytes unchanged and returns the full path. A failed open is recorded as a failure,
// but the path is still returned. The QFile closes when it leaves scope, before any reader opens
// the file.
QString writeFile(const testsupport::TempFolder& folder, const char* name,
                  const QByteArray& bytes) {
    const QString path = folder.path() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(LeagueEquivalence, FollowsARenamedLeagueOneStep) {
    testsupport::TempFolder folder;
    // Entries are numbered PreviousLeagueN/NewLeagueN pairs under a country section, with CRLF
    // line ends.
    const QString path = writeFile(folder, "league.cdl",
                                   "[Italie]\r\n"
                                   "PreviousLeague1=Serie A TIM\r\nNewLeague1=Serie A\r\n"
                                   "PreviousLeague2=Serie A\r\nNewLeague2=Serie A Enilive\r\n"
                                   "PreviousLeague3=serie a tim\r\nNewLeague3=Ignored\r\n"
                                   "[Espagne]\r\nPreviousLeague2=Liga\r\nNewLeague2=LaLiga\r\n"
                                   "[Su\xE8"
                                   "de]\r\nPreviousLeague1=\xC9lite\r\nNewLeague1=Allsvenskan\r\n");
    TDicLeaguesEquivalence dictionary;
    dictionary.LoadFromFile(path);
    std::string result;
    // Section and league match without regard to ASCII case. "serie a tim" finds pair 1 and gives
    // Serie A. Pair 2 would carry Serie A further but is not followed, and pair 3, with the same
    // name in lower case, is ignored.
    dictionary.FindNewLeague("ITALIE", "serie a tim", result);
    EXPECT_EQ(result, "Serie A"); // first entry wins, one step only
    // A league with no entry comes back unchanged.
    dictionary.FindNewLeague("Italie", "Serie B", result);
    EXPECT_EQ(result, "Serie B");
    dictionary.FindNewLeague("Espagne", "Liga", result);
    EXPECT_EQ(result, "Liga"); // no pair 1: the section gives nothing
    // A section name and a league name containing high bytes match when given byte for byte.
    dictionary.FindNewLeague("Su\xE8"
                             "de",
                             "\xC9lite", result);
    EXPECT_EQ(result, "Allsvenskan");
    // This name differs from the stored one only in its first byte, so it comes back unchanged
    // instead of mapped.
    dictionary.FindNewLeague("Su\xE8"
                             "de",
                             "\xE9lite", result);
    EXPECT_EQ(result, "\xE9lite"); // accented letters keep their case

    TDicLeaguesEquivalence missing;
    // A file that does not exist loads nothing, and each lookup returns its input.
    missing.LoadFromFile(folder.path() + "/none.cdl");
    missing.FindNewLeague("Italie", "Serie A TIM", result);
    EXPECT_EQ(result, "Serie A TIM");
}

TEST(CountryDictionary, LooksUpBothWaysWithItsRulesForMissingNames) {
    testsupport::TempFolder folder;
    // Lines pair up in order: a stored name, then its translation. The file mixes CRLF and LF
    // ends, and its fifth line has no partner.
    const QString path =
        writeFile(folder, "brezolgr.country.dic",
                  "Allemagne\r\n\xCE\x93\xCE\xB5\xCF\x81\xCE\xBC\xCE\xB1\xCE\xBD\xCE"
                  "\xAF\xCE\xB1\r\nSu\xE8"
                  "de\nSweden\nIslande");
    TDicCountry dictionary;
    dictionary.LoadFromFile(path, true);
    QString text;
    // Lookup ignores case: the lower-case key finds the stored Allemagne.
    dictionary.Translate(QStringLiteral("allemagne"), text);
    EXPECT_EQ(text, QStringLiteral("Γερμανία"));
    dictionary.Translate(QStringLiteral("Suède"), text);
    EXPECT_EQ(text, QStringLiteral("Sweden"));
    // A last line without a partner translates to an empty string, while an unknown name, below,
    // comes back as given.
    dictionary.Translate(QStringLiteral("Islande"), text);
    EXPECT_EQ(text, QString()); // last line without its partner
    dictionary.Translate(QStringLiteral("Atlantis"), text);
    EXPECT_EQ(text, QStringLiteral("Atlantis"));

    QString name = QStringLiteral("preset");
    // Reverse lookup goes from translation to stored name and overwrites the output.
    dictionary.ReverseTranslate(QStringLiteral("Γερμανία"), name);
    EXPECT_EQ(name, QStringLiteral("Allemagne"));
    name = QStringLiteral("preset");
    // An unknown translation leaves the output as it was, unlike Translate, which falls back to
    // its input.
    dictionary.ReverseTranslate(QStringLiteral("Nowhere"), name);
    EXPECT_EQ(name, QStringLiteral("preset"));

    // The same bytes read as Windows-1252 are not Greek, and bad bytes do no harm.
    dictionary.LoadFromFile(path, false);
    dictionary.Translate(QStringLiteral("Allemagne"), text);
    EXPECT_NE(text, QStringLiteral("Γερμανία"));
    // The length is given because the bytes contain a zero. Loading this file drops the earlier
    // entries, so Allemagne is no longer known and comes back as given.
    dictionary.LoadFromFile(writeFile(folder, "bad.dic", QByteArray("\xFF\xFE\x00\x81\n\xC3", 7)),
                            true);
    dictionary.Translate(QStringLiteral("Allemagne"), text);
    EXPECT_EQ(text, QStringLiteral("Allemagne"));
}

} // namespace
} // namespace appbinding
