#pragma once

#include "LogFile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// The logs of the library, known to callers by 16-bit handles other than 0.
// Downloads append on their thread while a caller may read from another, so
// every operation holds the one lock for its whole duration.
class TLogFileMgr {
public:
    using Handle = std::uint16_t;

    // 0 when a log of that name exists already.
    Handle create(const std::string& name);
    void remove(Handle handle);
    // Runs `use` on the log under the lock; does nothing for an unknown handle.
    void with(Handle handle, const std::function<void(TLogFile&)>& use);
    // Offers the line to every log.
    void append(const std::string& text, std::uint16_t level);

private:
    static constexpr std::size_t maxLogs = 0xFFFF; // every handle but 0

    std::mutex lock_;
    std::map<Handle, std::unique_ptr<TLogFile>> logs_;
    Handle lastHandle_ = 0;
};
