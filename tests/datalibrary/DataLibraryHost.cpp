/*
 * Binds the data library's exports for the tests through one shared host. The host is built on the
 * first call to instance(). It resolves the library in the program folder, makes sure a GUI
 * application exists, and throws when the library does not load. Each wrapper looks its export up
 * by name through fn, which throws on a missing export, and calls it with the export's fixed
 * signature. League handles come back as 32-bit numbers, with 0 standing for none.
 */
#include "DataLibraryHost.h"

#include "LibraryResolver.h"
#include "TestApplication.h"
#include "TestPaths.h"

DataLibraryHost& DataLibraryHost::instance() {
    // A function-local static, built on the first call; if the constructor throws, the next call
    // tries again.
    static DataLibraryHost host;
    return host;
}

DataLibraryHost::DataLibraryHost()
    : library_(platform::resolveLibraryPath("BrezolData.dll", testsupport::programDir())) {
    testsupport::ensureGuiApplication();
    if (!library_.isLoaded())
        throw std::runtime_error("BrezolData.so does not load: " +
                                 library_.errorString().toStdString());
}

void DataLibraryHost::start(const std::string& dataFolder, void* hostWindow,
                            const std::string& userName) {
    using StartFunction =
        void (*)(void*, const char*, const char*, const char*, const char*, const char*,
                 const char*, const char*, const char*, const char*, std::uint16_t);
    // Start takes nine texts and a number: the fixed text "Brezolant", the data folder and the
    // user name are given, the other six texts are empty and the number is 0.
    fn<StartFunction>("Start")(hostWindow, "Brezolant", dataFolder.c_str(), userName.c_str(), "",
                               "", "", "", "", "", 0);
}

void DataLibraryHost::stop() {
    fn<void (*)()>("Stop")();
}

std::uint32_t DataLibraryHost::create(int teams, int days, const std::string& name) {
    // The name is passed as a writable char* in a path-sized buffer with guard bytes behind it, so
    // an overlong write can be checked.
    GuardedName fileName(name.c_str());
    std::uint32_t league = 0;
    // Country "Land", league "Liga" and the seasons 2003 and 2004 are fixed; teams and days are
    // cut to 16 bits.
    fn<void (*)(const char*, const char*, std::uint16_t, std::uint16_t, std::int16_t, std::int16_t,
                char*, std::uint32_t*)>("CreateDataFile")(
        "Land", "Liga", 2003, 2004, static_cast<std::int16_t>(teams),
        static_cast<std::int16_t>(days), fileName.data(), &league);
    // Stays 0 when the export writes no handle.
    return league;
}

std::uint32_t DataLibraryHost::open(const std::string& fileName) {
    std::uint32_t league = 0;
    std::uint16_t ok = 0;
    fn<void (*)(const char*, std::uint32_t*, std::uint16_t*)>("SetDataFile")(fileName.c_str(),
                                                                             &league, &ok);
    // A handle counts only when the export sets ok to exactly 1; any other flag gives 0, even if a
    // handle was written.
    return ok == 1 ? league : 0;
}

void DataLibraryHost::free(std::uint32_t league) {
    fn<void (*)(std::uint32_t)>("FreeFile")(league);
}

std::string DataLibraryHost::folderName(std::uint16_t kind) {
    GuardedName buffer;
    // The export gets the address of a pointer into the buffer, which starts as "untouched", so a
    // kind the export does not answer returns that text.
    fn<void (*)(std::uint16_t, char**)>("GetFolderName")(kind, buffer.reference());
    return buffer.text();
}
