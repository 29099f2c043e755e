#pragma once

#include <QByteArray>

namespace platform {
class Library;
}

// The named resource of a loaded module through its GetModuleResource export;
// empty when the module lacks the export or the resource.
QByteArray readModuleResource(const platform::Library& module, const char* name);
