#include "OwnMountNamespace.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr int timeLimitMilliseconds = 60000;

// `command` run by `program` with `arguments` before it.
FinishedRun runThrough(const QString& program, const QStringList& arguments,
                       const QStringList& command) {
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(program, arguments + command);
    if (!run.waitForFinished(timeLimitMilliseconds)) {
        run.kill();
        run.waitForFinished();
        return {QProcess::CrashExit, -1, run.readAllStandardOutput()};
    }
    return {run.exitStatus(), run.exitCode(), run.readAllStandardOutput()};
}

const QStringList unshared{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                           QStringLiteral("private")};

FinishedRun runUnshared(const QStringList& command) {
    return runThrough(QStringLiteral("unshare"), unshared, command);
}

// The command line of the test `name` of this test program, disabled or not.
QStringList testCommand(const QString& name) {
    return {QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
            QStringLiteral("--gtest_filter=") + name,
            QStringLiteral("--gtest_also_run_disabled_tests")};
}

// Whether the processes' mount namespaces are one and the same; true where
// either cannot be read.
bool sameMountNamespace(const QString& process, const QString& other) {
    struct stat first {
    }, second{};
    const auto read = [](const QString& number, struct stat& status) {
        const QString path = QStringLiteral("/proc/%1/ns/mnt").arg(number);
        return ::stat(QFile::encodeName(path).constData(), &status) == 0;
    };
    if (!read(process, first) || !read(other, second))
        return true;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Whether no other process this process may look at shares its mount
// namespace.
bool aloneInItsMountNamespace() {
    struct stat own {};
    if (::stat("/proc/self/ns/mnt", &own) != 0)
        return false;
    const QString self = QString::number(::getpid());
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString number = QFileInfo(processes.next()).fileName();
        bool isProcess = false;
        number.toInt(&isProcess);
        if (!isProcess || number == self)
            continue;
        struct stat status {};
        const QString path = QStringLiteral("/proc/%1/ns/mnt").arg(number);
        // A process that ended meanwhile, or a zombie, has none to read; one
        // that keeps it from this process (a container's first) is passed
        // over: what the user runs, nsenter included, keeps it from nobody.
        if (::stat(QFile::encodeName(path).constData(), &status) == 0 &&
            status.st_dev == own.st_dev && status.st_ino == own.st_ino)
            return false;
    }
    return true;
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
    return runInOwnMountNamespace(testCommand(name));
}

std::vector<std::pair<std::string, FinishedRun>>
runTestInMountNamespacesMadeForAnother(const QString& name) {
    std::vector<std::pair<std::string, FinishedRun>> runs;
    const std::optional<FinishedRun> underShell =
        runInOwnMountNamespace(QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                           QStringLiteral("\"$0\" \"$@\"")} +
                               testCommand(name));
    if (!underShell)
        return runs;
    runs.emplace_back("a child of a shell, in the shell's namespace", *underShell);
    // A process that lives on in a namespace of its own, which the test enters
    // from outside.
    QProcess holder;
    holder.start(QStringLiteral("unshare"),
                 unshared + QStringList{QStringLiteral("sleep"), QStringLiteral("600")});
    if (!holder.waitForStarted())
        return runs;
    const QString holderNumber = QString::number(holder.processId());
    for (int attempt = 0; attempt < 500 && sameMountNamespace(QStringLiteral("self"), holderNumber);
         ++attempt)
        QThread::msleep(10);
    if (!sameMountNamespace(QStringLiteral("self"), holderNumber))
        runs.emplace_back("entered from outside into another process's namespace",
                          runThrough(QStringLiteral("nsenter"),
                                     {QStringLiteral("--mount=/proc/%1/ns/mnt").arg(holderNumber),
                                      QStringLiteral("--")},
                                     testCommand(name)));
    holder.kill();
    holder.waitForFinished();
    return runs;
}

bool inPrivateMountNamespaceOfItsOwn() {
    if (sameMountNamespace(QStringLiteral("self"), QString::number(::getppid())) ||
        !aloneInItsMountNamespace())
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace testsupport
