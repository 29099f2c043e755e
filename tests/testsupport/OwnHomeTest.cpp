#include "KilledChild.h"

#include <csignal>
#include <gtest/gtest.h>
#include <pwd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* homeVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                         "XDG_STATE_HOME", "XDG_CACHE_HOME"};

// The process number of the program a waiting run waits under: it dies with
// it. A run without it waits for nobody.
constexpr char parentVariable[] = "BREZOL_TEST_WAITS_UNDER";

QString thisProgram() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QStringList argumentsOfTest(const QString& name) {
    return {QStringLiteral("--gtest_also_run_disabled_tests"),
            QStringLiteral("--gtest_filter=OwnHome.DISABLED_") + name};
}

// This test program run again as a test program is run, on the test `name`.
QProcess* startThisProgram(const QString& name, QObject* parent = nullptr) {
    auto* process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As the test runner starts it, not as a test starts one.
    environment.remove(QStringLiteral("BREZOL_TEST_HOME"));
    // The home the runner gives it: this one's, which it must not take.
    environment.insert(QStringLiteral("HOME"), QDir::homePath());
    environment.insert(QString::fromLatin1(parentVariable),
                       QString::number(QCoreApplication::applicationPid()));
    process->setProcessEnvironment(environment);
    process->start(thisProgram(), argumentsOfTest(name));
    return process;
}

// What the run printed of its folders: each variable's value, a line each.
QStringList foldersOfARun(QProcess& run) {
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QStringList folders;
    for (const QString& line : QString::fromLocal8Bit(run.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("folder ")))
            folders << line.mid(7);
    return folders;
}

void printFolders() {
    for (const char* variable : homeVariables)
        std::cout << "folder " << qgetenv(variable).toStdString() << '\n';
    std::cout << std::flush;
}

} // namespace

// Run by the tests below in a program of their own.
TEST(OwnHome, DISABLED_PrintItsFolders) {
    printFolders();
    EXPECT_TRUE(QDir(QDir::homePath()).isEmpty()) << "a new home is empty";
}

// Waits to be killed by the test that started it, and dies with that test's
// program however it ends; run by hand, it ends at once.
TEST(OwnHome, DISABLED_PrintItsFoldersAndWait) {
    const QByteArray parent = qgetenv(parentVariable);
    if (parent.isEmpty())
        GTEST_SKIP() << "waits only when a test runs it (" << parentVariable << " unset)";
    ASSERT_EQ(::prctl(PR_SET_PDEATHSIG, SIGKILL), 0);
    // A parent gone before the request left this run to another process.
    ASSERT_EQ(::getppid(), parent.toLongLong()) << "the program it waits under has ended";
    printFolders();
    std::this_thread::sleep_for(testsupport::childTimeLimit);
    ADD_FAILURE() << "nobody killed the waiting run";
}

// Each test program runs in an empty home of its own, the user's alone, with
// the desktop's folders in it, which a program it starts takes too, and
// which goes with it.
TEST(OwnHome, EachTestProgramRunsInAHomeOfItsOwnThatGoesWithIt) {
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const QString usersHome = QString::fromLocal8Bit(user->pw_dir);
    const std::unique_ptr<QProcess> first(startThisProgram(QStringLiteral("PrintItsFolders")));
    const std::unique_ptr<QProcess> second(startThisProgram(QStringLiteral("PrintItsFolders")));
    const QStringList folders[] = {foldersOfARun(*first), foldersOfARun(*second)};
    for (const QStringList& run : folders) {
        ASSERT_EQ(run.size(), qsizetype(std::size(homeVariables)));
        const QString home = run[0];
        EXPECT_NE(home, QDir::homePath()) << "not the home it was started with";
        EXPECT_NE(home, usersHome);
        EXPECT_FALSE(home.startsWith(usersHome + QLatin1Char('/')));
        for (const QString& folder : run)
            EXPECT_TRUE(folder.startsWith(home + QLatin1Char('/')) || folder == home)
                << folder.toStdString();
        EXPECT_FALSE(QFileInfo::exists(home)) << "gone with its run: " << home.toStdString();
    }
    EXPECT_NE(folders[0][0].toStdString(), folders[1][0].toStdString());

    // This program's own, as Qt and a program it starts take them.
    const QString home = QDir::homePath();
    const QFileInfo status(home);
    EXPECT_TRUE(status.isDir());
    EXPECT_EQ(status.ownerId(), ::geteuid());
    EXPECT_EQ(status.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup |
                                      QFile::ExeOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions{});
    for (const auto location :
         {QStandardPaths::DocumentsLocation, QStandardPaths::GenericConfigLocation,
          QStandardPaths::GenericDataLocation, QStandardPaths::GenericCacheLocation})
        EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(home + u'/'))
            << QStandardPaths::writableLocation(location).toStdString();
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf %s \"$HOME\"")});
    ASSERT_TRUE(shell.waitForFinished());
    EXPECT_EQ(QString::fromLocal8Bit(shell.readAllStandardOutput()), home);
}

// The home of a killed test program does not stay behind: the next test
// program to start removes it.
TEST(OwnHome, TheHomeOfAKilledRunGoesWithTheNextRun) {
    const std::unique_ptr<QProcess> killed(
        startThisProgram(QStringLiteral("PrintItsFoldersAndWait")));
    QString home;
    while (home.isEmpty() && (killed->canReadLine() || killed->waitForReadyRead(60000)))
        if (const QString line = QString::fromLocal8Bit(killed->readLine()).trimmed();
            line.startsWith(QLatin1String("folder ")))
            home = line.mid(7);
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished());
    ASSERT_FALSE(home.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(home));
    const std::unique_ptr<QProcess> next(startThisProgram(QStringLiteral("PrintItsFolders")));
    foldersOfARun(*next);
    EXPECT_FALSE(QFileInfo::exists(home)) << home.toStdString();
}

// Run by hand, the run that waits to be killed ends by itself; run under a
// program, it dies with that program, killed or not.
TEST(OwnHome, TheWaitingRunEndsByItselfOrWithItsParent) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(parentVariable));
    QProcess byHand;
    byHand.setProcessEnvironment(environment);
    byHand.start(thisProgram(), argumentsOfTest(QStringLiteral("PrintItsFoldersAndWait")));
    EXPECT_TRUE(byHand.waitForFinished(30000)) << "run by hand, it waits";
    EXPECT_EQ(byHand.exitCode(), 0) << byHand.readAllStandardError().toStdString();
    byHand.kill();
    byHand.waitForFinished();

    // A shell that starts it and tells its number, then is killed.
    QProcess parent;
    parent.setProcessEnvironment(environment);
    parent.start(QStringLiteral("/bin/sh"),
                 QStringList{QStringLiteral("-c"),
                             QStringLiteral("%1=$$ \"$0\" \"$@\" & echo \"run $!\"; wait")
                                 .arg(QString::fromLatin1(parentVariable)),
                             thisProgram()} +
                     argumentsOfTest(QStringLiteral("PrintItsFoldersAndWait")));
    pid_t waiting = 0;
    bool printed = false;
    while ((!printed || waiting == 0) &&
           (parent.canReadLine() || parent.waitForReadyRead(60000))) {
        const QString line = QString::fromLocal8Bit(parent.readLine()).trimmed();
        if (line.startsWith(QLatin1String("run ")))
            waiting = pid_t(line.mid(4).toLongLong());
        printed = printed || line.startsWith(QLatin1String("folder "));
    }
    parent.kill();
    ASSERT_TRUE(parent.waitForFinished());
    ASSERT_GT(waiting, 0);
    EXPECT_TRUE(printed) << parent.readAllStandardError().toStdString();
    const bool ended = testsupport::endsWithin(waiting, 10s);
    if (!ended)
        ::kill(waiting, SIGKILL);
    EXPECT_TRUE(ended) << "it outlives the program it waits under";
}
