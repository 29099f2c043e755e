/*
 * Asks a loaded library for its interface number and version through optional exports, answering
 * zeros when an export is absent. The version test compares major * 256 + minor on both sides.
 */
#include "LibraryProbe.h"

#include "Library.h"

std::uint16_t LibraryInterfaceNumber(const platform::Library& library) {
    std::uint16_t number = 0;
    if (const auto answer = library.function<void (*)(std::uint16_t*)>("GetInterfaceNumber"))
        answer(&number);
    return number;
}

void LibraryVersion(const platform::Library& library, std::uint16_t& major, std::uint16_t& minor,
                    std::uint16_t& release) {
    // Zeroed first, so a missing export answers 0.0.0.
    major = minor = release = 0;
    if (const auto answer =
            library.function<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*)>(
                "GetVersion"))
        answer(&major, &minor, &release);
}

bool LibraryReachesVersion(const platform::Library& library, std::uint16_t major,
                           std::uint16_t minor) {
    // Checked separately because the zeros of a missing export would otherwise pass a required
    // version of 0.0.
    if (!library.symbol("GetVersion"))
        return false;
    std::uint16_t foundMajor = 0;
    std::uint16_t foundMinor = 0;
    std::uint16_t foundRelease = 0;
    LibraryVersion(library, foundMajor, foundMinor, foundRelease);
    // Example: found 1.2 gives 258 against a required 1.0 of 256, which passes; found 0.255 gives
    // 255, which fails.
    return foundMajor * 256 + foundMinor >= major * 256 + minor;
}
