/*
 * Checks the six-byte real encoding against hand-worked byte patterns. It also round-trips values
 * whose fractions fill the full width, and checks that values below the range encode as zero bytes
 * while values above it saturate.
 */
#include "Real48.h"

#include <gtest/gtest.h>

using data::Real48Bytes;

namespace {

struct RealCase {
    double value;
    Real48Bytes bytes;
};

// Exponent biased by 129, then the fraction least significant byte first,
// sign in the top bit of the last byte: 7.5 = 1.875 * 2^2, so exponent 131
// and fraction 0.875 * 2^39 = 0x70'0000'0000.
const RealCase Cases[] = {
    {0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {7.5, {0x83, 0x00, 0x00, 0x00, 0x00, 0x70}},
    {-7.5, {0x83, 0x00, 0x00, 0x00, 0x00, 0xF0}},
    {-0.375, {0x7F, 0x00, 0x00, 0x00, 0x00, 0xC0}},
    {12884901888.0, {0xA2, 0x00, 0x00, 0x00, 0x00, 0x40}}, // 1.5 * 2^33
};

} // namespace

TEST(Real48, EncodesAndDecodesHandComputedBytes) {
    for (const RealCase& c : Cases) {
        EXPECT_EQ(data::encodeReal48(c.value), c.bytes) << c.value;
        EXPECT_EQ(data::decodeReal48(c.bytes), c.value) << c.value;
    }
}

TEST(Real48, RoundTripsValuesWithLongFractions) {
    for (const double value : {0.1, -123456.789, 1.0e12, 3.0e-5}) {
        const double back = data::decodeReal48(data::encodeReal48(value));
        // A 39-bit fraction keeps a relative error below 2^-39, about 1.8e-12, so a tolerance of
        // 1e-11 of the value leaves room to spare.
        EXPECT_NEAR(back, value, std::abs(value) * 1e-11) << value;
    }
}

TEST(Real48, ValuesOutsideTheFormatSaturate) {
    // 1e-60 is far below the smallest exponent byte of 1, which is 2^-128, about 2.9e-39, so it
    // encodes as all zero bytes.
    EXPECT_EQ(data::encodeReal48(1.0e-60), Real48Bytes{});
    const Real48Bytes largest = data::encodeReal48(1.0e60);
    // Exponent byte 0xFF with bias 129 means 2^126, about 8.5e37 times a mantissa of 1 to 2, which
    // is why the decoded value passes 1e38.
    EXPECT_EQ(largest[0], 0xFF);
    EXPECT_GT(data::decodeReal48(largest), 1.0e38);
}
