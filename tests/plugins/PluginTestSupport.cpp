/*
 * PluginFolder makes a temporary folder the program folder for its lifetime and clears the program
 * folder when destroyed. Tests fill it with copies of the built probes, tell a probe which folder
 * to answer through a .folder file, and read back its .log file.
 */
#include "PluginTestSupport.h"

#include "ProgramFolder.h"

#include <QApplication>
#include <QFile>

namespace pluginstest {

PluginFolder::PluginFolder() {
    platform::setProgramFolder(folder_.path());
}

PluginFolder::~PluginFolder() {
    platform::setProgramFolder(QString());
}

QString PluginFolder::AddProbe(const char* probe, const QString& name) const {
    const QString base = folder_.filePath(name);
    // QFile::copy does not overwrite an existing file, so adding a probe twice under one name
    // keeps the first copy.
    QFile::copy(QStringLiteral(PLUGINS_PROBE_DIR "/") + QLatin1String(probe) +
                    QStringLiteral(".so"),
                base + QStringLiteral(".so"));
    return base;
}

void PluginFolder::SetProbeFolder(const QString& name, const QString& folder) const {
    QFile file(folder_.filePath(name + QStringLiteral(".folder")));
    if (file.open(QIODevice::WriteOnly))
        file.write(folder.toLocal8Bit());
}

QStringList PluginFolder::Log(const QString& name) const {
    QFile file(folder_.filePath(name + QStringLiteral(".log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Dropping empty parts keeps the trailing newline from adding an empty last line.
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace pluginstest
