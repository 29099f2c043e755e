#include "ConvertTestSupport.h"

#include "TestPaths.h"

#include <QDir>
#include <QFileInfo>

namespace plugintest {
namespace {

const QString exported = QStringLiteral("League successfully exported");
const QString exportError = QStringLiteral("An error occurred while exporting the league");

class Export : public ConvertTest {
protected:
    QString Target() const { return folder_.filePath(QStringLiteral("out")); }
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
    EXPECT_EQ(answers_.log, QStringList{exported});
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
    EXPECT_EQ(answers_.log, QStringList({exported, exported, exported}));
}

TEST_F(Export, ReportsWhatItCouldNotWrite) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString blocked = folder_.write(QStringLiteral("file"), "x") + QStringLiteral("/out");
    convert_->ExportFile(blocked.toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList{exportError});
}

} // namespace
} // namespace plugintest
