/*
 * Loads the leagues library once for the test program and calls its exports by name through fn,
 * which flags any export it cannot find. Each wrapper fixes the signature of one export.
 */
#include "LeaguesLibraryHost.h"

#include "LibraryResolver.h"
#include "TestApplication.h"
#include "TestPaths.h"

LeaguesLibraryHost& LeaguesLibraryHost::instance() {
    static LeaguesLibraryHost host;
    return host;
}

LeaguesLibraryHost::LeaguesLibraryHost()
    : library_(platform::resolveLibraryPath("brezolleagues.dll", testsupport::programDir())) {
    testsupport::ensureGuiApplication();
    if (!library_.isLoaded())
        ADD_FAILURE() << "BrezolLeagues.so does not load: " << library_.errorString().toStdString();
}

void LeaguesLibraryHost::start(void* window, const char* settingsKey) {
    fn<void (*)(void*, const char*, const void*)>("Start")(window, settingsKey, nullptr);
}

void LeaguesLibraryHost::stop() {
    fn<void (*)()>("Stop")();
}

void LeaguesLibraryHost::setText(const char* exportName, const std::string& value) {
    fn<void (*)(const char*)>(exportName)(value.c_str());
}

std::uint16_t LeaguesLibraryHost::answer(const char* exportName, std::uint16_t initial) {
    std::uint16_t value = initial;
    // The export writes through the pointer. If it writes nothing, the initial value comes back,
    // which is 77 by default.
    fn<void (*)(std::uint16_t*)>(exportName)(&value);
    return value;
}

std::string LeaguesLibraryHost::libraryName() {
    char buffer[256] = "untouched";
    char* pointer = buffer;
    // Only text the export copies into buffer is returned, since pointer is never read back. If
    // the export writes nothing, the result is "untouched".
    fn<void (*)(char**)>("GetLibraryName")(&pointer);
    return buffer;
}
