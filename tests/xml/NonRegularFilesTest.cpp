#include "NonRegularFiles.h"
#include "DicCountry.h"
#include "LeagueData.h"
#include "LeagueDataUpDown.h"
#include "TempFolder.h"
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

} // namespace
