// Seasons of several shapes the plug-in exported, read back each with bits
// of its file flipped: the games and results the box that ends the import
// names as left out are those the league read from the undamaged file holds
// and the imported one lacks; it holds nothing that league lacks and
// nothing a league cannot hold.
#include "FlippedImports.h"

#include "ProgramFolder.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace plugintest {
namespace {

class FootistikDamagedSeason : public FlippedImportTest {
protected:
    void SetUp() override {
        FlippedImportTest::SetUp();
        // The real season's country is not in the table the plug-in ships:
        // the test's own program folder holds a table that adds it.
        const QString program = folder_.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(program));
        QByteArray table =
            testsupport::readFile(testsupport::programDir() + QStringLiteral("/footistik.ini"));
        ASSERT_TRUE(table.contains("[League]"));
        table.replace("[League]", "10=Espana\n[League]");
        folder_.write(QStringLiteral("program/footistik.ini"), table);
        platform::setProgramFolder(program);
    }

    // A Footistik file keeps the played matchdays only, each game in its
    // teams' order: the league compared is the export read back whole.
    QString Compared(const QString& league) override {
        const QString base = QFileInfo(league).completeBaseName();
        answers_.log.clear();
        convert_->ExportFile(folder_.filePath(QStringLiteral("compared/") + base).toStdString(),
                             DataFolderText(), league.toStdString());
        static const QRegularExpression written(QStringLiteral("\nFile: (.*)\nFolder: (.*)$"));
        const QRegularExpressionMatch match = written.match(answers_.log.value(0));
        EXPECT_TRUE(match.hasMatch()) << answers_.log.join(u'\n').toStdString();
        const QStringList before = QDir(DataFolder()).entryList(QDir::Files);
        answers_.log.clear();
        convert_->ImportFolder(std::string(), DataFolderText(),
                               (match.captured(2) + u'/' + match.captured(1)).toStdString());
        EXPECT_EQ(answers_.log, QStringList{QStringLiteral("League successfully created")});
        QStringList made = QDir(DataFolder()).entryList(QDir::Files);
        for (const QString& file : before)
            made.removeAll(file);
        EXPECT_EQ(made.size(), 1) << made.join(u' ').toStdString();
        const QString compared = DataFolder() + QStringLiteral("/compared-") + base + ".chp";
        EXPECT_TRUE(QFile::rename(DataFolder() + u'/' + made.value(0), compared));
        return compared;
    }
};

TEST_F(FootistikDamagedSeason, EachBitFlipNamesWhatTheLeagueLacksOrWhereItWentUnread) {
    ImportEachShapeFlipped(QStringLiteral(".ftk"), 30);
}

TEST_F(FootistikDamagedSeason, DISABLED_MeasureOverManyFlips) {
    ImportEachShapeFlipped(QStringLiteral(".ftk"), 200, "Footistik v2.0");
}

} // namespace
} // namespace plugintest
