/*
 * Wraps dlopen and dlclose for Library. While a LibraryHold lives, it takes one extra reference to
 * each library loaded, so an unload does not drop the library until the hold's vector gives its
 * handles back. keepLoadedUntilExit pins an already loaded library with RTLD_NODELETE.
 */
#include "Library.h"

#include "LibraryResolver.h"

#include <algorithm>
#include <dlfcn.h>
#include <utility>

namespace platform {
namespace {

// Set by the newest hold's constructor. A destructor clears it only while it still points to that
// hold, so an older hold ending later leaves a newer one registered.
LibraryHold* currentHold = nullptr;

void* open(const QString& path) {
    return dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

LibraryHold::LibraryHold() {
    currentHold = this;
}

LibraryHold::~LibraryHold() {
    if (currentHold == this)
        currentHold = nullptr;
}

void LibraryHold::Release::operator()(void* handle) const {
    dlclose(handle);
}

void LibraryHold::keep(void* handle, const QString& path) {
    if (std::any_of(held_.begin(), held_.end(),
                    [handle](const auto& held) { return held.get() == handle; }))
        return;
    // Opening the same path again gives the loaded instance with its count raised; that extra
    // reference is what the hold keeps.
    if (void* again = open(path))
        held_.emplace_back(again);
}

Library::Library(Library&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
        // The own handle is released before the other's is taken, so reassigning never keeps a
        // stray reference.
        unload();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool Library::load(const QString& name) {
    unload();
    path_ = resolveLibraryPath(name);
    handle_ = open(path_);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = reason ? QString::fromLocal8Bit(reason) : QString();
        return false;
    }
    error_.clear();
    if (currentHold)
        currentHold->keep(handle_, path_);
    return true;
}

void Library::unload() {
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

void* Library::symbol(const char* exportName) const {
    return handle_ ? dlsym(handle_, exportName) : nullptr;
}

bool keepLoadedUntilExit(const void* address) {
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname)
        return false;
    // Opening it again with NODELETE marks the loaded library for good; the
    // reference taken here is given back at once.
    void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

} // namespace platform
