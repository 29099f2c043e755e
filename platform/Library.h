#pragma once

#include <QString>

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

} // namespace platform
