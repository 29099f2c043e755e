/*
 * RTLD_NOLOAD answers a handle only for a library already loaded, and that handle's reference is
 * dropped at once.
 */
#include "LoadedLibrary.h"

#include <dlfcn.h>
#include <QFile>

namespace testsupport {

bool isLoaded(const QString& library) {
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace testsupport
