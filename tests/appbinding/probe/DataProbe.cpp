// Stand-ins for broken data-type libraries. PROBE_INTERFACE is the interface
// number it answers; PROBE_PARTIAL adds Start, Stop and GetTeamName only, so
// the library lacks most of the exports a data-type library must offer.
#include <cstdint>
#include <cstring>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    *number = PROBE_INTERFACE;
}

#ifdef PROBE_PARTIAL
namespace {
int startCalls = 0;
}

PROBE_EXPORT int ProbeStartCalls() {
    return startCalls;
}

PROBE_EXPORT void Start(void*, const char*, const char*, const char*, const char*, const char*,
                        const char*, const char*, const char*, const char*, std::uint16_t) {
    ++startCalls;
}

PROBE_EXPORT void Stop() {}

PROBE_EXPORT void GetTeamName(std::uint32_t, std::int16_t team, char* buffer) {
    std::strcpy(buffer, team == 1 ? "Probe United" : "");
}
#endif
