/*
 * Tests TLeagueConvert's static name helpers and its export of a small league. ExportFile writes
 * the file into the given folder and answers through the logged dialogs. It also stores that
 * folder in the settings file under the fixture's folder.
 */
#include "ConvertTestSupport.h"

#include "LeagueConvert.h"

#include "IniFile.h"
#include "TestPaths.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace plugintest {
namespace {

using teamstats::TLeagueConvert;

class TeamStats : public ConvertTest {
protected:
    QString Settings() const {
        return folder_.filePath(QStringLiteral("config/Brezolant/brezolts.ini"));
    }
};

// A hyphen becomes a space and the spaces around it stay, so "Saint - Etienne" gives two spaces.
// The file name takes up to three characters of the country, up to three of the league and the
// year's last two digits, with other characters as underscores. So "France", "Ligue 1" and 2003
// give "fralig03", and "../x" with "/" gives four underscores and "00".
TEST(TeamStatsNames, CleanTeamNamesAndMakeFileNames) {
    EXPECT_EQ(TLeagueConvert::CleanTeamName(QStringLiteral("Paris Saint-Germain")),
              QStringLiteral("Paris Saint Germain"));
    EXPECT_EQ(TLeagueConvert::CleanTeamName(QStringLiteral("Saint - Etienne")),
              QStringLiteral("Saint  Etienne"));
    EXPECT_EQ(
        TLeagueConvert::MakeFileName(QStringLiteral("France"), QStringLiteral("Ligue 1"), 2003),
        QStringLiteral("fralig03.txt"));
    EXPECT_EQ(
        TLeagueConvert::MakeFileName(QStringLiteral("Côte d'Ivoire"), QStringLiteral("D1"), 2009),
        QStringLiteral("c_td109.txt"));
    // No folder part can come from the league's texts.
    EXPECT_EQ(TLeagueConvert::MakeFileName(QStringLiteral("../x"), QStringLiteral("/"), 2000),
              QStringLiteral("____00.txt"));
}

TEST_F(TeamStats, WritesTheGoldenFileIntoTheRememberedFolder) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    // The log holds the dialog naming the file and then the exported message box, in that order.
    EXPECT_EQ(answers_.log,
              QStringList({QStringLiteral("dialog ") + out + QStringLiteral("/testes19.txt"),
                           ExportedBox(out + QStringLiteral("/testes19.txt"))}));
    EXPECT_EQ(
        testsupport::readFile(out + QStringLiteral("/testes19.txt")),
        testsupport::readFile(testsupport::fixturePath(QStringLiteral("teamstats/small.txt"))));
    // The Data key of the Folder section keeps the output folder with a trailing slash.
    EXPECT_EQ(platform::IniFile(Settings())
                  .readFileName(QStringLiteral("Folder"), QStringLiteral("Data")),
              out + u'/');
}

} // namespace
} // namespace plugintest
