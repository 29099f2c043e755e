#include "ConvertTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugintest {
namespace {

const QString created = QStringLiteral("League successfully created");

class RoundTrip : public ConvertTest {
protected:
    // Exports the league into the test's folder and answers the file.
    QString ExportLeague(const QString& league) {
        const QString out = folder_.filePath(QStringLiteral("out"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        return out + u'/' + QFileInfo(league).completeBaseName() + QStringLiteral(".l98");
    }
    void ImportInto(const QString& folder, const QString& foreign) {
        QDir().mkpath(folder);
        convert_->ImportFolder(std::string(), folder.toStdString(), foreign.toStdString());
    }
    // The exported file of the small league changed after the export (team
    // 1 renamed "Alpha New") and made newer than the league.
    static void ChangeAndMakeNewer(const QString& foreign, const QString& league) {
        QByteArray bytes = testsupport::readFile(foreign);
        bytes.replace("1=Alpha", "1=Alpha New");
        QFile text(foreign);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write(bytes);
        ASSERT_TRUE(text.setFileTime(QFileInfo(league).lastModified().addSecs(60),
                                     QFileDevice::FileModificationTime));
    }
};

TEST_F(RoundTrip, BringsBackARealSeason) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString foreign = ExportLeague(league);
    const QString other = folder_.filePath(QStringLiteral("other"));
    ImportInto(other, foreign);
    ASSERT_EQ(answers_.log.size(), 3) << answers_.log.join(u'\n').toStdString();
    EXPECT_EQ(answers_.log[0], ExportedBox(foreign));
    // The league's name and season come back as the proposal of the dialog.
    EXPECT_TRUE(answers_.log[1].startsWith(QStringLiteral("dialog Espana Primera Divisi")));
    EXPECT_TRUE(answers_.log[1].contains(QStringLiteral(" 2015/2016|2015/2016|Espana|Primera")))
        << answers_.log[1].toStdString();
    EXPECT_EQ(answers_.log[2], created);

    const QStringList original = HeldFacts(data(), league);
    EXPECT_EQ(original[1], QStringLiteral("teams 20 games 10 days 38 last 38 favourite 7"));
    EXPECT_EQ(HeldFacts(data(), other + QStringLiteral("/es2015.chp")), original);
}

TEST_F(RoundTrip, KeepsTheZonesOfALowerLeague) {
    const QString league = WriteSmallLeague(QStringLiteral("lower"), false);
    const QString other = folder_.filePath(QStringLiteral("other"));
    ImportInto(other, ExportLeague(league));
    EXPECT_EQ(answers_.log.last(), created);
    const QStringList original = HeldFacts(data(), league);
    EXPECT_TRUE(original[2].startsWith(QStringLiteral("first 0 zones 0 1 1")))
        << original[2].toStdString();
    EXPECT_EQ(HeldFacts(data(), other + QStringLiteral("/lower.chp")), original);
}

TEST_F(RoundTrip, ACutFileIsRefusedForItsCalendarAndChangesNoLeague) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString foreign = ExportLeague(league);
    const QString other = folder_.filePath(QStringLiteral("out/other.l98"));
    ASSERT_TRUE(QFile::copy(foreign, other));
    {
        // The league no longer as the file has it, so that an update would show.
        plugin::TOpenedLeague opened(data());
        data().SetDataFile(league.toStdString(), opened.handle);
        data().SetTeamName(opened.handle, 1, "Renamed");
        ASSERT_TRUE(data().SaveFile(opened.handle));
    }
    // As a new league, then over the league of its name.
    for (const auto& [file, held] : {std::pair(other, QString()), std::pair(foreign, league)})
        for (const auto& [percent, boxes] : ImportEachCut(file, file, held)) {
            EXPECT_EQ(boxes.size(), 1) << percent << "\n" << boxes.join(u'\n').toStdString();
            EXPECT_TRUE(boxes.value(0).startsWith(
                ImportError(QStringLiteral("The calendar of the file %1 cannot be built:\n"
                                           "An error occurred while building the calendar: Day ")
                                .arg(file))))
                << percent << "\n"
                << boxes.value(0).toStdString();
        }
}

TEST_F(RoundTrip, UpdatesOnlyALeagueOlderThanTheFile) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString foreign = ExportLeague(league);
    const QByteArray before = testsupport::readFile(league);

    // The exported file has the league's own time: the league is not older.
    ImportInto(DataFolder(), foreign);
    EXPECT_EQ(answers_.log.last(), ImportError(NotOlder(league, foreign)));
    EXPECT_EQ(testsupport::readFile(league), before);

    // A newer file updates the league without asking for its name.
    ChangeAndMakeNewer(foreign, league);
    answers_.log.clear();
    ImportInto(DataFolder(), foreign);
    EXPECT_EQ(answers_.log, QStringList{created});
    EXPECT_EQ(HeldFacts(data(), league)[3], QStringLiteral("Alpha New"));
}

TEST_F(RoundTrip, UpdatesTheLeagueItsFileNamesWhateverWordsItsCountryHas) {
    for (const auto& [name, country] :
         {std::pair("costa", "Costa Rica"), std::pair("testland", "Testland")}) {
        SCOPED_TRACE(country);
        const QString league = WriteSmallLeague(QString::fromLatin1(name), true, true, country);
        const QStringList events = EventFacts(data(), league);
        ASSERT_TRUE(events.contains(QStringLiteral("1.1 crowd 80000")));
        const QString foreign = ExportLeague(league);

        ChangeAndMakeNewer(foreign, league);
        answers_.log.clear();
        ImportInto(DataFolder(), foreign);

        // Updated without a question: the file's change is in, and what the
        // file does not hold is kept.
        EXPECT_EQ(answers_.log, QStringList{created});
        const QStringList facts = HeldFacts(data(), league);
        EXPECT_EQ(facts.value(0),
                  QString::fromLatin1(country) + QStringLiteral("|Test League|2019/2020"));
        EXPECT_EQ(facts.value(3), QStringLiteral("Alpha New"));
        EXPECT_EQ(EventFacts(data(), league), events);
        EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files),
                  QStringList{QFileInfo(league).fileName()});
        QFile::remove(league);
    }
}

} // namespace
} // namespace plugintest
