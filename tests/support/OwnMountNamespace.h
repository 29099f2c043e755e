#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// How a program run by a test ended, and what it wrote on its standard output.
struct FinishedRun {
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = 0;
    QByteArray output;
};

// Runs `command` (a program and its arguments) in a mount namespace of its
// own whose mounts propagate nowhere: what it mounts no other process sees,
// and it goes with the namespace when the command ends, killed or not.
// Nothing when no such namespace can be made here; a command still running
// after a minute is killed.
std::optional<FinishedRun> runInOwnMountNamespace(const QStringList& command);

// The same for the test `name` of this test program, disabled or not.
std::optional<FinishedRun> runTestInOwnMountNamespace(const QString& name);

// The test `name` of this test program, disabled or not, run in mount
// namespaces made for another process, where what it mounted would reach
// that process: as the child of a shell, in the shell's namespace, and
// entered from outside (nsenter) into the namespace of a process that lives
// on. Each namespace is one of its own, out of the machine's. What each run
// printed, after the way it was started; none where no namespace can be made.
std::vector<std::pair<std::string, FinishedRun>>
runTestInMountNamespacesMadeForAnother(const QString& name);

// Whether this process runs in a mount namespace made for it, as a run of the
// first two functions above has: another than that of the process that
// started it, and which no other process shares; its mounts are then made
// private to it, so that what it mounts reaches no other namespace. False
// otherwise: a test that mounts anything then refuses, as it would hide a
// folder of other processes.
bool inPrivateMountNamespaceOfItsOwn();

} // namespace testsupport
