#pragma once

#include <string>

namespace data {

// printf-style formatting into a std::string, for the document lines.
// Integers and texts only: the C library would write a fraction with the
// decimal separator of the process locale.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A number in fixed notation with "." as decimal point, whatever the locale.
std::string fixedDecimal(double value, int decimals);

} // namespace data
