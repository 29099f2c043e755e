#include "BuildingName.h"
#include "AtomicFile.h"
#include "SaveTemporary.h"
#include "TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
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
    const pid_t child = ::fork();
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
    const pid_t child = ::fork();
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

} // namespace
