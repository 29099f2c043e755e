#pragma once

#include "PathLimits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

// Calling a library's exports with the conventions of the data library:
// texts in 256-byte buffers, file and folder names in buffers of the
// system's path limit, numbers through 16-bit out-parameters.
namespace exportcall {

// Texts cross in 256-byte buffers: at most 255 bytes and a terminating zero.
inline constexpr std::size_t textSize = 256;
using TextBuffer = std::array<char, textSize>;
using NameBuffer = std::array<char, platform::nameBufferSize>;

inline TextBuffer toBuffer(const std::string& text) {
    TextBuffer buffer{};
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), textSize - 1));
    return buffer;
}

// A name (the file system's bytes) crosses whole: one too long for the
// buffer goes as no name, never cut into the name of another file.
inline NameBuffer toNameBuffer(const std::string& name) {
    NameBuffer buffer{};
    if (name.size() < buffer.size())
        std::memcpy(buffer.data(), name.data(), name.size());
    return buffer;
}

template <std::size_t Size> std::string fromBuffer(const std::array<char, Size>& buffer) {
    return std::string(buffer.data(), strnlen(buffer.data(), Size - 1));
}

// Bytes the library keeps signed travel widened with their sign (255 as -1).
inline std::int16_t signedByte(int value) {
    return static_cast<std::int8_t>(value & 0xFF);
}
inline std::uint8_t lowByte(std::int16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Calls an export when it is there; true when it was called.
template <typename... Args> bool call(void* function, Args... args) {
    if (!function)
        return false;
    reinterpret_cast<void (*)(Args...)>(function)(args...);
    return true;
}

// The shape of most getters: arguments, then one 16-bit out-parameter that
// keeps the fallback when the export is missing or leaves it alone.
template <typename... Args> std::int16_t word(void* function, std::int16_t fallback, Args... args) {
    std::int16_t value = fallback;
    call(function, args..., &value);
    return value;
}

template <typename... Args> std::string text(void* function, Args... args) {
    TextBuffer buffer{};
    call(function, args..., buffer.data());
    return fromBuffer(buffer);
}

} // namespace exportcall
