#include "ProgramTestSupport.h"
#include "QtPrinters.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include "MessageForm.h"
#include "ProgramFolder.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramEntry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QString blazonLibrary = QStringLiteral("BrezolBlazon.so");
const QString flagLibrary = QStringLiteral("BrezolFlag.so");
constexpr const char* logVariable = "BREZOL_STANDIN_LOG";

// A program folder of links to the built program in which the blazon and
// flag libraries are the stand-ins.
bool LinkProgramWithStandIns(const QString& folder) {
    const QDir program(testsupport::programDir());
    for (const QString& name : program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name.compare(blazonLibrary, Qt::CaseInsensitive) == 0 ||
            name.compare(flagLibrary, Qt::CaseInsensitive) == 0)
            continue;
        if (!QFile::link(program.filePath(name), folder + QLatin1Char('/') + name))
            return false;
    }
    const QDir standIns(QStringLiteral(PROGRAM_STANDIN_DIR));
    return QFile::link(standIns.filePath(QStringLiteral("blazonstandin.so")),
                       folder + QLatin1Char('/') + blazonLibrary) &&
           QFile::link(standIns.filePath(QStringLiteral("flagstandin.so")),
                       folder + QLatin1Char('/') + flagLibrary);
}

// The events one stand-in logged, in order.
QStringList EventsOf(const QStringList& log, const QString& library) {
    QStringList events;
    const QString prefix = library + QLatin1Char(' ');
    for (const QString& line : log) {
        if (line.startsWith(prefix))
            events << line.mid(prefix.size());
    }
    return events;
}

// What a library logged from its start on, and how often it was started and
// stopped in all. The scans of the program folder load and unload every
// library before the binding does, so an unloading before the start is theirs.
void ExpectStoppedThenUnloaded(const QStringList& log, const QString& library) {
    SCOPED_TRACE(library.toStdString());
    const QStringList events = EventsOf(log, library);
    EXPECT_EQ(events.count(QStringLiteral("Start")), 1);
    EXPECT_EQ(events.count(QStringLiteral("Stop")), 1);
    const qsizetype start = events.indexOf(QStringLiteral("Start"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(events.mid(start), (QStringList{QStringLiteral("Start"), QStringLiteral("Stop"),
                                              QStringLiteral("unloaded")}));
}

} // namespace

TEST(ShutdownOrder, StopsTheBlazonAndFlagLibrariesBeforeUnloadingThem) {
    testsupport::ensureGuiApplication();
    ProgramUser user;
    user.AddSampleLeagues();
    user.SetLanguage(QStringLiteral("English"));
    testsupport::TempFolder program;
    ASSERT_TRUE(LinkProgramWithStandIns(program.path()));
    testsupport::TempFolder logFolder;
    const QString logFile = logFolder.filePath(QStringLiteral("standins.log"));
    qputenv(logVariable, QFile::encodeName(logFile));
    platform::setProgramFolder(program.path());
    ModalBoxCloser quitAnswer(ModalResult::Yes);
    closeOnceStarted();

    const int exitCode = RunProgram({QStringLiteral("brezol")});
    platform::setProgramFolder(testsupport::programDir());
    qunsetenv(logVariable);

    EXPECT_EQ(exitCode, EXIT_SUCCESS);
    EXPECT_EQ(quitAnswer.Count(), 1);
    EXPECT_EQ(mainWindow(), nullptr);
    const QStringList log =
        QString::fromLatin1(testsupport::readFile(logFile)).split(u'\n', Qt::SkipEmptyParts);
    SCOPED_TRACE(log.join(QStringLiteral(", ")).toStdString());
    ExpectStoppedThenUnloaded(log, QStringLiteral("blazon"));
    ExpectStoppedThenUnloaded(log, QStringLiteral("flag"));
    // The blazon library is stopped and gone before the flag library is stopped.
    EXPECT_EQ(log.mid(log.size() - 4),
              (QStringList{QStringLiteral("blazon Stop"), QStringLiteral("blazon unloaded"),
                           QStringLiteral("flag Stop"), QStringLiteral("flag unloaded")}));
}
