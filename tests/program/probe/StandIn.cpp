// The part of a stand-in that only differs by compile definitions: its name
// in the log and the interface number and version the program asks for.
#include "StandIn.h"

#include <cstdio>
#include <cstdlib>

void logEvent(const char* event) {
    const char* path = std::getenv("BREZOL_STANDIN_LOG");
    if (!path)
        return;
    // Plain C output: no static object of its own that could keep the
    // library loaded after dlclose or run after its unloading.
    if (std::FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s %s\n", STANDIN_NAME, event);
        std::fclose(log);
    }
}

void answerZero(std::uint16_t* target) {
    if (target)
        *target = 0;
}

void answerEmpty(char* buffer) {
    if (buffer)
        *buffer = '\0';
}

void answerEmpty(char** buffer) {
    if (buffer)
        answerEmpty(*buffer);
}

// Runs when the loader removes the library from the process: at its last
// dlclose, or at process exit when it is still loaded then.
__attribute__((destructor)) static void logUnloaded() {
    logEvent("unloaded");
}

STANDIN_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    if (number)
        *number = STANDIN_INTERFACE;
}

STANDIN_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    if (major)
        *major = STANDIN_MAJOR;
    if (minor)
        *minor = STANDIN_MINOR;
    answerZero(release);
}
