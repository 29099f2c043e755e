#include "ConvertTestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace plugintest {
namespace {

const QString created = QStringLiteral("League successfully created");
const QString buildError = QStringLiteral("An error occurred while building the league");

class RoundTrip : public ConvertTest {
protected:
    QString ExportAndImport(const QString& league, const QString& lgeName) {
        const QString out = folder_.filePath(QStringLiteral("out"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        const QString other = folder_.filePath(QStringLiteral("other"));
        QDir().mkpath(other);
        convert_->ImportFolder(std::string(), other.toStdString(),
                               (out + u'/' + lgeName).toStdString());
        return other;
    }
};

TEST_F(RoundTrip, BringsBackARealSeason) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString other = ExportAndImport(league, QStringLiteral("es2015.lge"));
    EXPECT_EQ(answers_.log.last(), created);
    QStringList original = HeldFacts(data(), league);
    QStringList imported = HeldFacts(data(), other + QStringLiteral("/es2015.chp"));
    // The format holds zone 1 only, and no favourite team.
    original[1].replace(QStringLiteral("favourite 7"), QStringLiteral("favourite 0"));
    original[2] = original[2].section(u' ', 0, 3) + u' ' + original[2].section(u' ', 6);
    imported[2] = imported[2].section(u' ', 0, 3) + u' ' + imported[2].section(u' ', 6);
    EXPECT_EQ(imported, original);
}

TEST_F(RoundTrip, BringsBackPlayersCrowdsAndScorers) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString other = ExportAndImport(league, QStringLiteral("small.lge"));
    EXPECT_EQ(answers_.log.last(), created);
    QStringList original = EventFacts(data(), league);
    // The added minutes of the penalty in 90+3 are not in the format.
    original.replaceInStrings(QStringLiteral("at 90+3 kind 1"), QStringLiteral("at 90+0 kind 1"));
    EXPECT_EQ(EventFacts(data(), other + QStringLiteral("/small.chp")), original);
    EXPECT_TRUE(original.contains(QStringLiteral("1.1 crowd 80000")));

    // The same file again: the league is as new as the file.
    answers_.log.clear();
    convert_->ImportFolder(std::string(), other.toStdString(),
                           folder_.filePath(QStringLiteral("out/small.lge")).toStdString());
    EXPECT_EQ(answers_.log.last(), buildError);
}

} // namespace
} // namespace plugintest
