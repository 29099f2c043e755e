#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <optional>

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

// Whether this process runs in a mount namespace other than that of the
// process that started it, as a run of the functions above does; its mounts
// are then made private to it, so that what it mounts reaches no other
// namespace. False in the namespace of its parent: a test that mounts
// anything then refuses, as it would hide a folder of the machine.
bool inPrivateMountNamespaceOfItsOwn();

} // namespace testsupport
