#pragma once

#include <cstdint>
#include <QDateTime>
#include <string>
#include <vector>

// One named in-memory log. It keeps a line only when every bit of the line's
// level is in its mask.
class TLogFile {
public:
    static constexpr std::uint16_t error = 1;
    static constexpr std::uint16_t information = 4;
    static constexpr std::uint16_t detail = 8;

    struct Entry {
        std::string text; // 8-bit, as callers read it back
        QDateTime time;
        std::uint16_t level;
    };

    explicit TLogFile(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setLevelMask(std::uint16_t mask) { mask_ = mask; }
    void offer(const std::string& text, std::uint16_t level);
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    static constexpr std::uint16_t defaultMask = error | information;

    std::string name_;
    std::uint16_t mask_ = defaultMask;
    std::vector<Entry> entries_;
};
