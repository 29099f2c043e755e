/*
 * Reads a named resource from another loaded module through its GetModuleResource export, and
 * copies the bytes into a QByteArray.
 */
#include "ModuleResourceReader.h"

#include "Library.h"

#include <cstdint>

QByteArray readModuleResource(const platform::Library& module, const char* name) {
    using GetModuleResourceFunction = uint8_t (*)(const char*, const unsigned char**, uint32_t*);
    const auto getResource = module.function<GetModuleResourceFunction>("GetModuleResource");
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    // The result is empty if the export is missing, reports failure, or gives a null data pointer.
    if (!getResource || !getResource(name, &data, &size) || !data)
        return {};
    // The bytes are copied, so the result does not depend on the module staying loaded.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
