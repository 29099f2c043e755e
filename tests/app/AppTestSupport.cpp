/*
 * Helpers that give app tests a QApplication, a private program folder, a recording trace and a
 * private home and configuration folder. Each class sets its state in the constructor and undoes
 * it in the destructor, so a test makes one on the stack for the scope it needs.
 */
#include "AppTestSupport.h"

#include "ProgramFolder.h"
#include "shell/BrezolApplication.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>

namespace apptest {

void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    // Static, because QApplication keeps argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    // Never deleted: the application lasts until the process ends.
    new TBrezolApplication(argc, argv);
}

QString probePath(const QString& name) {
    return QStringLiteral(APP_PROBE_DIR "/") + name + QStringLiteral(".so");
}

ProgramFolderScope::ProgramFolderScope() {
    platform::setProgramFolder(folder_.path());
}

ProgramFolderScope::~ProgramFolderScope() {
    // The folder is reset to empty rather than to whatever was set before.
    platform::setProgramFolder(QString());
}

void ProgramFolderScope::addProbe(const QString& probe, const QString& fileName) const {
    EXPECT_TRUE(QFile::copy(probePath(probe), folder_.filePath(fileName))) << probe.toStdString();
}

RecordingTrace::RecordingTrace(const QString& probe) {
    programFolder_.addProbe(probe, QStringLiteral("trace.so"));
    trace_ = std::make_unique<CTrace>("brezol");
    // The same file loaded again reaches the instance CTrace holds.
    recorder_.load(programFolder_.path() + QStringLiteral("/trace.so"));
    // Set last, once the trace and its recorder are both ready.
    setGlobalTrace(trace_.get());
}

RecordingTrace::~RecordingTrace() {
    // Cleared first, before the members (trace_ and the recorder) are destroyed after this body.
    setGlobalTrace(nullptr);
}

const std::vector<ProbeRecord>& RecordingTrace::records() const {
    return *recorder_.function<ProbeRecordsFunction>("ProbeRecords")();
}

std::string RecordingTrace::assignedFile() const {
    return *recorder_.function<ProbeAssignedFileFunction>("ProbeAssignedFile")();
}

SettingsHome::SettingsHome()
    : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
    QDir().mkpath(home());
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
}

SettingsHome::~SettingsHome() {
    qputenv("HOME", savedHome_);
    qputenv("XDG_CONFIG_HOME", savedConfig_);
}

} // namespace apptest
