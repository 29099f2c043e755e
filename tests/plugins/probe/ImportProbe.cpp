// An import/export plug-in for the host's tests. Its name, extension,
// tools, data type and the data library version it accepts come from
// compile definitions; its parameter 1 is the folder named in the file
// beside it named like it with ".folder", else its own folder; every call is
// appended, with its texts, to the file named like it with ".log".
#include "ProbeLog.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Copies into one of the host's buffers of `size` bytes: 256 for the texts,
// the path limit for a folder.
void copy(char* buffer, const char* text, std::size_t size = 256) {
    std::strncpy(buffer, text, size - 1);
    buffer[size - 1] = '\0';
}

} // namespace

PROBE_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    *number = 2;
}

PROBE_EXPORT void GetDataType(std::uint16_t* type) {
    *type = PROBE_DATATYPE;
}

PROBE_EXPORT void CheckVersionLibrary(std::uint16_t interfaceNumber, std::uint16_t major,
                                      std::uint16_t, std::uint16_t, std::uint16_t* accept) {
    *accept = interfaceNumber == 4 && major == PROBE_ACCEPT_MAJOR ? 1 : 0;
}

PROBE_EXPORT void GetExternApplicationName(char** name, char** extension, char** credit) {
    copy(*name, PROBE_NAME);
    copy(*extension, PROBE_EXTENSION);
    copy(*credit, "Credit of " PROBE_NAME);
}

PROBE_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    *major = 1;
    *minor = 1;
    *release = 0;
}

PROBE_EXPORT void Start(void*, const char* library, const char* folder, const char* user,
                        const char* email, const char* id) {
    log(std::string("Start ") + library + "|" + folder + "|" + user + "|" + email + "|" + id);
}

PROBE_EXPORT void Stop() {
    log("Stop");
}

PROBE_EXPORT void GetTool(std::uint16_t kind, std::uint16_t* available) {
    *available = kind == 1 ? PROBE_IMPORT : 1;
}

PROBE_EXPORT void SetRegistryKey(const char* key) {
    log(std::string("SetRegistryKey ") + key);
}

PROBE_EXPORT void GetParameter(std::uint16_t n, char** buffer) {
    log("GetParameter " + std::to_string(n));
    // Else its own folder: where the tests keep the foreign files.
    const std::string path = ownPath();
    std::string folder = path.substr(0, path.rfind('/'));
    std::getline(std::ifstream(path + ".folder"), folder);
    copy(*buffer, folder.c_str(), PATH_MAX);
}

PROBE_EXPORT void SetLanguage(const char* file) {
    log(std::string("SetLanguage ") + file);
}

PROBE_EXPORT void SaveAsBrezolant(const char* source, const char* target, const char* file) {
    log(std::string("SaveAsBrezolant ") + source + "|" + target + "|" + file);
}

PROBE_EXPORT void SaveFromBrezolant(const char* source, const char* target, const char* file) {
    log(std::string("SaveFromBrezolant ") + source + "|" + target + "|" + file);
}

PROBE_EXPORT void SetLastDay(std::uint8_t day) {
    log("SetLastDay " + std::to_string(day));
}
