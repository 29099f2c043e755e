#include "ConvertTestSupport.h"

#include "TestPaths.h"

#include <QDir>
#include <QFileInfo>

namespace plugintest {
namespace {

const QString exportError = QStringLiteral("An error occurred while exporting the league");

class Export : public ConvertTest {
protected:
    QString Target() const { return folder_.filePath(QStringLiteral("out")); }
    // The box of an export whose league file is `name`.
    QString Exported(const char* name) const {
        return ExportedBox(Target() + u'/' + QString::fromLatin1(name));
    }
    QStringList Lines(const QString& name) const {
        const QByteArray bytes = testsupport::readFile(Target() + u'/' + name);
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
};

TEST_F(Export, WritesTheLeagueAndOneTeamFilePerTeam) {
    const QString league = WriteSmallLeague(QStringLiteral("premiership"));
    convert_->ExportFile(Target().toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList{Exported("premie.lge")});
    EXPECT_EQ(
        QDir(Target()).entryList(QDir::Files),
        QStringList({"premie.lge", "premie1.tea", "premie2.tea", "premie3.tea", "premie4.tea"}));
    const QStringList lines = Lines(QStringLiteral("premie.lge"));
    // 3 opening lines, 4 team files, 6 points, zone 1, games, matchdays, last.
    const QStringList head = {
        "2.05", "\"Testland Test League 2019/2020\"", "4", "\"premie1.tea\"", "\"premie2.tea\"",
        "\"premie3.tea\"", "\"premie4.tea\"", "3", "1", "0", "3", "1", "0", "2", "2", "6", "2",
        // Matchday 1: its date, game 1 played 2-1 before 80000 with goals of
        // player 4 (12'), player 3 of the away side (40') and a penalty of
        // player 1 in the 90th minute.
        "\"10 Aug 19\"", "1", "0", "1", "2", "2", "1", "\"\"", "80000", "1", "1", "1", "0", "0",
        "0", "0", "0", "0", "0", "4", "12", "3", "40", "1", "90",
        // Game 2 played 0-0, no event.
        "1", "0", "3", "4", "0", "0", "\"\"", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
        // Matchday 2: game 2 has no score, so it is scheduled.
        "\"17 Aug 19\"", "1", "0", "1", "3", "1", "3", "\"\"", "0", "0", "0", "0", "0", "0", "0",
        "0", "0", "0", "0", "0", "1", "2", "4",
        // Matchday 3: after the last played one.
        "\"24 Aug 19\"", "0", "1", "1", "4", "0", "1", "2", "3"};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines.size(), head.size() + 3 * 9);

    const QStringList team = Lines(QStringLiteral("premie1.tea"));
    ASSERT_EQ(team.size(), 5 + 35 * 5);
    EXPECT_EQ(team.mid(0, 15),
              QStringList({"\"Alpha\"", "\"T01\"", "\"Alpha Park\"", "0", "\"\"", "\"Keeper One\"",
                           "\"\"", "\"GOALIE\"", "\"NAT\"", "\"\"", "\"Back Two\"", "\"\"",
                           "\"DEFENDER\"", "\"NAT\"", "\"\""}));
    // Slot 3 is empty, slot 4 a forward.
    EXPECT_EQ(team.mid(15, 10),
              QStringList({"\"\"", "\"\"", "\"\"", "\"NAT\"", "\"\"", "\"Striker Four\"", "\"\"",
                           "\"FORWARD\"", "\"NAT\"", "\"\""}));
    EXPECT_EQ(QFileInfo(Target() + QStringLiteral("/premie.lge")).lastModified(),
              QFileInfo(league).lastModified());
}

TEST_F(Export, NamesItsFilesOfWhatTheFormatsTextHolds) {
    // The league file's name (as the data library folds it), and the base of
    // the files that its export writes and lists.
    const struct {
        QString league;
        QString base;
    } cases[] = {
        {QStringLiteral("łódź liga"), QStringLiteral("lódz l")},
        {QStringLiteral("ελλάδα"), QStringLiteral("elláda")},
        {QStringLiteral("⚽"), QStringLiteral("league")},
        {QStringLiteral("⚽ 2"), QStringLiteral("2")},
        // The "?" an earlier version wrote for a league name in Greek.
        {QStringLiteral("gr??2026"), QStringLiteral("gr2026")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.league.toStdString());
        QDir(Target()).removeRecursively();
        const QString league = WriteSmallLeague(c.league);
        convert_->ExportFile(Target().toStdString(), DataFolderText(), league.toStdString());
        EXPECT_EQ(QDir(Target()).entryList(QDir::Files),
                  QStringList({c.base + QStringLiteral(".lge"), c.base + QStringLiteral("1.tea"),
                               c.base + QStringLiteral("2.tea"), c.base + QStringLiteral("3.tea"),
                               c.base + QStringLiteral("4.tea")}));
        const QByteArray listed = testsupport::readFile(Target() + u'/' + c.base + ".lge");
        EXPECT_TRUE(listed.contains("\r\n\"" + c.base.toLatin1() + "1.tea\"\r\n"))
            << listed.left(80).toStdString();
    }
}

TEST_F(Export, KeepsTheFilesOfAnotherLeagueWithTheSameBase) {
    const QString first = WriteSmallLeague(QStringLiteral("premiership"));
    convert_->ExportFile(Target().toStdString(), DataFolderText(), first.toStdString());
    const QByteArray kept = testsupport::readFile(Target() + QStringLiteral("/premie.lge"));
    const QString other = WriteRealSeason(QStringLiteral("premier2015"));
    convert_->ExportFile(Target().toStdString(), DataFolderText(), other.toStdString());
    EXPECT_EQ(testsupport::readFile(Target() + QStringLiteral("/premie.lge")), kept);
    const QStringList lines = Lines(QStringLiteral("premi1.lge"));
    EXPECT_EQ(lines.value(3), QStringLiteral("\"premi11.tea\""));
    EXPECT_EQ(Lines(QStringLiteral("premi19.tea")).value(1), QStringLiteral("\"T09\""));
    EXPECT_EQ(Lines(QStringLiteral("premi110.tea")).value(1), QStringLiteral("\"T10\""));
    // The same league again replaces its own files.
    convert_->ExportFile(Target().toStdString(), DataFolderText(), first.toStdString());
    EXPECT_FALSE(QFileInfo::exists(Target() + QStringLiteral("/premi2.lge")));
    EXPECT_EQ(answers_.log, QStringList({Exported("premie.lge"), Exported("premi1.lge"),
                                         Exported("premie.lge")}));
}

TEST_F(Export, NeverReplacesTheFilesOfAnotherLeagueOfTheSameTitle) {
    // Two league files of one country, league and season, whose names give
    // one base.
    const QString first = WriteSmallLeague(QStringLiteral("premiership"));
    const QString second = WriteSmallLeague(QStringLiteral("premier_copy"));
    {
        plugin::TOpenedLeague league(data());
        data().SetDataFile(second.toStdString(), league.handle);
        data().SetTeamName(league.handle, 1, "Second Alpha");
        ASSERT_TRUE(data().SaveFile(league.handle));
    }
    // A League Manager league of that name that no export wrote is kept too.
    const QString foreign = QStringLiteral("2.05\r\n\"Testland Test League 2019/2020\"\r\n");
    ASSERT_TRUE(QDir().mkpath(Target()));
    folder_.write(QStringLiteral("out/premi1.lge"), foreign.toLatin1());

    convert_->ExportFile(Target().toStdString(), DataFolderText(), first.toStdString());
    convert_->ExportFile(Target().toStdString(), DataFolderText(), second.toStdString());
    EXPECT_EQ(Lines(QStringLiteral("premie1.tea")).value(0), QStringLiteral("\"Alpha\""));
    EXPECT_EQ(Lines(QStringLiteral("premi2.lge")).value(3), QStringLiteral("\"premi21.tea\""));
    EXPECT_EQ(Lines(QStringLiteral("premi21.tea")).value(0), QStringLiteral("\"Second Alpha\""));
    EXPECT_EQ(testsupport::readFile(Target() + QStringLiteral("/premi1.lge")), foreign.toLatin1());

    // Each league again replaces its own files only.
    convert_->ExportFile(Target().toStdString(), DataFolderText(), second.toStdString());
    convert_->ExportFile(Target().toStdString(), DataFolderText(), first.toStdString());
    EXPECT_EQ(QDir(Target()).entryList({QStringLiteral("*.lge")}),
              QStringList({"premi1.lge", "premi2.lge", "premie.lge"}));
    EXPECT_EQ(answers_.log, QStringList({Exported("premie.lge"), Exported("premi2.lge"),
                                         Exported("premi2.lge"), Exported("premie.lge")}));
}

TEST_F(Export, OwnGoalsCountForTheSideTheyScoreFor) {
    const QString league = WriteSmallLeague(QStringLiteral("premiership"));
    {
        // Game 2 of matchday 1, 3 against 4, won 1-0 by an own goal of a
        // player of team 4: it stands in the away list after its goals.
        plugin::TOpenedLeague open(data());
        data().SetDataFile(league.toStdString(), open.handle);
        data().SetFixtures(open.handle, 1, 2, 1, 0);
        data().SetScorerName(open.handle, 1, 2, 2, 21, 2);
        data().SetScorerMinute(open.handle, 1, 2, 2, 21, 55);
        data().SetScorerType(open.handle, 1, 2, 2, 21, 2);
        ASSERT_TRUE(data().SaveFile(open.handle));
    }
    convert_->ExportFile(Target().toStdString(), DataFolderText(), league.toStdString());
    const QStringList lines = Lines(QStringLiteral("premie.lge"));
    // After matchday 1's date and its first game (two flags, teams, score,
    // date, crowd, ten counts, four scorers of two lines).
    const QStringList game = {"1", "0", "3", "4", "1", "0", "\"\"", "0", "0", "0",
                              "0", "0", "1", "0", "0", "0", "0",    "0", "55"};
    EXPECT_EQ(lines.mid(17 + 1 + 18 + 6, game.size()), game);
}

TEST_F(Export, TheGoalsOfEveryGameOfARealSeasonAddUpToItsScore) {
    const QString league = WriteFullSeason(QStringLiteral("primera2025"));
    convert_->ExportFile(Target().toStdString(), DataFolderText(), league.toStdString());
    ASSERT_EQ(answers_.log, QStringList{Exported("primer.lge")});
    const QStringList lines = Lines(QStringLiteral("primer.lge"));
    const int teams = lines.value(2).toInt();
    const int games = lines.value(3 + teams + 7).toInt();
    const int days = lines.value(3 + teams + 8).toInt();
    qsizetype at = 3 + teams + 10;
    int played = 0, goals = 0, ownGoals = 0;
    QStringList wrong;
    for (int day = 1; day <= days; ++day) {
        ++at; // the matchday's date
        for (int game = 1; game <= games; ++game) {
            const bool isPlayed = lines.value(at) == QStringLiteral("1");
            const bool scheduled = lines.value(at + 1) == QStringLiteral("1");
            at += 2 + (isPlayed || scheduled ? 2 : 0);
            if (!isPlayed)
                continue;
            ++played;
            const int home = lines.value(at).toInt(), away = lines.value(at + 1).toInt();
            at += 4; // the score, the date, the crowd
            int counts[10];
            for (int& count : counts)
                count = lines.value(at++).toInt();
            // Ordinary, penalty, own goals: home then away; then the cards.
            if (counts[0] + counts[2] + counts[4] != home ||
                counts[1] + counts[3] + counts[5] != away)
                wrong << QStringLiteral("%1.%2").arg(day).arg(game);
            goals += home + away;
            ownGoals += counts[4] + counts[5];
            at += 2 * (counts[0] + counts[1] + counts[2] + counts[3]) + counts[4] + counts[5] +
                  counts[6] + counts[7] + counts[8] + counts[9];
        }
    }
    EXPECT_EQ(at, lines.size());
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
    const SeasonTextCounts text = FullSeasonTextCounts();
    EXPECT_EQ(played, text.games);
    EXPECT_EQ(goals, text.goals);
    EXPECT_EQ(ownGoals, text.ownGoals);
}

TEST_F(Export, ReportsWhatItCouldNotWrite) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString blocked = folder_.write(QStringLiteral("file"), "x") + QStringLiteral("/out");
    convert_->ExportFile(blocked.toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList{exportError + "\nThe file " + blocked +
                                        "/small.lge could not be written: Not a directory"});
}

} // namespace
} // namespace plugintest
