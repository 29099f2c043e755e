#pragma once

#include "PathLimits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

// A zero-terminated 8-bit text in a buffer of the caller, as texts cross
// library boundaries: 256 bytes, 1025 for long texts. A library answers either
// into the buffer itself or through the address of a pointer to it, and may
// point elsewhere; the text is read at the pointer after the call.
template <std::size_t Size = 256> class CallerText {
public:
    CallerText() = default;
    explicit CallerText(const std::string& text) {
        std::memcpy(buffer_.data(), text.data(), std::min(text.size(), Size - 1));
    }
    CallerText(const CallerText&) = delete;
    CallerText& operator=(const CallerText&) = delete;

    char* buffer() { return buffer_.data(); }
    const char* text() const { return buffer_.data(); }
    char** pointer() {
        pointer_ = buffer_.data();
        return &pointer_;
    }
    // What the library left: the text at the pointer when it was handed out.
    std::string answer() const {
        const char* at = pointer_ ? pointer_ : buffer_.data();
        return std::string(at, strnlen(at, Size - 1));
    }

private:
    std::array<char, Size> buffer_{};
    char* pointer_ = nullptr;
};

// A file or folder name (the file system's bytes) in a caller's buffer of
// the system's path limit: one too long for it goes as no name, never cut.
class CallerName : public CallerText<platform::nameBufferSize> {
public:
    CallerName() = default;
    explicit CallerName(const std::string& name)
        : CallerText(name.size() < platform::nameBufferSize ? name : std::string()) {}
};
