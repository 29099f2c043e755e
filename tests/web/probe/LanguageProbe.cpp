// A language library with the texts the web library asks for: the language
// code of web addresses and the formats of a failed and of a cut download.
#include <cstdint>
#include <cstring>

extern "C" __attribute__((visibility("default"))) void LoadStringLanguage(int32_t id,
                                                                          char** buffer) {
    const char* text = id == 37      ? "en"
                       : id == 13001 ? "Failed: %d %s"
                       : id == 13002 ? "Cut at its limit of %d bytes"
                                     : "";
    std::strcpy(*buffer, text);
}
