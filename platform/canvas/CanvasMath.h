#pragma once

#include <cstdint>

namespace platform {

// number * numerator / denominator through a 64-bit product, rounded to the
// nearest integer with halves away from zero; -1 when the denominator is 0.
std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

// The nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::int32_t RoundHalfEven(double value);

} // namespace platform
