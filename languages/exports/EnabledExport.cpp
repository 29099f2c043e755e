// IsEnabled: the Greek library only. It answers whether the system can show
// its Unicode texts, which every system this program runs on can.
#include "ExportBuffer.h"

#include <cstdint>

BREZOL_EXPORT void IsEnabled(uint16_t* enabled) {
    if (enabled)
        *enabled = 1;
}
