#pragma once

#include <QString>

namespace plugintest {

// A real plug-in's exports as the host calls them: its start, and the
// conversions into (SaveFromBrezolant) and out of (SaveAsBrezolant) its format.
using PluginStart = void (*)(void*, const char*, const char*, const char*, const char*,
                             const char*);
using Conversion = void (*)(const char*, const char*, const char*);

// The boxes that end a plain import, and the start of a plain export's.
inline const QString createdBox = QStringLiteral("League successfully created");
inline const QString exportedBox = QStringLiteral("League successfully exported\nFile: ");

} // namespace plugintest
