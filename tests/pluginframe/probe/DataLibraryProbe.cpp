// A stand-in for the data library with only a few of its exports: its
// interface, version (compile definitions), counted Start and Stop, and
// GetUpperLimit. ProbeStartCount answers how many starts are pending.
#include <cstdint>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int startCount = 0;
}

PROBE_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    *number = 4;
}

PROBE_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    *major = PROBE_MAJOR;
    *minor = PROBE_MINOR;
    *release = 0;
}

PROBE_EXPORT void Start(void*, const char*, const char*, const char*, const char*, const char*,
                        const char*, const char*, const char*, const char*, std::uint16_t) {
    ++startCount;
}

PROBE_EXPORT void Stop() {
    --startCount;
}

PROBE_EXPORT void GetUpperLimit(std::uint16_t, std::uint16_t* limit) {
    *limit = 9;
}

PROBE_EXPORT int ProbeStartCount() {
    return startCount;
}
