/*
 * Holds, while alive, the GUI application, the build's program folder and an XDG_CONFIG_HOME under
 * `folder`, saving the old variable so the destructor puts it back and clears the program folder.
 */
#include "PluginTestFolders.h"

#include "ProgramFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QDir>

namespace plugintest {

PluginTestFolders::PluginTestFolders(const QString& folder)
    : oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    testsupport::ensureGuiApplication();
    platform::setProgramFolder(testsupport::programDir());
    qputenv("XDG_CONFIG_HOME", QDir(folder).filePath(QStringLiteral("config")).toLocal8Bit());
}

PluginTestFolders::~PluginTestFolders() {
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    platform::setProgramFolder(QString());
}

} // namespace plugintest
