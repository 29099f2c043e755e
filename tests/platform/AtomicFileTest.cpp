#include "AtomicFile.h"
#include "FileSizeLimit.h"
#include "QtPrinters.h"
#include "SaveTemporary.h"
#include "TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <sys/file.h>
#include <sys/resource.h>

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    ASSERT_TRUE(platform::saveFileAtomically(path, "new contents"));
    EXPECT_EQ(testsupport::readFile(path), "new contents");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"league.chp"});
}

TEST(AtomicFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    EXPECT_FALSE(platform::saveFileAtomically(path, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(testsupport::readFile(path), "old");
}

TEST(AtomicFile, AFileWhoseOwnerMayNotWriteItIsKept) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup);
    QString error;
    EXPECT_FALSE(platform::saveFileAtomically(path, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::readFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"league.chp"});
}

TEST(AtomicFile, AMissingFolderIsAFailure) {
    testsupport::TempFolder folder;
    EXPECT_FALSE(platform::saveFileAtomically(folder.filePath("no/such/folder/x.chp"), "x"));
}

TEST(AtomicFile, AFullDiskKeepsTheOldFile) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    {
        testsupport::FileSizeLimit full(16);
        EXPECT_FALSE(platform::saveFileAtomically(path, QByteArray(4096, 'x')));
    }
    EXPECT_EQ(testsupport::readFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"league.chp"});
}

namespace {

QStringList allEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Plays a save killed in the middle: the write beyond the limit kills the
// process, as a crash or a power cut would end it.
void killedSave(bool (*save)(const QString&, const QByteArray&, QString*), const QString& path) {
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    save(path, QByteArray(4096, 'x'), nullptr);
    std::_Exit(0);
}

} // namespace

TEST(AtomicFile, BothRoutesReplaceOrCreateAndKeepPermissions) {
    for (const auto save :
         {&platform::saveFileAtomically, &platform::saveFileThroughNamedTemporary}) {
        testsupport::TempFolder folder;
        const QString path = folder.write("league.chp", "old");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        ASSERT_TRUE(save(path, "new", nullptr));
        ASSERT_TRUE(save(folder.filePath("fresh.ini"), "made", nullptr));
        EXPECT_EQ(testsupport::readFile(path), "new");
        EXPECT_EQ(testsupport::readFile(folder.filePath("fresh.ini")), "made");
        EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                QFile::WriteUser | QFile::ReadGroup);
        EXPECT_EQ(allEntries(folder.path()), (QStringList{"fresh.ini", "league.chp"}));
    }
}

TEST(AtomicFile, TheLongestLegalNameSaves) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath(QString(250, u'l') + ".chp");
    EXPECT_TRUE(platform::saveFileAtomically(path, "one"));
    EXPECT_TRUE(platform::saveFileAtomically(path, "two"));
    EXPECT_TRUE(platform::saveFileThroughNamedTemporary(path, "three"));
    EXPECT_EQ(testsupport::readFile(path), "three");
}

TEST(AtomicFile, AKilledSaveLeavesNothingBehind) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    EXPECT_EXIT(killedSave(&platform::saveFileAtomically, path), testing::KilledBySignal(SIGXFSZ),
                "");
    EXPECT_EQ(testsupport::readFile(path), "old");
    EXPECT_EQ(allEntries(folder.path()), QStringList{"league.chp"});
}

TEST(AtomicFile, TheNextSaveRemovesWhatAKilledNamedSaveLeft) {
    testsupport::TempFolder folder;
    const QString path = folder.write("league.chp", "old");
    EXPECT_EXIT(killedSave(&platform::saveFileThroughNamedTemporary, path),
                testing::KilledBySignal(SIGXFSZ), "");
    QStringList left = allEntries(folder.path());
    left.removeOne("league.chp");
    ASSERT_EQ(left.size(), 1);
    EXPECT_LE(left.first().size(), 10);
    testsupport::backdate(folder.filePath(left.first()));

    // Files of other patterns, and a temporary a live save still holds, stay.
    const QStringList others = {".brzABC12", ".brzABC1234", ".league.chp.AB12CD", "brzABC123"};
    for (const QString& name : others)
        testsupport::backdate(folder.write(name, "user's"));
    QFile live(folder.write(".brzLive01", "being written"));
    testsupport::backdate(live.fileName());
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(live.handle(), LOCK_EX), 0);
    // A temporary just made may not be locked yet.
    folder.write(".brzYoung1", "just made");

    ASSERT_TRUE(platform::saveFileAtomically(folder.filePath("other.chp"), "x"));
    QStringList expected =
        others + QStringList{".brzLive01", ".brzYoung1", "league.chp", "other.chp"};
    expected.sort();
    EXPECT_EQ(allEntries(folder.path()), expected);
    EXPECT_EQ(testsupport::readFile(path), "old");

    live.close();
    testsupport::backdate(folder.filePath(".brzYoung1"));
    platform::removeStaleTemporaries(folder.path());
    expected.removeOne(".brzLive01");
    expected.removeOne(".brzYoung1");
    EXPECT_EQ(allEntries(folder.path()), expected);
}
