#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFileInfo>

namespace {

// A test program run by hand, without the runner's variable, finds the
// program folder of its build all the same.
TEST(TestPaths, ATestProgramFindsTheProgramFolderWithoutBeingTold) {
    const QByteArray named = qgetenv("BREZOL_PROGRAM_DIR");
    if (named.isEmpty())
        GTEST_SKIP() << "the test runner names the folder to compare with";
    qunsetenv("BREZOL_PROGRAM_DIR");
    const QString found = testsupport::programDir();
    qputenv("BREZOL_PROGRAM_DIR", named);
    EXPECT_EQ(QFileInfo(found).canonicalFilePath(),
              QFileInfo(QString::fromLocal8Bit(named)).canonicalFilePath());
}

} // namespace
