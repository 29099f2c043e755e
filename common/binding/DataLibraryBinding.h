#pragma once

#include "DataExports.h"
#include "Library.h"

#include <array>
#include <cstdint>
#include <string>

// A binding of the data library, as the program and each plug-in hold one:
// the library loaded by file name (a bare name is looked for in the program
// folder), its interface 4 and minimum version tested, the exports of the
// binding list looked up at once, and its start and stop. The derived
// bindings add one forwarder per export they call.
class TDataLibraryBinding {
public:
    TDataLibraryBinding(const TDataLibraryBinding&) = delete;
    TDataLibraryBinding& operator=(const TDataLibraryBinding&) = delete;

    // True when the library loaded, passed its tests and has every export of
    // the binding list.
    bool IsValid() const { return valid_; }
    std::uint16_t GetInterfaceNumber() const; // 0 without the export
    // All 0 without the export.
    void GetVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release) const;

    // Keeps the host window (a QWidget*); when valid, calls the library's
    // Start with it, the nine texts and the option bits, then
    // SetWebEntityFileName when the entity file name is not empty.
    void StartDataLibrary(void* hostWindow, const std::string& applicationName,
                          const std::string& dataFolder, const std::string& authorName,
                          const std::string& authorEMail, const std::string& thirdText,
                          const std::string& webBase, const std::string& xmlFolder,
                          const std::string& dtdFolder, const std::string& stylesheetFolder,
                          std::uint16_t options, const std::string& entityFile);
    void SetWebEntityFileName(const std::string& fileName);
    // The data model's limit table entry; 0 unbound.
    std::uint16_t GetUpperLimit(std::uint16_t entry) const;

protected:
    // How the binding's starts and stops pair. The program's binding starts
    // the library at every StartDataLibrary and stops it once when it lets
    // the library go. A plug-in's binding works on the module the host has
    // started, and the library counts its starts: it starts the library once
    // and stops only the start it sent.
    enum class TStarts { EveryCall, Once };

    // minimumVersion is major * 256 + minor; 0 tests no version.
    TDataLibraryBinding(TStarts starts, std::uint16_t minimumVersion)
        : starts_(starts), minimumVersion_(minimumVersion) {}
    ~TDataLibraryBinding() { Release(); }

    // Lets the bound library go, then loads `fileName` and tests it. A
    // library that fails a test stays loaded, with nothing bound; a library
    // that passes has every export that exists bound, even when another one
    // is missing.
    bool Bind(const std::string& fileName);
    // Stops the library as the binding's starts say, forgets the exports and
    // unloads it.
    void Release();

    bool IsLoaded() const { return library_.isLoaded(); }
    const std::string& LibraryName() const { return libraryName_; }
    void* Bound(std::size_t slot) const { return functions_[slot]; }
    void* PerCall(const char* exportName) const { return library_.symbol(exportName); }
    void* HostWindow() const { return hostWindow_; }

private:
    bool ReachesMinimumVersion() const;

    const TStarts starts_;
    const std::uint16_t minimumVersion_;
    platform::Library library_;
    std::string libraryName_;
    std::array<void*, dataexports::boundCount> functions_{};
    void* hostWindow_ = nullptr;
    bool valid_ = false;
    bool started_ = false;
};
