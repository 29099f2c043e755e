#pragma once

#include <cstdint>
#include <mutex>
#include <string>

// The log file of trace.so: one line a record, appended at once so that the
// log survives a crash of the program. Without a file name records are dropped.
class TraceLog {
public:
    struct Record {
        std::uint16_t first = 0;
        std::uint16_t module = 0;
        std::uint16_t numbers[3] = {};
        std::uint16_t length = 0;
        const std::uint8_t* data = nullptr;
    };

    // The name without extension that the program gives (Windows-1252); the
    // log is that name with ".log".
    void assign(const std::string& baseName);
    bool add(const Record& record);
    std::string fileName() const;

    // A line of the log: the record's numbers, then its data in hexadecimal.
    static std::string format(const Record& record);

private:
    mutable std::mutex mutex_;
    std::string fileName_;
};
