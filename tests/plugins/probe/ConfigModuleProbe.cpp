// A configuration module for the host's tests. Its name, the message its
// dialog answers and the state of its dialog come from compile definitions;
// without PROBE_NAME it lacks GetLibraryName. Its name carries the language
// it was told in the same load. Every call is appended, with its texts, to
// the file named like it with ".log".
#include "ProbeLog.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string language;

} // namespace

#ifdef PROBE_NAME
PROBE_EXPORT void GetLibraryName(char** buffer) {
    log("GetLibraryName");
    const std::string name = language.empty() ? PROBE_NAME : PROBE_NAME " in " + language;
    std::strncpy(*buffer, name.c_str(), 255);
    (*buffer)[255] = '\0';
}
#endif

PROBE_EXPORT void ShowDialogConfig(std::uint16_t* message) {
    log("ShowDialogConfig");
    *message = PROBE_MESSAGE;
}

PROBE_EXPORT void SetLanguage(const char* file) {
    language = file;
    log(std::string("SetLanguage ") + file);
}

PROBE_EXPORT void SetCountryDict(const char* file) {
    log(std::string("SetCountryDict ") + file);
}

PROBE_EXPORT void SetHelpFileName(const char* file) {
    log(std::string("SetHelpFileName ") + file);
}

PROBE_EXPORT void SetDataLibraryName(const char* name) {
    log(std::string("SetDataLibraryName ") + name);
}

PROBE_EXPORT void GetDialogConfigState(std::uint16_t* state) {
    log("GetDialogConfigState");
    *state = PROBE_STATE;
}
