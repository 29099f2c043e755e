/*
 * Converts between doubles and the 6-byte reals of league files. Decoding rebuilds 1.fraction
 * times a power of two from the biased exponent byte. Encoding splits a double with frexp and
 * rounds its fraction to 39 bits.
 */
#include "Real48.h"

#include <cmath>

namespace data {
namespace {

constexpr int ExponentBias = 129;
constexpr int FractionBits = 39;
constexpr std::uint8_t SignBit = 0x80;

} // namespace

double decodeReal48(const Real48Bytes& bytes) {
    // A zero exponent byte means 0, whatever the fraction bytes hold.
    if (bytes[0] == 0)
        return 0.0;
    std::uint64_t fraction = bytes[5] & ~SignBit;
    for (int i = 4; i >= 1; --i)
        fraction = (fraction << 8) | bytes[i];
    // Example: exponent byte 130 with fraction 2^38 gives (1 + 2^38 / 2^39) * 2^(130 - 129) = 1.5
    // * 2 = 3.0.
    const double magnitude = std::ldexp(
        1.0 + std::ldexp(static_cast<double>(fraction), -FractionBits), bytes[0] - ExponentBias);
    return (bytes[5] & SignBit) ? -magnitude : magnitude;
}

Real48Bytes encodeReal48(double value) {
    Real48Bytes bytes{};
    if (value == 0.0 || std::isnan(value))
        return bytes;
    int exponent = 0;
    // frexp gives m in [0.5, 1); the format wants 1.f, so the exponent is one lower.
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    // Example: 3.0 gives m = 0.75 and exponent 2, so the fraction is 0.5 * 2^39 = 2^38 and the
    // biased exponent is 2 - 1 + 129 = 130.
    auto fraction =
        static_cast<std::uint64_t>(std::llround(std::ldexp(2.0 * mantissa - 1.0, FractionBits)));
    int biased = exponent - 1 + ExponentBias;
    // Rounding can carry into bit 39 when the mantissa is just under 1; the value is then 2.0
    // times the power, so the fraction becomes 0 and the exponent rises by one.
    if (fraction >> FractionBits) {
        fraction = 0;
        ++biased;
    }
    // Exponent byte 0 is reserved for zero, so a biased exponent under 1 returns the all-zero
    // bytes.
    if (biased < 1)
        return bytes;
    if (biased > 255 || std::isinf(value)) {
        biased = 255;
        fraction = (std::uint64_t{1} << FractionBits) - 1;
    }
    bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i) {
        bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    if (value < 0)
        bytes[5] |= SignBit;
    return bytes;
}

} // namespace data
