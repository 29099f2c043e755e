#include "Library.h"

#include "LibraryResolver.h"

#include <dlfcn.h>
#include <utility>

namespace platform {

Library::Library(Library&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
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
    handle_ = dlopen(path_.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = reason ? QString::fromLocal8Bit(reason) : QString();
        return false;
    }
    error_.clear();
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

} // namespace platform
