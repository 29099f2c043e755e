#include "BrezolVersion.h"
#include "PictureFormat.h"
#include "PictureSaver.h"

#include <cstdint>
#include <cstring>

// The exports the program looks for in its picture-format library.

namespace {

constexpr std::uint16_t interfaceNumber = 1;
// The size of the caller's text buffers.
constexpr std::size_t textBufferSize = 256;

} // namespace

#define PICT_EXPORT extern "C" __attribute__((visibility("default")))

PICT_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    if (number)
        *number = interfaceNumber;
}

PICT_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    if (major)
        *major = BREZOL_VERSION_MAJOR;
    if (minor)
        *minor = BREZOL_VERSION_MINOR;
    if (release)
        *release = BREZOL_VERSION_RELEASE;
}

// The library shows no window and no text: the host's window and language
// change nothing, but the host brackets every use with these calls.
PICT_EXPORT void Start(void*) {}
PICT_EXPORT void Stop() {}
PICT_EXPORT void SetLanguage(const char*) {}

PICT_EXPORT void GetFormatNumber(std::uint16_t* count) {
    if (count)
        *count = std::uint16_t(pictureFormats().size());
}

PICT_EXPORT void GetFormatName(std::uint16_t index, char** name) {
    if (!name || !*name)
        return;
    const auto formats = pictureFormats();
    const char* filter = index >= 1 && index <= formats.size() ? formats[index - 1u].filter : "";
    std::strncpy(*name, filter, textBufferSize - 1);
    (*name)[textBufferSize - 1] = '\0';
}

PICT_EXPORT void Save(const char* source, std::uint16_t count, const char* destination,
                      const char* options, std::uint16_t* status) {
    bool saved = false;
    try {
        saved = source && destination &&
                savePicture(source, count, destination, options ? options : "");
    } catch (...) {
    }
    if (status)
        *status = saved ? 1 : 0;
}
