// A library for the binding tests. Its build defines what it answers:
// PROBE_INTERFACE the interface number, PROBE_MAJOR/MINOR/RELEASE the version
// (each export is missing when its number is not defined), and PROBE_RECORDS
// the trace exports, keeping every record for the test to read.
#include "ProbeRecord.h"

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

#ifdef PROBE_INTERFACE
PROBE_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    *number = PROBE_INTERFACE;
}
#endif

#ifdef PROBE_MAJOR
PROBE_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    *major = PROBE_MAJOR;
    *minor = PROBE_MINOR;
    *release = PROBE_RELEASE;
}
#endif

#ifdef PROBE_RECORDS
PROBE_EXPORT std::vector<ProbeRecord>* ProbeRecords() {
    static std::vector<ProbeRecord> records;
    return &records;
}

PROBE_EXPORT std::string* ProbeAssignedFile() {
    static std::string fileName;
    return &fileName;
}

PROBE_EXPORT void Assign_File(const char* fileName) {
    *ProbeAssignedFile() = fileName;
}

PROBE_EXPORT void AddTrace(std::uint16_t first, std::uint16_t module, std::uint16_t number1,
                           std::uint16_t number2, std::uint16_t number3, std::uint16_t length,
                           const std::uint8_t* data) {
    ProbeRecords()->push_back({first,
                              module,
                              {number1, number2, number3},
                              std::string(reinterpret_cast<const char*>(data), length)});
}
#endif
