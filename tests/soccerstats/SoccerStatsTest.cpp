#include "ConvertTestSupport.h"

#include "IniFile.h"
#include "TestPaths.h"

#include <QDir>

namespace plugintest {
namespace {

class SoccerStats : public ConvertTest {
protected:
    // Two teams over two matchdays with the events of one team's file.
    QString WriteLeague() {
        const QString file = DataFolder() + QStringLiteral("/two.chp");
        TLeagueFileWriter& w = *writer_;
        EXPECT_TRUE(w.Create("Testland", "Duel", 2019, 2020, 2, 2, file));
        w.SetTeamName(1, "Alpha");
        w.SetTeamName(2, "Bravo/B");
        // Players 1 to 9: a goalkeeper, then forwards, defenders, midfielders.
        for (int slot = 1; slot <= 9; ++slot)
            w.SetPlayerName(1, slot, "Player " + std::to_string(slot),
                            slot == 1 ? 1 : (slot % 3) + 2);
        w.SetPlayerName(2, 3, "Other", 3);
        w.SetCalendarMatch(1, 1, 1, 2);
        w.SetMatchDay(1, 1, 15, 8, 2019);
        w.SetFixtures(1, 1, 2, 1);
        w.SetCrowds(1, 1, 80000);
        w.SetFullPlayer(1, 1, 1, 1, 9);
        w.SetFullPlayer(1, 1, 1, 2, 5);
        w.SetFullPlayer(1, 1, 1, 3, 7);
        w.SetSubstitute(1, 1, 1, 1, 8, 9, 70);
        w.SetScorer(1, 1, 1, 1, 9, 12, 255);
        w.SetScorer(1, 1, 1, 2, 9, 80, 255);
        w.SetScorer(1, 1, 2, 1, 3, 45, 1);
        w.SetCard(1, 1, 1, 1, 5, 30, 1);
        w.SetCard(1, 1, 1, 2, 5, 75, 1);
        w.SetCard(1, 1, 2, 1, 3, 20, 1);
        w.SetCalendarMatch(2, 1, 2, 1);
        w.SetMatchDay(2, 1, 22, 8, 2019);
        w.SetFixtures(2, 1, 0, 1);
        w.SetScorer(2, 1, 1, 1, 3, 23, 2);
        EXPECT_TRUE(w.Save()) << w.ErrorText().toStdString();
        return file;
    }
};

TEST_F(SoccerStats, WritesTheGoldenTeamFileOfTheChosenTeam) {
    const QString league = WriteLeague();
    const QString out = folder_.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // No favourite team: none is proposed, and nothing is written.
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log,
              QStringList({QStringLiteral("dialog |"), QStringLiteral("Cancel export")}));
    EXPECT_TRUE(QDir(out).isEmpty());

    plugin::TOpenedLeague open(data());
    data().SetDataFile(league.toStdString(), open.handle);
    data().SetLovedTeam(open.handle, 1);
    ASSERT_TRUE(data().SaveFile(open.handle));
    answers_.log.clear();
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log,
              QStringList({QStringLiteral("dialog ") + out + QStringLiteral("/Alpha.txt|Alpha"),
                           QStringLiteral("League successfully exported")}));
    EXPECT_EQ(
        testsupport::readFile(out + QStringLiteral("/Alpha.txt")),
        testsupport::readFile(testsupport::fixturePath(QStringLiteral("soccerstats/Alpha.txt"))));
    EXPECT_EQ(platform::IniFile(folder_.filePath(QStringLiteral("config/Brezolant/brezolss.ini")))
                  .readString(QStringLiteral("Folder"), QStringLiteral("Data")),
              out + u'/');

    // A team name is no folder: Bravo/B is written as Bravo_B.
    data().SetLovedTeam(open.handle, 2);
    ASSERT_TRUE(data().SaveFile(open.handle));
    answers_.log.clear();
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Bravo_B.txt")));
}

} // namespace
} // namespace plugintest
