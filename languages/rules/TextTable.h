#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One text of a language table, in the library's own 8-bit encoding.
struct TTextEntry {
    uint16_t number;
    const char* text;
};

// A language table generated from a text file at build time, sorted by number.
struct TTextTable {
    const TTextEntry* entries;
    std::size_t count;

    // Empty when the table has no text of that number.
    std::string_view text(int32_t number) const;
};
