#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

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
        entries_.push_back({handle, object});
        return handle;
    }

    // Every call through a library export asks this, so it is a scan of a
    // short array: a program holds a few objects at a time.
    T* find(Handle handle) const {
        for (const Entry& entry : entries_) {
            if (entry.handle == handle)
                return entry.object;
        }
        return nullptr;
    }

    Handle handleOf(const T* object) const {
        for (const Entry& entry : entries_) {
            if (entry.object == object)
                return entry.handle;
        }
        return 0;
    }

    bool remove(Handle handle) {
        const auto found = position(handle);
        if (found == entries_.end())
            return false;
        entries_.erase(found);
        return true;
    }
    bool remove(const T* object) { return remove(handleOf(object)); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Handle handle;
        T* object;
    };

    typename std::vector<Entry>::const_iterator position(Handle handle) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [handle](const Entry& entry) { return entry.handle == handle; });
    }

    std::vector<Entry> entries_;
    Handle nextHandle_ = 1;
};

} // namespace platform
