/*
 * Checks a path's bytes against PATH_MAX, leaving room for the terminating zero, and each
 * slash-separated part against NAME_MAX.
 */
#include "PathLimits.h"

#include <algorithm>

namespace platform {

bool fitsTheSystem(std::string_view bytes) {
    if (bytes.size() >= nameBufferSize)
        return false;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('/', start), bytes.size());
        if (end - start > componentLimit)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace platform
