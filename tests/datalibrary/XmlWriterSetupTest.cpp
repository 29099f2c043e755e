/*
 * Drives the data library object directly, not through its exports. It starts the library with a
 * temporary data folder and the program folder for DTDs and stylesheets, then sets the entity
 * file. It then writes one league's XML and checks the document against those options. Stop at the
 * end leaves the shared library stopped for later tests.
 */
#include "DataLibrary.h"
#include "DataSettings.h"
#include "LeagueData.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

// The host's Start and SetWebEntityFileName are what let every league object
// write XML with the host's options and folders.
TEST(XmlWriterSetup, StartInstallsTheWriterWithTheHostsOptions) {
    testsupport::TempFolder folder;
    const std::string programFolder = testsupport::programDir().toStdString() + "/";
    TDataLibrary::StartTexts texts;
    texts.dataFolder = folder.path().toStdString() + "/";
    texts.dtdFolder = programFolder;
    texts.styleSheetFolder = programFolder;
    // Option value 1 gives the doctype only: the document gets a DOCTYPE and no stylesheet line.
    constexpr std::uint16_t DoctypeOnly = 1;
    TDataLibrary& library = TDataLibrary::instance();
    library.Start(nullptr, texts, DoctypeOnly);
    library.setWebEntityFileName(programFolder + "html.txt");

    data::TLeagueData league(nullptr);
    QString fileName = "league";
    ASSERT_TRUE(league.CreateFile("Espagne", "Liga", 2015, 2016, 2, 2, fileName));
    const QString xml = folder.filePath("league.xml");
    EXPECT_TRUE(league.WriteLeagueXML(1, 0, 0, xml));
    const QByteArray document = testsupport::readFile(xml);
    EXPECT_TRUE(document.contains("<!DOCTYPE Soccer")) << document.left(300).toStdString();
    EXPECT_FALSE(document.contains("xml-stylesheet")) << "the stylesheet option is off";
    // The entity file name set on the library reaches the shared data settings.
    EXPECT_EQ(data::DataSettings::current().entityFileName(),
              QString::fromStdString(programFolder + "html.txt"));
    library.Stop();
}

} // namespace
