#include "OwnMountNamespace.h"

#include <QFileInfo>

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

} // namespace testsupport
