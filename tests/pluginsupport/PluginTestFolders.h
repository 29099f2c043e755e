#pragma once

#include <QByteArray>
#include <QString>

namespace plugintest {

// For the time of a test of real plug-ins: the GUI application, the build's
// program folder (where the plug-ins find the data library) and a
// configuration folder of the test's own, "config" under `folder`. The
// configuration folder and the program folder are restored as it goes.
class PluginTestFolders {
public:
    explicit PluginTestFolders(const QString& folder);
    ~PluginTestFolders();
    PluginTestFolders(const PluginTestFolders&) = delete;
    PluginTestFolders& operator=(const PluginTestFolders&) = delete;

private:
    QByteArray oldConfig_;
};

} // namespace plugintest
