// Leaves a mark when it is loaded: the file named by BREZOL_LOAD_MARK. Built
// with PROBE_PLUGIN it is an import plug-in without parameter that logs
// each SetParameter call to the file named by BREZOL_PARAMETER_LOG.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

#ifndef PROBE_PLUGIN
__attribute__((constructor)) static void markLoaded() {
    if (const char* mark = std::getenv("BREZOL_LOAD_MARK"))
        if (std::FILE* file = std::fopen(mark, "w"))
            std::fclose(file);
}
#endif

PROBE_EXPORT void GetInterfaceNumber(unsigned short* number) {
    *number = 2;
}

#ifdef PROBE_PLUGIN
PROBE_EXPORT void GetExternApplicationName(char** name, char** extension, char** credit) {
    std::strcpy(*name, "Probe");
    std::strcpy(*extension, "prb");
    std::strcpy(*credit, "(C) the probe");
}
PROBE_EXPORT void SaveAsBrezolant(const char*, const char*, const char*) {}
PROBE_EXPORT void CheckParameter(unsigned short, unsigned short* valid) {
    *valid = 0;
}
PROBE_EXPORT void GetParameter(unsigned short, char** buffer) {
    **buffer = '\0';
}
PROBE_EXPORT void SetParameter(unsigned short n, const char* value) {
    if (const char* log = std::getenv("BREZOL_PARAMETER_LOG"))
        if (std::FILE* file = std::fopen(log, "a")) {
            std::fprintf(file, "%u=%s\n", n, value);
            std::fclose(file);
        }
}
#endif
