/*
 * Stores the log file name behind a mutex and appends each record as one formatted line, opening
 * and closing the file for every record.
 */
#include "TraceLog.h"

#include <cstdio>

namespace {
const char logExtension[] = ".log";
}

void TraceLog::assign(const std::string& baseName) {
    const std::lock_guard lock(mutex_);
    // "trace" becomes "trace.log"; an empty base clears the name.
    fileName_ = baseName.empty() ? std::string() : baseName + logExtension;
}

std::string TraceLog::fileName() const {
    const std::lock_guard lock(mutex_);
    return fileName_;
}

std::string TraceLog::format(const Record& record) {
    // Example: numbers 1, 2, 3, 4, 5, length 2 and data {0xAB, 0x01} give "1 2 3 4 5 2 ab01\n";
    // with length 0 there is no trailing space.
    std::string line = std::to_string(record.first) + ' ' + std::to_string(record.module);
    for (const std::uint16_t number : record.numbers)
        line += ' ' + std::to_string(number);
    line += ' ' + std::to_string(record.length);
    if (record.length > 0)
        line += ' ';
    static const char digits[] = "0123456789abcdef";
    // With null data but a positive length, no hex is written, yet the space after the length
    // stays.
    for (std::uint16_t index = 0; record.data && index < record.length; ++index) {
        line += digits[record.data[index] >> 4];
        line += digits[record.data[index] & 0x0F];
    }
    return line + '\n';
}

bool TraceLog::add(const Record& record) {
    const std::lock_guard lock(mutex_);
    if (fileName_.empty())
        return false;
    // Holding the lock while appending keeps lines from different threads from interleaving.
    std::FILE* file = std::fopen(fileName_.c_str(), "ab");
    if (!file)
        return false;
    const std::string line = format(record);
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // Fails if the write was short or the close failed.
    return std::fclose(file) == 0 && written;
}
