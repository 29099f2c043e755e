#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <iostream>
#include <memory>

namespace {

// Run by the test below in a program of its own: a folder written into
// after its removal, as settings saved late would.
TEST(TempFolder, DISABLED_WrittenIntoAfterItsRemoval) {
    QString path;
    {
        const testsupport::TempFolder folder;
        path = folder.path();
    }
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/config/Brezolant")));
    std::cout << "folder " << path.toStdString() << std::endl;
}

// A test program whose tests leave a folder of theirs behind fails, names
// it, and removes it.
TEST(TempFolder, AFolderMadeAgainAfterItsRemovalFailsTheRunAndGoes) {
    QProcess run;
    run.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=TempFolder.DISABLED_WrittenIntoAfterItsRemoval")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(run.readAllStandardOutput());
    const qsizetype start = output.indexOf(QLatin1String("folder "));
    ASSERT_GE(start, 0) << output.toStdString();
    const QString path = output.mid(start + 7).section(u'\n', 0, 0);
    EXPECT_NE(run.exitCode(), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("made again after its removal: ") + path +
                                QStringLiteral(" (config config/Brezolant)")))
        << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

} // namespace
