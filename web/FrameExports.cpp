/*
 * Exported C entry points through which callers start and stop the web module and read or set its
 * settings, versions and texts. Each writes its answers only through the pointers it was given and
 * skips any that are null. Those that need the library fetch it from webmodule::library() inside
 * guarded. When it is null, they either do nothing or write a fixed default: 0, an empty text or
 * the unknown connection state.
 */
#include "BrezolVersion.h"
#include "ExportSupport.h"
#include "WebLibrary.h"
#include "WebModule.h"

#include <cstdint>

using namespace webexports;

namespace {

constexpr std::uint16_t interfaceNumber = 4;
// Versions of the HTTP client and socket components that callers were given
// from the start; kept so that what they show stays the same.
constexpr std::uint16_t httpVersion[] = {1, 47};
constexpr std::uint16_t socketVersion[] = {4, 47};
constexpr std::uint16_t emailText = 0;
constexpr std::uint16_t flagService = 1;
constexpr std::uint16_t blazonService = 2;

// Writes the two halves of a version pair; a null pointer skips only its own half, so a caller may
// ask for the major number alone.
void setPair(std::uint16_t* major, std::uint16_t* minor, const std::uint16_t (&value)[2]) {
    if (major)
        *major = value[0];
    if (minor)
        *minor = value[1];
}

} // namespace

BREZOL_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    if (number)
        *number = interfaceNumber;
}

BREZOL_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    if (major)
        *major = BREZOL_VERSION_MAJOR;
    if (minor)
        *minor = BREZOL_VERSION_MINOR;
    if (release)
        *release = BREZOL_VERSION_RELEASE;
}

BREZOL_EXPORT void Start(const char* settingsKey, const char* /*name*/, const char* userText,
                         const char* agentSuffix) {
    guarded([&] { webmodule::start(wide(text(settingsKey)), text(userText), text(agentSuffix)); });
}

BREZOL_EXPORT void Stop() {
    guarded([] { webmodule::stop(); });
}

BREZOL_EXPORT void SetLanguage(const char* languageLibraryFileName) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            library->langMgr().LoadLanguageLibrary(text(languageLibraryFileName));
    });
}

BREZOL_EXPORT void GetVersionHTTP(std::uint16_t* major, std::uint16_t* minor) {
    setPair(major, minor, httpVersion);
}

BREZOL_EXPORT void GetVersionSocket(std::uint16_t* major, std::uint16_t* minor) {
    setPair(major, minor, socketVersion);
}

// With no library the buffer is left untouched, unlike GetURL and LoadStringDLL, which then hand
// back an empty text.
BREZOL_EXPORT void GetEmailAddress(char** buffer) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            exportbuffer::copyText(buffer, library->resource().text(emailText));
    });
}

BREZOL_EXPORT void GetURL(char** buffer) {
    guarded([&] {
        TWebLibrary* library = webmodule::library();
        setText(buffer, library ? library->baseAddress() : QString());
    });
}

BREZOL_EXPORT void LoadStringDLL(std::uint16_t id, char** buffer) {
    guarded([&] {
        TWebLibrary* library = webmodule::library();
        exportbuffer::copyText(buffer, library ? library->resource().text(id) : std::string());
    });
}

// Only 1 turns web access on; 0 and any other value turn it off, so 2 counts as off.
BREZOL_EXPORT void SetConnect(std::uint16_t on) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            library->config().setWebAccess(on == 1);
    });
}

BREZOL_EXPORT void GetConnect(std::uint16_t* on) {
    guarded([&] {
        if (!on)
            return;
        // True when the library runs a local server even with web access switched off; the bool
        // becomes 0 or 1, and it is 0 without a library.
        TWebLibrary* library = webmodule::library();
        *on = library && (library->localServer() || library->config().webAccess());
    });
}

BREZOL_EXPORT void SetService(std::uint16_t kind, std::uint16_t on) {
    guarded([&] {
        TWebLibrary* library = webmodule::library();
        if (!library)
            return;
        // A kind other than 1 or 2 is ignored, and as with SetConnect only on == 1 switches the
        // service on.
        if (kind == flagService)
            library->config().setFlagService(on == 1);
        else if (kind == blazonService)
            library->config().setBlazonService(on == 1);
    });
}

BREZOL_EXPORT void GetService(std::uint16_t kind, std::uint16_t* on) {
    guarded([&] {
        TWebLibrary* library = webmodule::library();
        if (!library || !on)
            return;
        // An unknown kind leaves *on as the caller set it.
        if (kind == flagService)
            *on = library->config().flagService();
        else if (kind == blazonService)
            *on = library->config().blazonService();
    });
}

BREZOL_EXPORT void GetStatusConnection(std::uint16_t* state) {
    guarded([&] {
        if (!state)
            return;
        TWebLibrary* library = webmodule::library();
        *state = library ? library->connectionState() : TRasEncaps::unknown;
    });
}
