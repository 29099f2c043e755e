#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform {

// One loaded shared library, unloaded with the object. Loading the same file
// twice reaches the same loaded instance (the loader counts the references).
class Library {
public:
    Library() = default;
    explicit Library(const QString& name) { load(name); }
    ~Library() { unload(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    Library(Library&& other) noexcept;
    Library& operator=(Library&& other) noexcept;

    // Resolves the name in the program folder (LibraryResolver) and loads it.
    bool load(const QString& name);
    void unload();
    bool isLoaded() const { return handle_ != nullptr; }
    const QString& path() const { return path_; }
    const QString& errorString() const { return error_; }
    // The system's handle of the loaded library (null when none), for a
    // library that looks up this one's exports itself.
    void* nativeHandle() const { return handle_; }

    void* symbol(const char* exportName) const;
    template <typename Function> Function function(const char* exportName) const {
        return reinterpret_cast<Function>(symbol(exportName));
    }

private:
    void* handle_ = nullptr;
    QString path_;
    QString error_;
};

// While a hold lives, every library loaded through Library stays loaded
// until the hold ends, however often it is unloaded and loaded again
// meanwhile: a load of it then only counts one more user. The program's
// start-up scans load the modules of the program folder one after another,
// scan after scan, and would otherwise map and relocate each one again every
// time. One hold at a time.
class LibraryHold {
public:
    LibraryHold();
    ~LibraryHold();

private:
    friend class Library;
    // Takes one more reference to a library loaded at the path.
    void keep(void* handle, const QString& path);

    struct Release {
        void operator()(void* handle) const;
    };
    // Not copied: each reference is given back once.
    std::vector<std::unique_ptr<void, Release>> held_;
};

// Keeps the shared library that holds the address loaded until the process
// ends, whoever unloads it later; false when no loaded library holds it. For a
// library brought in as a dependency whose state cannot go with it: one-time
// allocations it never frees, or a thread key whose destructor lies in its code.
bool keepLoadedUntilExit(const void* address);

} // namespace platform
