/*
 * Integer helpers for the canvas's scaling and rounding.
 */
#include "CanvasMath.h"

#include <cmath>
#include <cstdlib>

namespace platform {

std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const std::int64_t half = std::llabs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Rounding works on magnitudes and applies the sign afterwards, so halves go away from zero: 7
    // * 3 / 2 gives (21 + 1) / 2 = 11, and -7 * 3 / 2 gives -11.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t RoundHalfEven(double value) {
    // nearbyint follows the rounding mode, which is to nearest-even by default.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

} // namespace platform
