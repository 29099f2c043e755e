#pragma once

#include "binding/Trace.h"
#include "Library.h"
#include "ProbeRecord.h"
#include "TempFolder.h"

#include <memory>
#include <QString>

namespace apptest {

// The process's QApplication, made on first use (offscreen in the tests).
void ensureGuiApplication();

// A probe library built for these tests.
QString probePath(const QString& name);

// A private program folder for the test's lifetime.
class ProgramFolderScope {
public:
    ProgramFolderScope();
    ~ProgramFolderScope();
    QString path() const { return folder_.path(); }
    // Copies a probe library into the folder under the given file name.
    void addProbe(const QString& probe, const QString& fileName) const;

private:
    testsupport::TempFolder folder_;
};

// A recording trace library installed as the program's global trace.
class RecordingTrace {
public:
    explicit RecordingTrace(const QString& probe = QStringLiteral("trace_recorder"));
    ~RecordingTrace();
    const CTrace& trace() const { return *trace_; }
    const std::vector<ProbeRecord>& records() const;
    std::string assignedFile() const;
    QString folder() const { return programFolder_.path(); }

private:
    ProgramFolderScope programFolder_;
    std::unique_ptr<CTrace> trace_;
    platform::Library recorder_;
};

// An empty home and configuration folder, and a private program folder.
class SettingsHome {
public:
    SettingsHome();
    ~SettingsHome();
    QString home() const { return folder_.filePath("home"); }
    QString config() const { return folder_.filePath("config"); }
    QString documents() const { return home() + "/Documents/Brezolant/"; }
    QString program() const { return programFolder_.path() + '/'; }

private:
    testsupport::TempFolder folder_;
    ProgramFolderScope programFolder_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};

} // namespace apptest
