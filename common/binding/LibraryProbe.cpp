#include "LibraryProbe.h"

#include "Library.h"

std::uint16_t LibraryInterfaceNumber(const platform::Library& library) {
    std::uint16_t number = 0;
    if (const auto answer = library.function<void (*)(std::uint16_t*)>("GetInterfaceNumber"))
        answer(&number);
    return number;
}

bool LibraryReachesVersion(const platform::Library& library, std::uint16_t major,
                           std::uint16_t minor) {
    const auto answer =
        library.function<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*)>("GetVersion");
    if (!answer)
        return false;
    std::uint16_t foundMajor = 0;
    std::uint16_t foundMinor = 0;
    std::uint16_t foundRelease = 0;
    answer(&foundMajor, &foundMinor, &foundRelease);
    return foundMajor * 256 + foundMinor >= major * 256 + minor;
}
