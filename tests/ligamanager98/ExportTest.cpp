/*
 * Tests of exporting a league to the .l98 format. Each test writes a small league through the
 * fixture and calls ExportFile with a target folder, the data folder and the league's path. It
 * then checks the boxes logged in answers_ and the bytes written against the reference file
 * small.l98.
 */
#include "ConvertTestSupport.h"

#include "TestPaths.h"

#include <QDir>
#include <QFileInfo>

namespace plugintest {
namespace {

// The text that opens each export error box. A league that cannot be read gets this line alone,
// with no cause after it.
const QString exportError = QStringLiteral("An error occurred while exporting the league");

class Export : public ConvertTest {
protected:
    // The folder the export writes into. Only ReplacesAnOlderFileWhole makes it beforehand, so the
    // other tests rely on the export creating it.
    QString Target() const { return folder_.filePath(QStringLiteral("out")); }
    QByteArray Exported(const QString& name) const {
        return testsupport::readFile(Target() + u'/' + name + QStringLiteral(".l98"));
    }
};

TEST_F(Export, WritesTheGoldenFileWithTheLeaguesTime) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    convert_->ExportFile(Target().toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList{ExportedBox(Target() + QStringLiteral("/small.l98"))});
    EXPECT_EQ(Exported(QStringLiteral("small")), testsupport::readFile(testsupport::fixturePath(
                                                     QStringLiteral("ligamanager98/small.l98"))));
    // The exported file takes the league file's modification time, not the time it was written.
    EXPECT_EQ(QFileInfo(Target() + QStringLiteral("/small.l98")).lastModified(),
              QFileInfo(league).lastModified());
}

TEST_F(Export, ReplacesAnOlderFileWhole) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(Target()));
    QFile old(Target() + QStringLiteral("/small.l98"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file holds a [Notes] section the export never writes. Matching the golden file shows
    // it is replaced, not merged.
    old.write("[Round9]\nTA1=3\n[Notes]\nkept=1\n");
    old.close();
    convert_->ExportFile(Target().toStdString(), DataFolderText(), league.toStdString());
    EXPECT_EQ(Exported(QStringLiteral("small")), testsupport::readFile(testsupport::fixturePath(
                                                     QStringLiteral("ligamanager98/small.l98"))));
}

TEST_F(Export, WritesAnUnplayedLeagueWithoutScores) {
    const QString league = WriteSmallLeague(QStringLiteral("unplayed"), true, false);
    convert_->ExportFile(Target().toStdString(), DataFolderText(), league.toStdString());
    const QByteArray file = Exported(QStringLiteral("unplayed"));
    // Every one of the 12 GA keys and every GB key carries -1, and Actual=0 marks no matchday as
    // current.
    EXPECT_TRUE(file.contains("\nActual=0\n"));
    EXPECT_EQ(file.count("GA"), 12);
    EXPECT_EQ(file.count("GA1=-1\n") + file.count("GA2=-1\n"), 12);
    EXPECT_EQ(file.count("GB1=-1\n") + file.count("GB2=-1\n"), 12);
}

TEST_F(Export, ReportsWhatItCouldNotDo) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    // A folder that cannot be made: its parent is a file.
    const QString blocked = folder_.write(QStringLiteral("file"), "x") + QStringLiteral("/out");
    convert_->ExportFile(blocked.toStdString(), DataFolderText(), league.toStdString());
    // This league file does not exist. It yields the bare error box and no .l98 in the target.
    convert_->ExportFile(Target().toStdString(), DataFolderText(),
                         (DataFolder() + QStringLiteral("/missing.chp")).toStdString());
    // The file that could not be written is named with the cause.
    EXPECT_EQ(answers_.log, QStringList({exportError + "\nThe file " + blocked +
                                             "/small.l98 could not be written: Not a directory",
                                         exportError}));
    EXPECT_FALSE(QFileInfo::exists(Target() + QStringLiteral("/missing.l98")));
}

} // namespace
} // namespace plugintest
