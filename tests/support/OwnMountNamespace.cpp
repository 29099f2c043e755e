#include "OwnMountNamespace.h"

#include <QFile>
#include <QFileInfo>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr int timeLimitMilliseconds = 60000;

FinishedRun runUnshared(const QStringList& command) {
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QStringLiteral("unshare"),
              QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                          QStringLiteral("private")} +
                  command);
    if (!run.waitForFinished(timeLimitMilliseconds)) {
        run.kill();
        run.waitForFinished();
        return {QProcess::CrashExit, -1, run.readAllStandardOutput()};
    }
    return {run.exitStatus(), run.exitCode(), run.readAllStandardOutput()};
}

// Whether the processes' mount namespaces are one and the same; true where
// either cannot be read.
bool sameMountNamespace(const QString& process, const QString& other) {
    struct stat first {}, second {};
    const auto read = [](const QString& number, struct stat& status) {
        const QString path = QStringLiteral("/proc/%1/ns/mnt").arg(number);
        return ::stat(QFile::encodeName(path).constData(), &status) == 0;
    };
    if (!read(process, first) || !read(other, second))
        return true;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

std::optional<FinishedRun> runInOwnMountNamespace(const QStringList& command) {
    static const bool possible = [] {
        const FinishedRun probe = runUnshared({QStringLiteral("true")});
        return probe.exitStatus == QProcess::NormalExit && probe.exitCode == 0;
    }();
    if (!possible)
        return std::nullopt;
    return runUnshared(command);
}

std::optional<FinishedRun> runTestInOwnMountNamespace(const QString& name) {
    return runInOwnMountNamespace({QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                                   QStringLiteral("--gtest_filter=") + name,
                                   QStringLiteral("--gtest_also_run_disabled_tests")});
}

bool inPrivateMountNamespaceOfItsOwn() {
    if (sameMountNamespace(QStringLiteral("self"), QString::number(::getppid())))
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace testsupport
