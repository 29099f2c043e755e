#include "AtomicFile.h"
#include "FileSizeLimit.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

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
