/*
 * Formats document lines into std::string with vsnprintf, and numbers with to_chars, whose output
 * does not depend on the locale.
 */
#include "Formatted.h"

#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace data {

std::string formatted(const char* format, ...) {
    // Most document lines fit the buffer and are formatted once; a longer
    // one is formatted again at its length.
    std::array<char, 256> buffer;
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf uses up a va_list, so the first pass takes a copy and the second pass, if needed,
    // the original.
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    std::string text;
    // length is the full length wanted, so 255 or less fits the 256-byte buffer with its
    // terminator. A length of 0 or a negative one gives an empty string.
    if (length > 0 && static_cast<std::size_t>(length) < buffer.size()) {
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}

std::string fixedDecimal(double value, int decimals) {
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, decimals);
    // When the text does not fit the 64 characters, to_chars reports an error and the result is
    // empty.
    return written.ec == std::errc() ? std::string(digits.data(), written.ptr) : std::string();
}

} // namespace data
