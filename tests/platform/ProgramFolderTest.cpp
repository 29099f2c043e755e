#include "ProgramFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The user's copy of a shipped file wins; without one the program's is used.
TEST(ProgramFolder, AUserCopyWinsOverTheShippedFile) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("program") && QDir(root.path()).mkpath("user"));
    const QString program = root.filePath("program");
    platform::setProgramFolder(program);
    QFile shipped(program + "/leaguesupdown.xml");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();

    const QString own = root.filePath("user/leaguesupdown.xml");
    EXPECT_EQ(platform::userOrShippedFile(own), program + "/leaguesupdown.xml");
    QFile copy(own);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.close();
    EXPECT_EQ(platform::userOrShippedFile(own), own);
    EXPECT_EQ(platform::userOrShippedFile(QString()), QString());
    platform::setProgramFolder(QString());
}

} // namespace
