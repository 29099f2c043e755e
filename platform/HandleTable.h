#pragma once

#include <cstdint>
#include <map>

namespace platform {

// Hands out 32-bit handles for live objects. A handle is never reused while the
// table exists, so a stale handle stays unknown instead of reaching a newer
// object. The table does not own the objects.
template <typename T> class HandleTable {
public:
    using Handle = std::uint32_t;

    Handle add(T* object) {
        if (!object)
            return 0;
        if (const Handle existing = handleOf(object))
            return existing;
        const Handle handle = nextHandle_++;
        objects_.emplace(handle, object);
        return handle;
    }

    T* find(Handle handle) const {
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : found->second;
    }

    Handle handleOf(const T* object) const {
        for (const auto& [handle, entry] : objects_) {
            if (entry == object)
                return handle;
        }
        return 0;
    }

    bool remove(Handle handle) { return objects_.erase(handle) != 0; }
    bool remove(const T* object) { return remove(handleOf(object)); }
    bool empty() const { return objects_.empty(); }
    std::size_t size() const { return objects_.size(); }

private:
    std::map<Handle, T*> objects_;
    Handle nextHandle_ = 1;
};

} // namespace platform
