#include "BuildingName.h"
#include "AtomicFile.h"
#include "KilledChild.h"
#include "SaveTemporary.h"
#include "StepBeforeLock.h"
#include "TempFolder.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList allEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Sweeps the folder from another process, as a second program on the same
// data folder does; false when the sweep did not run to its end.
bool sweptFromAnotherProcess(const QString& folder) {
    const pid_t child = testsupport::forkTiedChild();
    if (child == 0) {
        platform::removeStaleTemporaries(folder);
        std::_Exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST(BuildingName, ALeagueBuiltIsTakenByNoSweepWhileItsNameIsHeld) {
    testsupport::TempFolder folder;
    {
        const platform::BuildingName building(folder.path());
        const QString name = QFileInfo(building.path()).fileName();
        ASSERT_TRUE(
            QRegularExpression(QStringLiteral("^\\.brz[a-z0-9]{6}\\.chp$")).match(name).hasMatch())
            << name.toStdString();
        EXPECT_EQ(QFileInfo(building.path()).absolutePath(), folder.path());
        ASSERT_TRUE(sweptFromAnotherProcess(folder.path()));
        ASSERT_TRUE(platform::saveFileAtomically(building.path(), "the league"));
        // Between the league's save and its install, by another process and
        // by this one.
        ASSERT_TRUE(sweptFromAnotherProcess(folder.path()));
        platform::removeStaleTemporaries(folder.path());
        EXPECT_EQ(testsupport::readFile(building.path()), "the league");
        EXPECT_EQ(allEntries(folder.path()), (QStringList{name.chopped(4), name}));
    }
    EXPECT_TRUE(allEntries(folder.path()).isEmpty());
}

TEST(BuildingName, TheLeagueOfAKilledBuilderIsSweptWithItsName) {
    testsupport::TempFolder folder;
    const pid_t child = testsupport::forkTiedChild();
    if (child == 0) {
        const platform::BuildingName building(folder.path());
        platform::saveFileAtomically(building.path(), "the league");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_TRUE(child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status));
    ASSERT_EQ(allEntries(folder.path()).size(), 2);
    // A league of a like name that no held name goes with is the user's.
    folder.write(".brzuser01.chp", "the user's");

    platform::removeStaleTemporaries(folder.path());
    EXPECT_EQ(allEntries(folder.path()), QStringList{".brzuser01.chp"});
}

// A sweep takes the new temporary for a stale one before its creator has
// locked it: the creator makes it again, and holds a name that leads to it.
TEST(BuildingName, ATemporarySweptBeforeItsLockIsMadeAgain) {
    testsupport::TempFolder folder;
    stepBeforeNextLock(LockKind::Waiting,
                       [&folder] { platform::removeStaleTemporaries(folder.path()); });
    const platform::BuildingName building(folder.path());
    ASSERT_FALSE(building.path().isEmpty());
    const QStringList held{QFileInfo(building.path()).fileName().chopped(4)};
    EXPECT_EQ(allEntries(folder.path()), held);
    platform::removeStaleTemporaries(folder.path());
    EXPECT_EQ(allEntries(folder.path()), held);
}

// Between the sweep's open of a stale temporary and its lock, another sweep
// removes it and a new saver takes its name: the sweep leaves the new file,
// and the league built beside it, alone.
TEST(BuildingName, ASweepLeavesANameThatLeadsToAnotherFileOnceItHoldsTheLock) {
    const QString name = QStringLiteral(".brzrace01");
    const QString league = name + QStringLiteral(".chp");
    for (const bool built : {false, true}) {
        SCOPED_TRACE(built);
        testsupport::TempFolder folder;
        folder.write(name, "stale");
        if (built)
            folder.write(league, "the stale league");
        const int directory =
            ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(directory, 0);
        int held = -1;
        stepBeforeNextLock(LockKind::Trying, [&] {
            ::unlinkat(directory, QFile::encodeName(name).constData(), 0);
            held = platform::createTemporaryNamed(directory, QFile::encodeName(name));
            if (built)
                folder.write(league, "the new league");
        });
        platform::removeStaleTemporaries(folder.path());
        EXPECT_GE(held, 0);
        EXPECT_EQ(allEntries(folder.path()),
                  (built ? QStringList{name, league} : QStringList{name}));
        if (built)
            EXPECT_EQ(testsupport::readFile(folder.filePath(league)), "the new league");
        ::close(held);
        ::close(directory);
    }
}

} // namespace
