// IsUnicode: the two Greek libraries, whose texts callers decode as UTF-8.
#include "ExportBuffer.h"

#include <cstdint>

BREZOL_EXPORT void IsUnicode(uint16_t* unicode) {
    if (unicode)
        *unicode = 1;
}
