#include "NonRegularFiles.h"
#include "DicCountry.h"
#include "FilesPastTheirLimit.h"
#include "LeagueData.h"
#include "LeagueDataUpDown.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

namespace {

// A league file, an XML document, a promotion list or a country dictionary
// that is a device or a FIFO is refused unread and without waiting.
TEST(NonRegularFiles, AreRefusedByTheReadersOfLeaguesXmlAndCountries) {
    const testsupport::TempFolder folder;
    const QString dictionary = folder.write("dictionary.txt", "France\nFrancia\n");
    testsupport::expectEachRefusesNonRegularFiles({
        {"liga.chp",
         [](const QString& path) {
             data::TLeagueData league;
             return league.OpenFile(path, true);
         }},
        {"league.xml",
         [](const QString& path) {
             data::XmlDocument document;
             const auto error = document.load(path, "league", QStringLiteral("league.dtd"));
             EXPECT_TRUE(error && QString::fromStdString(error->reason).contains(path))
                 << path.toStdString();
             return !error;
         }},
        {"updown.xml",
         [](const QString& path) {
             data::TLeagueDataUpDown updown(path);
             return updown.Load("Espagne", "Liga");
         }},
        {"countries.txt",
         [&](const QString& path) {
             TDicCountry countries;
             countries.LoadFromFile(dictionary, true);
             countries.LoadFromFile(path, true);
             QString translation;
             countries.Translate(QStringLiteral("France"), translation);
             return translation != QStringLiteral("France");
         }},
    });
}

// A league XML document, a country dictionary or a leagues up/down file
// larger than any of its kind is refused unread, the document with a reason
// naming it.
TEST(FilesPastTheirLimit, AreRefusedByTheReadersOfLeagueXml) {
    // The up/down file lists a few leagues: some kilobytes, a few megabytes at most.
    constexpr qint64 upDownFileLimit = 4 * 1024 * 1024;
    // A country dictionary pairs a few hundred names.
    constexpr qint64 countryDictionaryLimit = 4 * 1024 * 1024;
    // A league at every limit of a league file takes about 10 MB as a
    // document; another writer may lay it out more loosely.
    constexpr qint64 leagueDocumentLimit = 64 * 1024 * 1024;
    // The document is validated against the DTD of the program folder.
    platform::setProgramFolder(testsupport::programDir());
    testsupport::expectEachRefusesFilesPastItsLimit({
        {"league.xml", leagueDocumentLimit,
         testsupport::readFile(testsupport::fixturePath("xml/league.xml")),
         [](const QString& path) {
             data::XmlDocument document;
             const auto error = document.load(path, "Soccer", QStringLiteral("soccer.dtd"));
             EXPECT_TRUE(!error || QString::fromStdString(error->reason).contains(path));
             return !error;
         }},
        {"countries.txt", countryDictionaryLimit, "France\nFrancia\n",
         [](const QString& path) {
             TDicCountry countries;
             countries.LoadFromFile(path, true);
             QString translation;
             countries.Translate(QStringLiteral("France"), translation);
             return translation == QStringLiteral("Francia");
         }},
        {"updown.xml", upDownFileLimit,
         "<leaguesupdown><country name=\"Espagne\"><league name=\"Liga\">"
         "<down name=\"B\" teams=\"3\"/></league></country></leaguesupdown>",
         [](const QString& path) {
             data::TLeagueDataUpDown updown(path);
             return updown.Load("Espagne", "Liga");
         }},
    });
}

} // namespace
