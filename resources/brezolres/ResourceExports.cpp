#include <cstdint>

// The exports the program checks in its resource library; the pictures
// themselves are read through GetModuleResource.

namespace {

constexpr std::uint16_t interfaceNumber = 1;
// Not the project version: the program refuses a resource library older than
// 2.1, so this library answers its own version.
constexpr std::uint16_t versionMajor = 2;
constexpr std::uint16_t versionMinor = 1;
constexpr std::uint16_t versionRelease = 0;

} // namespace

#define RESOURCE_EXPORT extern "C" __attribute__((visibility("default")))

RESOURCE_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    if (number)
        *number = interfaceNumber;
}

RESOURCE_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor,
                                std::uint16_t* release) {
    if (major)
        *major = versionMajor;
    if (minor)
        *minor = versionMinor;
    if (release)
        *release = versionRelease;
}
