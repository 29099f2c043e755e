#include "OwnMountNamespace.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>

namespace {

// The sanitizers' runtime reads /proc itself and stops a program that runs
// without it, before anything of ours runs.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

// Runs the command in a mount namespace of its own whose /proc is an empty
// folder, as in a chroot or a container without /proc; its exit code, or
// nothing when no such namespace can be made here.
std::optional<int> runWithoutProc(const QStringList& command, QByteArray* output = nullptr) {
    const std::optional<testsupport::FinishedRun> run = testsupport::runInOwnMountNamespace(
        QStringList{"sh", "-c",
                    "mount -t tmpfs none /proc && test ! -e /proc/self || exit 77; "
                    "exec \"$@\"",
                    "sh"} +
        command);
    if (!run || run->exitStatus != QProcess::NormalExit || run->exitCode == 77)
        return std::nullopt;
    if (output)
        *output = run->output;
    return run->exitCode;
}

// Without /proc the program finds its folder and loads its libraries from
// it by the names it uses, and the regular-file gate reads its files.
TEST(WithoutProc, TheProgramLoadsItsLibrariesAndReadsItsFiles) {
    if (sanitized)
        GTEST_SKIP() << "the sanitizers' runtime cannot run without /proc";
    if (!runWithoutProc({"true"}))
        GTEST_SKIP() << "no mount namespace can be made here";
    const testsupport::TempFolder folder;
    const QString league = folder.write("league.chp", "league bytes");
    const QString probes = QDir(QStringLiteral(PROBE_DIR)).canonicalPath();
    QByteArray output;
    ASSERT_EQ(runWithoutProc({probes + "/folderprobe", league}, &output), 0);
    EXPECT_EQ(QString::fromLocal8Bit(output).split('\n'),
              (QStringList{probes, probes, "league bytes", ""}));
}

} // namespace
