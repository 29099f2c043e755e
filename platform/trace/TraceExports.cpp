/*
 * Provides C entry points that report the library's version and interface number and forward file
 * names and trace records to one TraceLog shared by every call. Exceptions are caught so that none
 * crosses the C boundary.
 */
#include "TraceLog.h"

#include <cstdint>

// The exports the program looks for in its trace library.

namespace {

constexpr std::uint16_t interfaceNumber = 2;
// The program accepts a trace library from version 3.0 on.
constexpr std::uint16_t versionMajor = 3;
constexpr std::uint16_t versionMinor = 0;
constexpr std::uint16_t versionRelease = 0;

// The function-local static is built on first use, and C++ makes that initialisation thread-safe.
TraceLog& traceLog() {
    static TraceLog log;
    return log;
}

} // namespace

#define TRACE_EXPORT extern "C" __attribute__((visibility("default")))

// Any out pointer may be null; only non-null ones are written.
TRACE_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    if (major)
        *major = versionMajor;
    if (minor)
        *minor = versionMinor;
    if (release)
        *release = versionRelease;
}

TRACE_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    if (number)
        *number = interfaceNumber;
}

TRACE_EXPORT void Assign_File(const char* fileName) {
    try {
        // A null name becomes empty, which clears the log file name so later records are dropped.
        traceLog().assign(fileName ? fileName : "");
    } catch (...) {
    }
}

TRACE_EXPORT void AddTrace(std::uint16_t first, std::uint16_t module, std::uint16_t number1,
                           std::uint16_t number2, std::uint16_t number3, std::uint16_t length,
                           const std::uint8_t* data) {
    try {
        traceLog().add({first, module, {number1, number2, number3}, length, data});
    } catch (...) {
    }
}
