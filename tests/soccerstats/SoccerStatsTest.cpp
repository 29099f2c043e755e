/*
 * Tests how one team's text file is exported from a league file. Each test writes a league, sets a
 * favourite team through data() and saves it, then calls convert_->ExportFile and checks two
 * things: the dialog and message entries logged in answers_.log, and the files written. The
 * favourite team is always saved to the league file before exporting, because ExportFile is handed
 * only the league's path. answers_.log collects entries across calls, so tests clear it between
 * exports.
 */
#include "ConvertTestSupport.h"

#include "CodePage.h"
#include "FileDialogAnswer.h"
#include "IniFile.h"
#include "TestPaths.h"

#include <QDir>
#include <QPushButton>

#include <tuple>

namespace plugintest {
namespace {

// Fixture that adds a shared league builder to ConvertTest; each test first calls WriteLeague and
// gets the path of a fresh league file in DataFolder().
class SoccerStats : public ConvertTest {
protected:
    // Two teams over two matchdays with the events of one team's file.
    QString WriteLeague() {
        // Every call writes the same two.chp, so a test that changes the league must do so after
        // writing it.
        const QString file = DataFolder() + QStringLiteral("/two.chp");
        TLeagueFileWriter& w = *writer_;
        EXPECT_TRUE(w.Create("Testland", "Duel", 2019, 2020, 2, 2, file));
        w.SetTeamName(1, "Alpha");
        // The slash makes this name unusable as a file name; the first test expects it to be
        // exported as Bravo_B.txt.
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
        // The writer's error text is printed, so a broken league file can be told apart from a
        // failing export.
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
    // With no favourite team, the dialog opens with an empty path and team name, and the export
    // ends with a Cancel export entry.
    EXPECT_EQ(answers_.log,
              QStringList({QStringLiteral("dialog |"), QStringLiteral("Cancel export")}));
    EXPECT_TRUE(QDir(out).isEmpty());

    // The handle opens the shared data() store on the league file, and the favourite team is saved
    // there so the next ExportFile finds it.
    plugin::TOpenedLeague open(data());
    data().SetDataFile(league.toStdString(), open.handle);
    data().SetLovedTeam(open.handle, 1);
    ASSERT_TRUE(data().SaveFile(open.handle));
    answers_.log.clear();
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log,
              QStringList({QStringLiteral("dialog ") + out + QStringLiteral("/Alpha.txt|Alpha"),
                           ExportedBox(out + QStringLiteral("/Alpha.txt"))}));
    EXPECT_EQ(
        testsupport::readFile(out + QStringLiteral("/Alpha.txt")),
        testsupport::readFile(testsupport::fixturePath(QStringLiteral("soccerstats/Alpha.txt"))));
    // After a successful export, the output folder with a trailing slash is stored under
    // Folder/Data of the ini file in the test's config folder; the second test relies on this to
    // reuse a chosen folder.
    EXPECT_EQ(platform::IniFile(folder_.filePath(QStringLiteral("config/Brezolant/brezolss.ini")))
                  .readFileName(QStringLiteral("Folder"), QStringLiteral("Data")),
              out + u'/');

    // A team name is no folder: Bravo/B is written as Bravo_B.
    data().SetLovedTeam(open.handle, 2);
    ASSERT_TRUE(data().SaveFile(open.handle));
    answers_.log.clear();
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    // Only the file's existence is checked here; the golden comparison above covers the content.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Bravo_B.txt")));
}

// A folder chosen with the dialog's "..." button whose name the ANSI code
// page cannot hold, as a Greek user's, is remembered whole: the next export
// writes into it again. A file that cannot be written ends the export with
// its name and the cause.
TEST_F(SoccerStats, TheChosenFolderIsRememberedWholeAndAFailedWriteSaysWhy) {
    const QString league = WriteLeague();
    {
        // The scope closes the handle before exporting, once the favourite team has been saved.
        plugin::TOpenedLeague open(data());
        data().SetDataFile(league.toStdString(), open.handle);
        data().SetLovedTeam(open.handle, 1);
        ASSERT_TRUE(data().SaveFile(open.handle));
    }
    // The Greek name has no form in the ANSI code page, so the test shows whether the remembered
    // path keeps its full Unicode text.
    const QString chosen = folder_.filePath(QString::fromUtf8("Έγγραφα"));
    const QString file = chosen + QStringLiteral("/Alpha.txt");
    ASSERT_TRUE(QDir().mkpath(chosen));
    // This runs while the export dialog is open; the FileDialogAnswer lives only during the click,
    // so the folder dialog opened by ButtonChangeFolder receives chosen.
    answers_.beforeExport = [&chosen](QWidget* dialog) {
        const FileDialogAnswer answer(chosen);
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonChangeFolder"))->click();
    };
    // The folder passed in is the data folder, so the file can only land in chosen through the
    // button click.
    convert_->ExportFile(DataFolderText(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList({"dialog " + file + "|Alpha", ExportedBox(file)}));
    ASSERT_TRUE(QFile::remove(file));

    // Without the hook, the dialog has to start in the remembered folder for the same path to
    // appear again.
    answers_.beforeExport = {};
    answers_.log.clear();
    convert_->ExportFile(DataFolderText(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList({"dialog " + file + "|Alpha", ExportedBox(file)}));
    EXPECT_TRUE(QFile::exists(file));

    // A folder stands under the file's name.
    ASSERT_TRUE(QFile::remove(file));
    // mkpath puts a directory at the file's own path, so writing the file fails and the system's
    // reason follows the file name in the message.
    ASSERT_TRUE(QDir().mkpath(file));
    answers_.log.clear();
    convert_->ExportFile(DataFolderText(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList({"dialog " + file + "|Alpha",
                                         "An error occurred while exporting the league\nThe file " +
                                             file + " could not be written: Is a directory"}));
}

// The goals of one side of a team file's Goals line: the team's own
// ("9(12)", "og(60)") and the opponent's ("opp(45,pen)").
std::pair<int, int> goalsOf(const QString& line) {
    // Starts at 0-0; for example, "Goals=9(12);opp(45,pen);og(60)" gives (2,1), with the own goal
    // counted for the line's team. A line without '=' is read from its start, because indexOf
    // returns -1.
    std::pair<int, int> goals;
    for (const QString& entry : line.mid(line.indexOf(u'=') + 1).split(u';', Qt::SkipEmptyParts))
        ++(entry.startsWith(QStringLiteral("opp(")) ? goals.second : goals.first);
    return goals;
}

TEST_F(SoccerStats, OwnGoalsCountForTheSideTheyScoreFor) {
    const QString league = WriteLeague();
    {
        // Matchday 1 ends 3-2: an own goal of Bravo's player in minute 60 and
        // one of Alpha's player 5 in minute 88, both after their side's goals.
        plugin::TOpenedLeague open(data());
        data().SetDataFile(league.toStdString(), open.handle);
        // The score is set to 3-2 so it matches the five goals once the two own goals are added in
        // slot 21, which WriteLeague leaves unused.
        data().SetFixtures(open.handle, 1, 1, 3, 2);
        for (const auto& [side, player, minute] : {std::tuple(2, 3, 60), std::tuple(1, 5, 88)}) {
            data().SetScorerName(open.handle, 1, 1, std::int16_t(side), 21, std::int16_t(player));
            data().SetScorerMinute(open.handle, 1, 1, std::int16_t(side), 21, std::int16_t(minute));
            data().SetScorerType(open.handle, 1, 1, std::int16_t(side), 21, 2);
        }
        ASSERT_TRUE(data().SaveFile(open.handle));
    }
    const QString out = folder_.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // The expected lines list every goal of the match in minute order; each own goal appears as og
    // in the file of the side it counts for and as opp in the other side's file.
    const struct {
        int team;
        QString file, goals;
    } cases[] = {
        {1, QStringLiteral("Alpha.txt"),
         QStringLiteral("Goals=9(12);opp(45,pen);og(60);9(80);opp(88)")},
        {2, QStringLiteral("Bravo_B.txt"),
         QStringLiteral("Goals=opp(12);3(45,pen);opp(60);opp(80);og(88)")},
    };
    for (const auto& c : cases) {
        // Each case reopens the league and saves its own favourite team, because the export reads
        // the saved file.
        plugin::TOpenedLeague open(data());
        data().SetDataFile(league.toStdString(), open.handle);
        data().SetLovedTeam(open.handle, std::uint8_t(c.team));
        ASSERT_TRUE(data().SaveFile(open.handle));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        // The file is read as Latin-1 and split at CRLF, and the Goals line must match in full.
        const QStringList lines = QString::fromLatin1(testsupport::readFile(out + u'/' + c.file))
                                      .split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.contains(c.goals)) << lines.join(u'|').toStdString();
    }
}

TEST_F(SoccerStats, EveryTeamsGoalsOfARealSeasonAddUpToItsScores) {
    const QString league = WriteFullSeason(QStringLiteral("primera2025"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    plugin::TOpenedLeague open(data());
    data().SetDataFile(league.toStdString(), open.handle);
    const plugin::LeagueHandle l = open.handle;
    int goals = 0, ownGoals = 0;
    QStringList wrong;
    for (int team = 1; team <= data().GetNumberTeams(l); ++team) {
        data().SetLovedTeam(l, std::uint8_t(team));
        ASSERT_TRUE(data().SaveFile(l));
        const QString name = platform::fromAnsi(data().GetTeamName(l, std::uint8_t(team)));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        // Exactly one file is expected, whatever name the exporter gives it; it is deleted after
        // reading, so the next team's export is counted on its own.
        const QStringList written = QDir(out).entryList(QDir::Files);
        ASSERT_EQ(written.size(), 1) << name.toStdString();
        const QString text = QString::fromLatin1(testsupport::readFile(out + u'/' + written[0]));
        QFile::remove(out + u'/' + written[0]);
        // One block per game of the team with a score, in matchday order.
        QStringList blocks = text.split(QStringLiteral("\r\n\r\n")).mid(1);
        for (int day = 1; day <= data().GetLastDay(l); ++day)
            for (int game = 1; game <= data().GetNumberGames(l); ++game) {
                std::uint8_t home = 0, away = 0;
                data().GetCalendarMatch(l, std::int16_t(day), std::int16_t(game), home, away);
                std::int8_t homeGoals = -1, awayGoals = -1;
                data().GetFixtures(l, std::int16_t(day), std::int16_t(game), homeGoals, awayGoals);
                // Games of other teams are skipped, and so are games where either score is
                // negative; neither has a block.
                if ((home != team && away != team) || homeGoals < 0 || awayGoals < 0)
                    continue;
                // A missing block gives empty text, so the game is reported as wrong instead of
                // the test failing on an empty list.
                const QString block = blocks.isEmpty() ? QString() : blocks.takeFirst();
                QString goalsLine;
                // If a block had several Goals lines, the last one is used.
                for (const QString& line : block.split(QStringLiteral("\r\n")))
                    if (line.startsWith(QStringLiteral("Goals=")))
                        goalsLine = line;
                const auto [scored, conceded] = goalsOf(goalsLine);
                const bool atHome = home == team;
                // At home, scored must equal homeGoals; for example, Alpha's line in the own-goal
                // test has five entries, two of them opp, which matches 3-2.
                if (scored != (atHome ? homeGoals : awayGoals) ||
                    conceded != (atHome ? awayGoals : homeGoals))
                    wrong << QStringLiteral("%1 %2.%3").arg(name).arg(day).arg(game);
                // Only each team's own goals are summed, so across all teams every goal, own goals
                // included, is counted once.
                goals += scored;
                ownGoals += int(goalsLine.count(QStringLiteral("og(")));
            }
        // Leftover blocks mean the file holds more games than the calendar gives this team a score
        // for.
        EXPECT_TRUE(blocks.isEmpty()) << name.toStdString();
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
    // The totals are checked against the counts FullSeasonTextCounts gives for the season written
    // above.
    const SeasonTextCounts text = FullSeasonTextCounts();
    EXPECT_EQ(goals, text.goals);
    EXPECT_EQ(ownGoals, text.ownGoals);
}

} // namespace
} // namespace plugintest
