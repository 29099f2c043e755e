/*
 * Tests the league catalogue of TGestLeague, filled by hand from a fixed table of league files,
 * and built from a probe data-type library in the two tests that copy one. The fixture points the
 * configuration home and the program folder at a temporary folder and creates the settings and the
 * catalogue. It then sets an equivalence that maps France's Division 1 to Ligue 1, adds the eight
 * entries and calls TranslateCatalogue, after which the tests read entries by 1-based index. The
 * tests cover sort order, entry paths, duplicate flags and previous seasons across the renamed
 * league, as well as the country list file and league files whose names are no UTF-8.
 */
#include "binding/DataInterface.h"
#include "binding/GestLeague.h"
#include "binding/PrmSoftware.h"

#include "FileName.h"
#include "ProgramFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// One catalogue entry: the season's first and last year, country, league, file name and author.
struct League {
    std::uint16_t firstYear, lastYear;
    const char* country;
    const char* league;
    const char* fileName;
    const char* author;
};

// Added in no particular order; two files of one league in 2004/2005.
const League fixtures[] = {
    {2003, 2004, "Italie", "Serie A", "a03.chp", ""},
    {2004, 2005, "France", "Ligue 1", "l04.chp", "Ana"},
    {2005, 2006, "Espagne", "Liga", "e05.chp", ""},
    {2004, 2005, "italie", "Serie A", "a04.chp", ""},
    {2004, 2005, "France", "Ligue 1", "l04b.chp", ""},
    {2002, 2003, "France", "Division 1", "d02.chp", ""},
    {2004, 2005, "Allemagne", "Bundesliga", "b04.chp", ""},
    {2003, 2004, "France", "Ligue 1", "l03.chp", ""},
};

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "catalogue_tests";
        static char* argv[] = {name, nullptr};
        // Qt allows one application per process, so one is created only if none exists yet.
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        // The settings then live under the temporary folder, not in the user's configuration.
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toLocal8Bit());
        // No data-type library in the program folder: the catalogue is filled by hand.
        platform::setProgramFolder(home_.path());
        settings_ = std::make_unique<TPrmSoftware>("Brezolant\\CatalogueFormer",
                                                   "Brezolant\\Catalogue", QStringList{"brezol"});
        catalogue_ = std::make_unique<TGestLeague>(*settings_, nullptr);
        // The league was called "Division 1" until 2002/2003.
        catalogue_->SetLeagueEquivalence([](const std::string& country, const std::string& name) {
            return country == "France" && name == "Division 1" ? std::string("Ligue 1") : name;
        });
        for (const League& l : fixtures)
            catalogue_->AddCatalogueEntry(l.firstYear, l.lastYear, QString::fromLatin1(l.country),
                                          l.league, false, "", l.fileName, l.author, "");
        // Entries are in sorted order only after this call; tests that add entries call it again.
        catalogue_->TranslateCatalogue();
    }
    void TearDown() override {
        // The catalogue is released while the program folder is still set, and the folder is then
        // cleared for later tests.
        catalogue_.reset();
        platform::setProgramFolder(QString());
    }
    // Indices start at 1; the name comes back through an out parameter.
    std::string fileAt(int index) const {
        std::string name;
        catalogue_->GetEntryFileName(index, name);
        return name;
    }

    testsupport::TempFolder home_;
    std::unique_ptr<TPrmSoftware> settings_;
    std::unique_ptr<TGestLeague> catalogue_;
};

TEST_F(Catalogue, SortsNewestSeasonsFirstThenCountriesAndLeagues) {
    ASSERT_EQ(catalogue_->GetLeagueCount(), 8);
    // The only 2005/2006 season sorts first.
    EXPECT_EQ(fileAt(1), "e05.chp");
    EXPECT_EQ(fileAt(2), "b04.chp"); // Allemagne
    // Two files of France, Ligue 1 2004/2005 in either order.
    EXPECT_TRUE((fileAt(3) == "l04.chp" && fileAt(4) == "l04b.chp") ||
                (fileAt(3) == "l04b.chp" && fileAt(4) == "l04.chp"));
    EXPECT_EQ(fileAt(5), "a04.chp"); // italie: letter case does not order
    EXPECT_EQ(fileAt(6), "l03.chp"); // France before Italie
    EXPECT_EQ(fileAt(7), "a03.chp");
    EXPECT_EQ(fileAt(8), "d02.chp");
}

TEST_F(Catalogue, CountriesSpelledInOtherLetterCaseStillOrderByLeague) {
    catalogue_->AddCatalogueEntry(2010, 2011, "France", "Ligue 2", false, "", "f2.chp", "", "");
    catalogue_->AddCatalogueEntry(2010, 2011, "france", "Ligue 1", false, "", "f1.chp", "", "");
    catalogue_->AddCatalogueEntry(2010, 2011, "FRANCE", "ligue 1", false, "", "f1b.chp", "", "");
    catalogue_->AddCatalogueEntry(2010, 2011, "France", "Ligue 1", false, "", "f1c.chp", "", "");
    catalogue_->TranslateCatalogue();
    ASSERT_EQ(catalogue_->GetLeagueCount(), 12);
    // Ligue 1 in any spelling before Ligue 2, the stored spellings deciding last.
    EXPECT_EQ(fileAt(1), "f1b.chp"); // FRANCE
    EXPECT_EQ(fileAt(2), "f1c.chp"); // France
    EXPECT_EQ(fileAt(3), "f1.chp");  // france
    EXPECT_EQ(fileAt(4), "f2.chp");
}

// Entries name their files from the data folder, as the scan finds them;
// the windows that read other seasons open them through the entry's path.
TEST_F(Catalogue, AnEntrysPathIsItsFileInTheDataFolder) {
    ASSERT_TRUE(QDir().mkpath(home_.filePath("data")));
    // Folder 1 is the data folder: a relative file name is resolved against it, and an absolute
    // one is kept as it is.
    settings_->SetFolder(1, home_.filePath("data/"));
    catalogue_->AddCatalogueEntry(2010, 2011, "Espana", "Liga", false, "", "sub/liga.chp", "", "");
    catalogue_->AddCatalogueEntry(2011, 2012, "Espana", "Liga", false, "", "/elsewhere/l.chp", "",
                                  "");
    catalogue_->TranslateCatalogue();
    EXPECT_EQ(fileAt(1), "/elsewhere/l.chp");
    EXPECT_EQ(catalogue_->GetEntryPath(1), "/elsewhere/l.chp");
    EXPECT_EQ(catalogue_->GetEntryPath(2), home_.filePath("data/sub/liga.chp").toStdString());
    // Index 0 and one past the count answer an empty path.
    EXPECT_EQ(catalogue_->GetEntryPath(0), "");
    EXPECT_EQ(catalogue_->GetEntryPath(catalogue_->GetLeagueCount() + 1), "");
}

TEST_F(Catalogue, FlagsBothFilesOfTheSameLeagueAsDuplicates) {
    for (int index = 1; index <= catalogue_->GetLeagueCount(); ++index) {
        // Only the two France Ligue 1 files of 2004/2005 share season, country and league.
        const bool sameLeague = fileAt(index) == "l04.chp" || fileAt(index) == "l04b.chp";
        EXPECT_EQ(catalogue_->IsEntryDuplicate(index), sameLeague) << fileAt(index);
    }
    // Country spelled apart in letter case: another league.
    EXPECT_FALSE(catalogue_->IsEntryDuplicate(5));
}

TEST_F(Catalogue, FindsPreviousSeasonsAcrossARenamedLeague) {
    ASSERT_TRUE(catalogue_->SelectByFileName("l04.chp"));
    EXPECT_EQ(fileAt(catalogue_->FindPreviousSeason()), "l03.chp");
    ASSERT_TRUE(catalogue_->SelectByFileName("l03.chp"));
    EXPECT_EQ(fileAt(catalogue_->FindPreviousSeason()), "d02.chp"); // renamed since
    ASSERT_TRUE(catalogue_->SelectByFileName("e05.chp"));
    // No earlier Liga is in the catalogue, so the answer is 0.
    EXPECT_EQ(catalogue_->FindPreviousSeason(), 0);

    bool found = false;
    int count = 5;
    int indices[5] = {};
    // count goes in as the room in indices and comes back as the number of seasons found.
    EXPECT_TRUE(catalogue_->FindPreviousSeasons(2004, "France", "Ligue 1", found, count, indices));
    EXPECT_TRUE(found);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(fileAt(indices[0]), "d02.chp"); // oldest first
    EXPECT_EQ(fileAt(indices[1]), "l03.chp");

    count = 1;
    EXPECT_TRUE(catalogue_->FindPreviousSeasons(2004, "France", "Ligue 1", found, count, indices));
    // With room for one, the most recent earlier season is the one kept.
    EXPECT_EQ(fileAt(indices[0]), "l03.chp"); // the most recent one

    count = 5;
    EXPECT_FALSE(catalogue_->FindPreviousSeasons(2003, "Espagne", "Liga", found, count, nullptr));
    EXPECT_FALSE(found);
    // With nothing found the call answers false, found is false and count is 0.
    EXPECT_EQ(count, 0);
}

TEST_F(Catalogue, CountryListFileHoldsEachCountryOnceInOrder) {
    catalogue_->WriteCountryListFile();
    QString name;
    catalogue_->GetCountryListFileName(name);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith("flag"));
    // Italie and italie: one line, in the form met first in the catalogue.
    EXPECT_EQ(file.readAll(), QByteArray("Allemagne\r\nEspagne\r\nFrance\r\nitalie\r\n"));
    file.close();

    catalogue_->ClearCatalogue();
    catalogue_->WriteCountryListFile();
    catalogue_->GetCountryListFileName(name);
    EXPECT_TRUE(name.isEmpty()); // no league, no file
}

// A league of a data-type library that cannot name its authors is listed
// without them.
TEST_F(Catalogue, ALibraryWithoutTheAuthorExportsStillListsItsLeagues) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(CATALOGUE_PROBE), home_.filePath("BrezolNoAuthor.so")));
    // The catalogue reaches leagues through the global data interface, set here and cleared after
    // the block.
    TDataInterface data{std::string()};
    SetDataInterface(&data);
    {
        // Scoped so the catalogue is destroyed before the interface is cleared.
        TGestLeague catalogue(*settings_, nullptr);
        ASSERT_EQ(catalogue.DataTypes().size(), 1u);
        catalogue.Initialize(nullptr);
        catalogue.BuildLeagueCatalogue(nullptr);
        ASSERT_EQ(catalogue.GetLeagueCount(), 1);
        // Starts non-empty so the check sees that the author was cleared.
        std::string text = "unchanged";
        catalogue.GetEntryAuthorName(1, text);
        EXPECT_EQ(text, "");
        catalogue.GetEntryFileName(1, text);
        EXPECT_EQ(text, "l04.chp");
    }
    SetDataInterface(nullptr);
}

// League files of the data folder whose names are no UTF-8 are handed over
// to be named once each in a run: a rebuild hands over only those that came
// since.
TEST_F(Catalogue, LeagueFilesWhoseNamesAreNoUtf8AreHandedOverOnceEach) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(CATALOGUE_PROBE), home_.filePath("BrezolNoAuthor.so")));
    settings_->SetFolder(1, home_.path());
    const std::string folder = platform::toFileName(settings_->GetFolder(1));
    const QString shown = settings_->GetFolder(1);
    // Creates an empty file through the raw byte name, so names that are no UTF-8 reach the file
    // system as they are.
    const auto put = [&folder](const char* name) {
        std::FILE* file = std::fopen((folder + name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    };
    put("\xE9t\xE9.chp");
    put("\xC0.CHP");
    put("\xE9t\xE9.txt");
    TDataInterface data{std::string()};
    SetDataInterface(&data);
    {
        TGestLeague catalogue(*settings_, nullptr);
        catalogue.Initialize(nullptr);
        catalogue.BuildLeagueCatalogue(nullptr);
        EXPECT_EQ(catalogue.TakeUnopenableLeagueFiles(),
                  (QStringList{shown + "\\xC0.CHP", shown + "\\xE9t\\xE9.chp"}));
        catalogue.BuildLeagueCatalogue(nullptr);
        // A second build hands over nothing, since each file is handed over once.
        EXPECT_EQ(catalogue.TakeUnopenableLeagueFiles(), QStringList{});
        put("b\xE9.chp");
        catalogue.BuildLeagueCatalogue(nullptr);
        // Only the file that came since the last build is handed over.
        EXPECT_EQ(catalogue.TakeUnopenableLeagueFiles(), QStringList{shown + "b\\xE9.chp"});
    }
    SetDataInterface(nullptr);
}

} // namespace
