#pragma once

#include <array>
#include <cstdint>

namespace data {

// The 6-byte real of league files: byte 0 is the exponent biased by 129 (0 for
// the value 0), bytes 1 to 5 the 39-bit fraction, least significant byte
// first, with the sign in the top bit of byte 5.
using Real48Bytes = std::array<std::uint8_t, 6>;

double decodeReal48(const Real48Bytes& bytes);
// Values too small for the format become 0, values too large the largest one.
Real48Bytes encodeReal48(double value);

} // namespace data
