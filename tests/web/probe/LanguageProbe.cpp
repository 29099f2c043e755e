// A language library with the two texts the web library asks for: the
// language code of web addresses and the format of a failed download.
#include <cstdint>
#include <cstring>

extern "C" __attribute__((visibility("default"))) void LoadStringLanguage(int32_t id,
                                                                          char** buffer) {
    const char* text = id == 37 ? "en" : id == 13001 ? "Failed: %d %s" : "";
    std::strcpy(*buffer, text);
}
