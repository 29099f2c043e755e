#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Turns the library names the program uses ("BrezolData.dll", "brezolen") into
// files of the program folder: ".dll" stands for ".so", a name without an
// extension gets ".so", and names match without regard to letter case.
// A name that carries a folder is used as given.
QString resolveLibraryPath(const QString& name, const QString& folder);
QString resolveLibraryPath(const QString& name);

// Files of the folder matching a pattern such as "Brezol*.dll", letter case
// ignored, sorted by name.
QStringList findLibraries(const QString& pattern, const QString& folder);

// The name less its extension, plus "." ("brezolen.so" -> "brezolen."), from
// which names of companion files are derived.
QString derivedBaseName(const QString& libraryFileName);

} // namespace platform
