#include "Formatted.h"

#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace data {

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string fixedDecimal(double value, int decimals) {
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? std::string(digits.data(), written.ptr) : std::string();
}

} // namespace data
