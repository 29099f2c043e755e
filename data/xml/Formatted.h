#pragma once

#include <string>

namespace data {

// printf-style formatting into a std::string, for the document lines.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace data
