#pragma once

#include "TempFolder.h"
#include "TestApplication.h"

#include <QString>
#include <QStringList>

namespace pluginstest {

// Listed first in a fixture, so that its widgets come after the application.
struct GuiApplication {
    GuiApplication() { testsupport::ensureGuiApplication(); }
};

// A program folder of the test's own, holding copies of the test plug-ins.
class PluginFolder {
public:
    PluginFolder();
    ~PluginFolder();
    PluginFolder(const PluginFolder&) = delete;
    PluginFolder& operator=(const PluginFolder&) = delete;

    // Copies the probe as <name>.so; answers the path less ".so".
    QString AddProbe(const char* probe, const QString& name) const;
    // The folder a plug-in copy answers as its parameter 1.
    void SetProbeFolder(const QString& name, const QString& folder) const;
    // The lines a plug-in copy logged.
    QStringList Log(const QString& name) const;
    QString path() const { return folder_.path(); }

private:
    testsupport::TempFolder folder_;
};

} // namespace pluginstest
