/*
 * Answers GetModuleResource by searching the module's generated table in order, comparing names
 * while ignoring letter case.
 */
#include "ModuleResource.h"

#include <strings.h>

extern "C" uint8_t GetModuleResource(const char* name, const unsigned char** data, uint32_t* size) {
    // If any pointer is null, it returns 0 and leaves the outputs untouched.
    if (!name || !data || !size)
        return 0;
    for (std::size_t i = 0; i < moduleResourceCount; ++i) {
        const TModuleResourceEntry& entry = moduleResourceTable[i];
        // The first entry with a matching name wins.
        if (strcasecmp(entry.name, name) == 0) {
            *data = entry.data;
            *size = entry.size;
            return 1;
        }
    }
    return 0;
}
