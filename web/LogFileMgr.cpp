/*
 * Keeps the named logs in a map from handle to owned log, all under one mutex. create hands out
 * handles, with and remove reach a log by its handle, and append passes one line to every log.
 */
#include "LogFileMgr.h"

TLogFileMgr::Handle TLogFileMgr::create(const std::string& name) {
    const std::lock_guard guard(lock_);
    for (const auto& [handle, log] : logs_) {
        if (log->name() == name)
            return 0;
    }
    // This cap leaves at least one free nonzero handle, so the search below always ends; after
    // 0xFFFF it wraps to 0, skips it and tries 1.
    if (logs_.size() >= maxLogs)
        return 0;
    // Handles go round the 16-bit range, skipping 0 and those still alive.
    Handle handle = lastHandle_;
    do {
        ++handle;
    } while (handle == 0 || logs_.count(handle) != 0);
    lastHandle_ = handle;
    logs_.emplace(handle, std::make_unique<TLogFile>(name));
    return handle;
}

void TLogFileMgr::remove(Handle handle) {
    const std::lock_guard guard(lock_);
    logs_.erase(handle);
}

void TLogFileMgr::with(Handle handle, const std::function<void(TLogFile&)>& use) {
    const std::lock_guard guard(lock_);
    const auto found = logs_.find(handle);
    if (found != logs_.end())
        use(*found->second);
}

void TLogFileMgr::append(const std::string& text, std::uint16_t level) {
    const std::lock_guard guard(lock_);
    for (const auto& [handle, log] : logs_)
        log->offer(text, level);
}
