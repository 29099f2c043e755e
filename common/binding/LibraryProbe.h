#pragma once

#include <cstdint>

namespace platform {
class Library;
}

// The acceptance tests of the bindings that report nothing when a library is
// not acceptable (the picture-format and blazon bindings).

// The library's version; zeros without the export.
void LibraryVersion(const platform::Library& library, std::uint16_t& major, std::uint16_t& minor,
                    std::uint16_t& release);
// The library's interface number; 0 without the export.
std::uint16_t LibraryInterfaceNumber(const platform::Library& library);
// True when the library's major * 256 + minor reaches the required one; false
// without the export. The release number takes no part.
bool LibraryReachesVersion(const platform::Library& library, std::uint16_t major,
                           std::uint16_t minor);
