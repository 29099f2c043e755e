// A web leagues library for the binding's tests. Every call is appended,
// with its arguments, to the file named like it with ".log". The answer of
// the services is the number on the first line of the file named like it
// with ".answer" (0 without one); the rest of that line is the report file
// that StartAutoDownload writes into the caller's buffer. Without
// PROBE_SERVICES it holds only the setters.
#include "ProbeLog.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

PROBE_EXPORT void SetDataLibraryName(const char* name) {
    log(std::string("SetDataLibraryName ") + name);
}

PROBE_EXPORT void SetCountryDict(const char* file) {
    log(std::string("SetCountryDict ") + file);
}

PROBE_EXPORT void SetLanguage(const char* file) {
    log(std::string("SetLanguage ") + file);
}

PROBE_EXPORT void SetHelpFileName(const char* file) {
    log(std::string("SetHelpFileName ") + file);
}

#ifdef PROBE_SERVICES
namespace {

std::string pointer(const void* address) {
    std::ostringstream text;
    text << std::hex << reinterpret_cast<std::uintptr_t>(address);
    return text.str();
}

std::uint16_t answer(std::string* reportFile = nullptr) {
    std::ifstream file(ownPath() + ".answer");
    std::uint16_t value = 0;
    file >> value;
    if (reportFile) {
        file >> std::ws;
        std::getline(file, *reportFile);
    }
    return value;
}

} // namespace

// The web library comes as the system's handle: its exports are found
// through it without loading the library again.
PROBE_EXPORT void Start(void* window, const char* settingsKey, void* webLibrary) {
    const bool usable = webLibrary && dlsym(webLibrary, "GetStatusConnection");
    log("Start " + pointer(window) + ' ' + settingsKey +
        (usable ? " web library" : " no web library"));
}

PROBE_EXPORT void Stop() {
    log("Stop");
}

PROBE_EXPORT void SetLeagueFileName(void* window, const char* leagueList, const char* dataFolder,
                                    const char* text, std::uint16_t automatic) {
    log("SetLeagueFileName " + pointer(window) + '|' + leagueList + '|' + dataFolder + '|' + text +
        '|' + std::to_string(automatic));
}

PROBE_EXPORT void SelectLeagues(std::uint16_t* value) {
    log("SelectLeagues");
    *value = answer();
}

PROBE_EXPORT void CheckAutoDownload(std::uint16_t* value) {
    log("CheckAutoDownload");
    *value = answer();
}

PROBE_EXPORT void StartAutoDownload(std::uint16_t* value, char** reportFile) {
    log("StartAutoDownload");
    std::string report;
    *value = answer(&report);
    std::strncpy(*reportFile, report.c_str(), 255);
    (*reportFile)[255] = '\0';
}

PROBE_EXPORT void DlgWizardConfig(std::uint16_t* value) {
    log("DlgWizardConfig");
    *value = answer();
}

PROBE_EXPORT void DlgWizardManage(std::uint16_t* value) {
    log("DlgWizardManage");
    *value = answer();
}
#endif
