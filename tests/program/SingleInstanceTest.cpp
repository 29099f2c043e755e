#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Starts of the program (the instance probe) in a runtime folder of their own.
class Starts : public ::testing::Test {
protected:
    void SetUp() override {
        QFile(runtime_.path())
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }
    // Starts `count` probes at once and answers what each printed.
    QStringList StartTogether(int count) {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int n = 0; n < count; ++n) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment_);
            process->start(QStringLiteral(INSTANCE_PROBE),
                           {QStringLiteral("brezoltest"), QString::number(count - 1), go_});
            processes.push_back(std::move(process));
        }
        QFile::remove(go_);
        for (auto& process : processes)
            EXPECT_TRUE(process->waitForStarted());
        // All claim at the same moment.
        QFile signal(go_);
        EXPECT_TRUE(signal.open(QIODevice::WriteOnly));
        QStringList printed;
        for (auto& process : processes) {
            EXPECT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0);
            printed << QString::fromLocal8Bit(process->readAllStandardOutput()).trimmed();
        }
        return printed;
    }

    testsupport::TempFolder runtime_;
    testsupport::TempFolder signals_;
    const QString go_ = signals_.filePath(QStringLiteral("go"));
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(Starts, TwelveStartsTogetherLeaveOneInstanceThatHearsFromTheOthers) {
    const QStringList printed = StartTogether(12);
    EXPECT_EQ(printed.count(QStringLiteral("won 11")), 1) << printed.join(' ').toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("handed")), 11) << printed.join(' ').toStdString();
}

// A runtime folder whose path is too long for a socket address (108 bytes
// with the terminating zero), or nearly so, still keeps the program to one
// instance.
TEST_F(Starts, ARuntimeFolderTooDeepForASocketAddressStillLeavesOneInstance) {
    const QString user = qEnvironmentVariable("USER");
    const QString socket =
        QStringLiteral("/brezoltest-") + (user.isEmpty() ? QString::number(getuid()) : user);
    const qsizetype shortest =
        QFile::encodeName(runtime_.path() + QStringLiteral("/") + socket).size();
    // Socket paths of 105 bytes (where the temporary folder leaves room),
    // which Qt cannot listen on for the user alone, and of over the limit.
    for (const qsizetype length : {std::max<qsizetype>(1, 105 - shortest), qsizetype(120)}) {
        const QString deep = runtime_.filePath(QString(length, u'r'));
        ASSERT_TRUE(QDir().mkdir(deep));
        // As Qt takes a runtime folder: the user's alone.
        ASSERT_TRUE(
            QFile(deep).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), deep);
        const QStringList printed = StartTogether(3);
        EXPECT_EQ(printed.count(QStringLiteral("won 2")), 1) << printed.join(' ').toStdString();
        EXPECT_EQ(printed.count(QStringLiteral("handed")), 2) << printed.join(' ').toStdString();
    }
}

TEST_F(Starts, ASocketLeftByAnInstanceThatEndedDoesNotStopTheNextStart) {
    const QString user = qEnvironmentVariable("USER");
    const QString name =
        QStringLiteral("brezoltest-") + (user.isEmpty() ? QString::number(getuid()) : user);
    QFile stale(runtime_.filePath(name));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(StartTogether(1), QStringList{QStringLiteral("won 0")});
}
