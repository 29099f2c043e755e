#pragma once

#include <QString>

namespace testsupport {

// Whether the shared library of the path (or of the name, for one the loader
// finds by itself) is loaded in this process, asked without loading it.
bool isLoaded(const QString& library);

} // namespace testsupport
