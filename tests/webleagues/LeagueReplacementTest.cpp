#include "LeagueReplacement.h"

#include "FileSizeLimit.h"
#include "FolderContents.h"
#include "NonRegularFiles.h"
#include "OwnMountNamespace.h"
#include "TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using leaguereplacement::InstallFile;
using leaguereplacement::Refusal;

const QString leagueName = QStringLiteral("fra1_2005.chp");
const QString replacedName = QStringLiteral("Replaced leagues");

// A disk of 64 KB of its own (a tmpfs), mounted on a private folder while the
// object lives; none where the test may not mount one. Mounted only in a
// mount namespace made for the test (runTestInOwnMountNamespace), so that a
// test killed meanwhile leaves nothing mounted on the host nor in another
// process's namespace; `refused` tells when it is not in one.
constexpr const char* refusal = "refused: it mounts a disk, only in a mount namespace made for it";

class SmallDisk {
public:
    SmallDisk()
        : refused_(!testsupport::inPrivateMountNamespaceOfItsOwn()),
          mounted_(!refused_ && ::mount("tmpfs", qPrintable(folder_.path()), "tmpfs",
                                        MS_NOSUID | MS_NODEV, "size=64k") == 0) {}
    ~SmallDisk() {
        if (mounted_)
            ::umount2(qPrintable(folder_.path()), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool refused() const { return refused_; }
    bool mounted() const { return mounted_; }
    const testsupport::TempFolder& folder() const { return folder_; }

private:
    testsupport::TempFolder folder_;
    bool refused_;
    bool mounted_;
};

// A device or a FIFO, under the league's name or as the file to install, is
// refused from its status and named; the FIFO is never opened.
TEST(LeagueReplacementTest, ANonRegularFileIsRefusedUnreadAndNamed) {
    const testsupport::TempFolder folder;
    const QString source = folder.write(QStringLiteral("incoming.chp"), "new league");
    const testsupport::NonRegularFiles outside(folder.path(), leagueName);
    for (const auto& [kind, path] : outside.cases()) {
        SCOPED_TRACE(kind);
        const QString dataFolder = QFileInfo(path).path();
        const auto before = testsupport::folderContents(dataFolder);
        const auto here = InstallFile(source, dataFolder, leagueName, QDateTime());
        EXPECT_EQ(here.refusal, Refusal::notRegular);
        EXPECT_EQ(here.file, path);
        EXPECT_EQ(testsupport::folderContents(dataFolder), before);

        const testsupport::TempFolder empty;
        const auto incoming = InstallFile(path, empty.path(), leagueName, QDateTime());
        EXPECT_EQ(incoming.refusal, Refusal::notRegular);
        EXPECT_EQ(incoming.file, path);
        EXPECT_TRUE(testsupport::folderContents(empty.path()).empty());
    }
    EXPECT_FALSE(outside.fifoOpened());
}

// What the replacement needs is checked before the league here is kept, and
// a copy kept for a replacement that fails all the same is removed: the
// data folder stays byte-identical, its kept copies included.
TEST(LeagueReplacementTest, AReplacementThatCannotBeMadeKeepsNoCopy) {
    const struct {
        const char* name;
        bool readOnly;
        bool keptBefore; // an older copy of the league is kept already
        Refusal refusal;
    } cases[] = {
        {"read-only league", true, false, Refusal::readOnly},
        {"write that fails", false, false, Refusal::failed},
        {"write that fails, a copy kept before", false, true, Refusal::failed},
    };
    const testsupport::TempFolder incoming;
    // Larger than the writes let through below; the league here is not.
    const QString source = incoming.write(QStringLiteral("new.chp"), QByteArray(4096, 'n'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder data;
        const QString league = data.write(leagueName, "league here");
        if (c.readOnly)
            ASSERT_TRUE(QFile::setPermissions(league, QFile::ReadOwner | QFile::ReadGroup));
        if (c.keptBefore) {
            ASSERT_TRUE(QDir(data.path()).mkdir(replacedName));
            data.write(replacedName + '/' + leagueName, "older league");
        }
        const auto before = testsupport::folderContents(data.path());
        std::optional<testsupport::FileSizeLimit> full;
        if (!c.readOnly)
            full.emplace(64);

        const auto installation = InstallFile(source, data.path(), leagueName, QDateTime());

        full.reset();
        EXPECT_EQ(installation.refusal, c.refusal);
        EXPECT_EQ(installation.file, league);
        EXPECT_TRUE(installation.kept.isEmpty());
        EXPECT_EQ(testsupport::folderContents(data.path()), before);
    }
}

// A file to install that cannot be read (a download's temporary gone before
// it is read) is told of the league's own file, which stays as it was.
TEST(LeagueReplacementTest, AFileToInstallThatCannotBeReadIsToldOfTheLeagueHere) {
    const testsupport::TempFolder data;
    const QString league = data.write(leagueName, "league here");
    const testsupport::TempFolder download;
    const auto before = testsupport::folderContents(data.path());

    const auto installation =
        InstallFile(download.filePath(leagueName), data.path(), leagueName, QDateTime());

    EXPECT_EQ(installation.refusal, Refusal::failed);
    EXPECT_EQ(installation.file, league);
    EXPECT_EQ(testsupport::folderContents(data.path()), before);
}

// Run by ADiskThatFillsUpAsTheLeagueIsWrittenIsToldFull below, in a mount
// namespace of its own.
TEST(LeagueReplacementOnASmallDisk, DISABLED_ADiskThatFillsUpAsTheLeagueIsWrittenIsToldFull) {
    const SmallDisk disk;
    if (disk.refused())
        GTEST_SKIP() << refusal;
    if (!disk.mounted())
        GTEST_SKIP() << "no disk can be mounted here";
    const testsupport::TempFolder& data = disk.folder();
    const QString league = data.write(leagueName, QByteArray(1024, 'h'));
    const qint64 available = QStorageInfo(data.path()).bytesAvailable();
    const testsupport::TempFolder incoming;
    const QString source =
        incoming.write(QStringLiteral("new.chp"), QByteArray(available - 1024 - 100, 'n'));
    const auto before = testsupport::folderContents(data.path());

    const auto installation = InstallFile(source, data.path(), leagueName, QDateTime());

    EXPECT_EQ(installation.refusal, Refusal::diskFull);
    EXPECT_EQ(installation.file, league);
    EXPECT_TRUE(installation.kept.isEmpty());
    EXPECT_EQ(testsupport::folderContents(data.path()), before);
}

// Run by AKilledTestLeavesItsDiskMountedNowhere below: killed with its disk
// mounted, after it wrote the disk's folder on a line of its own.
constexpr const char* diskFolderLine = "disk folder: ";
TEST(LeagueReplacementOnASmallDisk, DISABLED_IsKilledWithItsDiskMounted) {
    const SmallDisk disk;
    if (disk.refused())
        GTEST_SKIP() << refusal;
    if (!disk.mounted())
        GTEST_SKIP() << "no disk can be mounted here";
    std::cout << diskFolderLine << qPrintable(disk.folder().path()) << std::endl;
    ::raise(SIGKILL);
}

// The test `name` of LeagueReplacementOnASmallDisk run in a child of its own
// mount namespace; nothing, with the reason in `skipped`, where no namespace
// can be made or the child cannot mount a disk.
std::optional<testsupport::FinishedRun> runOnASmallDisk(const char* name, std::string& skipped) {
    auto run = testsupport::runTestInOwnMountNamespace(
        QStringLiteral("LeagueReplacementOnASmallDisk.DISABLED_") + QLatin1String(name));
    if (!run)
        skipped = "no mount namespace can be made here";
    else if (run->output.contains("[  SKIPPED ]"))
        skipped = "no disk can be mounted here";
    return skipped.empty() ? run : std::nullopt;
}

// The free space counted is enough for the league and the copy kept of the
// one it replaces, but the copy's block leaves too little for the league: the
// write fails on the full disk, which is told as such, and the data folder
// stays as it was.
TEST(LeagueReplacementTest, ADiskThatFillsUpAsTheLeagueIsWrittenIsToldFull) {
    std::string skipped;
    const auto run = runOnASmallDisk("ADiskThatFillsUpAsTheLeagueIsWrittenIsToldFull", skipped);
    if (!run)
        GTEST_SKIP() << skipped;
    EXPECT_EQ(run->exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run->exitCode, 0) << run->output.toStdString();
}

// Killed with its disk mounted, a test leaves nothing mounted on the host.
TEST(LeagueReplacementTest, AKilledTestLeavesItsDiskMountedNowhere) {
    std::string skipped;
    const auto run = runOnASmallDisk("IsKilledWithItsDiskMounted", skipped);
    if (!run)
        GTEST_SKIP() << skipped;
    ASSERT_EQ(run->exitStatus, QProcess::CrashExit);
    QString folder;
    for (const QByteArray& line : run->output.split('\n'))
        if (line.startsWith(diskFolderLine))
            folder = QString::fromLocal8Bit(line.mid(qstrlen(diskFolderLine)));
    ASSERT_TRUE(QFileInfo(folder).isDir()) << run->output.toStdString();
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    ASSERT_TRUE(mounts.open(QIODevice::ReadOnly));
    // Each line: its ID, its parent's, the device, the root, the mount point...
    QStringList mountPoints;
    for (const QByteArray& line : mounts.readAll().split('\n'))
        mountPoints << QString::fromLocal8Bit(line.split(' ').value(4));
    EXPECT_FALSE(mountPoints.contains(folder)) << folder.toStdString();
    // The folder the killed test could not remove.
    QDir().rmdir(folder);
}

// A copy is kept of each file replaced, unless the newest copy kept of that
// file holds the same bytes: the replacement then names that copy.
TEST(LeagueReplacementTest, ACopyLikeTheNewestKeptIsNotKeptAgain) {
    const testsupport::TempFolder data;
    const QString source = data.write(QStringLiteral("new.bin"), "new league");
    const QString league = QDir(data.path()).filePath(leagueName);
    const QDir kept(QDir(data.path()).filePath(replacedName));
    const struct {
        QByteArray here;
        QString keptAs;
    } installs[] = {
        {"league X", leagueName},
        {"league X", leagueName},
        {"league Y", QStringLiteral("fra1_2005 (2).chp")},
        // Not the newest copy: kept again.
        {"league X", QStringLiteral("fra1_2005 (3).chp")},
    };
    for (const auto& [here, keptAs] : installs) {
        SCOPED_TRACE(keptAs.toStdString());
        data.write(leagueName, here);
        const auto installation = InstallFile(source, data.path(), leagueName, QDateTime());
        EXPECT_EQ(installation.refusal, Refusal::none);
        EXPECT_EQ(installation.kept, kept.filePath(keptAs));
        EXPECT_EQ(testsupport::readFile(kept.filePath(keptAs)), here);
        EXPECT_EQ(testsupport::readFile(league), "new league");
    }
    EXPECT_EQ(kept.entryList(QDir::Files).size(), 3);
}

} // namespace

// Started in a mount namespace made for another process, a test that mounts
// a small disk refuses: its disk would reach that process.
TEST(LeagueReplacementTest, TheSmallDiskTestsRefuseANamespaceMadeForAnother) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a disk";
    for (const char* name :
         {"ADiskThatFillsUpAsTheLeagueIsWrittenIsToldFull", "IsKilledWithItsDiskMounted"}) {
        const auto runs = testsupport::runTestInMountNamespacesMadeForAnother(
            QStringLiteral("LeagueReplacementOnASmallDisk.DISABLED_") + QLatin1String(name));
        if (runs.empty())
            GTEST_SKIP() << "no mount namespace can be made here";
        for (const auto& [how, run] : runs) {
            SCOPED_TRACE(std::string(name) + ", " + how);
            EXPECT_TRUE(run.output.contains(refusal)) << run.output.toStdString();
        }
    }
}
