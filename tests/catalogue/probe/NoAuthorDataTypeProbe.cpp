// A data-type library without the author exports ("GetWeb", "GetFileWeb"):
// its data folder holds one league, which opens.
#include <cstdint>
#include <cstring>

// C linkage and default visibility let the loader find each entry point by its plain name, even
// when the library is built with hidden visibility.
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The caller supplies the buffer, which must be large enough for the text and its terminator.
void copy(char* buffer, const char* text) {
    std::strcpy(buffer, text);
}

} // namespace

PROBE_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    *number = 4;
}
PROBE_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    *major = 1;
    *minor = 0;
    *release = 0;
}
PROBE_EXPORT void GetNameData(std::uint16_t, char** text) {
    copy(*text, "No author");
}
PROBE_EXPORT void DetectFiles(void*) {}
PROBE_EXPORT void GetFileNumber(std::uint16_t* count) {
    *count = 1;
}
// Returns the same seasons, names and file for any index, matching the single file that
// GetFileNumber reports.
PROBE_EXPORT void GetFileName(std::uint16_t, std::uint16_t* firstYear, std::uint16_t* lastYear,
                              char* country, char* league, char* folder, char* file,
                              std::uint16_t* readOnly) {
    *firstYear = 2004;
    *lastYear = 2005;
    copy(country, "France");
    copy(league, "Ligue 1");
    copy(folder, "");
    copy(file, "l04.chp");
    *readOnly = 0;
}
// Accepts any file name and reports success with a fixed handle, which FreeFile ignores.
PROBE_EXPORT void SetDataFile(const char*, std::uint32_t* handle, std::uint16_t* ok) {
    *handle = 7;
    *ok = 1;
}
PROBE_EXPORT void FreeFile(std::uint32_t) {}
