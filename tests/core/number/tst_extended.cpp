// Rounding extended values to double: ties to even, the subnormal range, the
// edge of overflow.
#include "core/number/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

using leverlab::Extended;
using leverlab::FloatingPointOverflow;
using leverlab::roundToDouble;

namespace {

// significand x 2^exponent, exactly.
Extended ext(std::uint64_t significand, int exponent)
{
    return boost::multiprecision::ldexp(Extended(significand), exponent);
}

// The top bit of the significand, so ext(kTop, e - 63) is 2^e. A normal double keeps the upper 53
// of the 64 bits: 0x800 is the last kept bit and 0x400 is exactly half of it.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
// 53 ones above 11 zeros; with exponent 960 this is (2^53 - 1) x 2^971, the largest double.
constexpr std::uint64_t kMaxDoubleBits = ((std::uint64_t{1} << 53) - 1) << 11;

struct RoundCase
{
    const char* name;
    Extended value;
    double expected;
};

class RoundToDouble : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundToDouble, GivesTheNearestDoubleTiesToEven)
{
    const RoundCase& c = GetParam();
    const double got = roundToDouble(c.value);
    EXPECT_EQ(got, c.expected) << c.name;
    // 0.0 and -0.0 compare equal, so the sign of a zero needs its own check.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.name;
    EXPECT_EQ(roundToDouble(-c.value), -c.expected) << c.name;
}

const double kTiny = std::ldexp(1.0, -1074);

// Subnormals are multiples of 2^-1074, so fewer bits are kept: 1.25 x 2^-1073 is 2.5 units and
// goes to 2, 1.75 x 2^-1073 is 3.5 units and goes to 4. The value just above half the smallest
// must be rounded once: cutting it to 53 bits first would drop its low bit, leave a tie and give
// zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToDouble,
    testing::Values(
        RoundCase{"one", ext(kTop, -63), 1.0},
        RoundCase{"tie down to even", ext(kTop | 0x400, -63), 1.0},
        RoundCase{"tie up to even", ext(kTop | 0xC00, -63), 1.0 + std::ldexp(1.0, -51)},
        RoundCase{"just above a tie", ext(kTop | 0x401, -63), 1.0 + std::ldexp(1.0, -52)},
        RoundCase{"just below a tie", ext(kTop | 0x3FF, -63), 1.0},
        RoundCase{"nearest to 0.1", Extended(1) / 10, 0.1},
        RoundCase{"largest double", ext(kMaxDoubleBits, 960), DBL_MAX},
        RoundCase{"below the overflow tie", ext(kMaxDoubleBits | 0x3FF, 960), DBL_MAX},
        RoundCase{"smallest normal", ext(kTop, -1022 - 63), DBL_MIN},
        RoundCase{"tie below smallest normal", ext(~std::uint64_t{0} << 11, -1022 - 64), DBL_MIN},
        RoundCase{"smallest subnormal", ext(kTop, -1074 - 63), kTiny},
        RoundCase{"subnormal tie to even 2", ext(kTop | (kTop >> 2), -1073 - 63), 2 * kTiny},
        RoundCase{"subnormal tie to even 4", ext(kTop | (kTop >> 1) | (kTop >> 2), -1073 - 63),
                  4 * kTiny},
        RoundCase{"three quarters of the smallest", ext(kTop | (kTop >> 1), -1075 - 63), kTiny},
        RoundCase{"half the smallest ties to zero", ext(kTop, -1075 - 63), 0.0},
        RoundCase{"just above half the smallest", ext(kTop | 1, -1075 - 63), kTiny},
        RoundCase{"far below the doubles", ext(kTop, -16000), 0.0},
        RoundCase{"zero", Extended(0), 0.0}, RoundCase{"negative zero", -Extended(0), -0.0}),
    [](const testing::TestParamInfo<RoundCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

TEST(RoundToDoubleOverflow, RaisesBeyondTheLargestDouble)
{
    // The first value is the lowest magnitude that must raise; with 0x3FF in place of 0x400 the
    // table above still expects DBL_MAX.
    const Extended beyond[] = {
        ext(kMaxDoubleBits | 0x400, 960), // the tie rounds to even, that is to 2^1024
        ext(kTop, 1024 - 63),
        ext(kTop, 16000),
        std::numeric_limits<Extended>::infinity(),
    };
    for (const Extended& x : beyond) {
        EXPECT_THROW(roundToDouble(x), FloatingPointOverflow);
        EXPECT_THROW(roundToDouble(-x), FloatingPointOverflow);
    }
    // EXPECT_THROW checks the type alone, so the message is read in a handler.
    try {
        roundToDouble(ext(kTop, 2000));
        FAIL() << "no overflow";
    } catch (const FloatingPointOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(ExtendedSum, OppositeSignsSixtyFiveBinaryPlacesApartRoundToTheLargerValue)
{
    // The smaller magnitude is a quarter to a half of a unit of the larger one.
    const Extended large = ext(0xf49255dae03360b5, 10 - 64);
    // About 1.82 x 2^-56, while the last bit of large is worth 2^-54: some 0.45 of a unit, too
    // little to move the result.
    const Extended small = ext(0xe8c8dcd1c7ac8390, -55 - 64);
    EXPECT_EQ(large - small, large);
    EXPECT_EQ(small - large, -large);
    EXPECT_EQ(large + -small, large);
    EXPECT_EQ(-small + large, large);
    Extended sum = large;
    sum -= small;
    EXPECT_EQ(sum, large);
    sum += -small;
    EXPECT_EQ(sum, large);
    // Below a power of two the next value down is half a unit away.
    const Extended power = ext(kTop, 9 - 63);
    // Under 2^9 the spacing is 2^-55, of which small is about 0.91, so the difference lands one
    // step down.
    EXPECT_EQ(power - small, power - ext(1, 9 - 64));
    EXPECT_EQ(power - ext(kTop, 9 - 65 - 63), power); // a tie, to the even power
}

TEST(RoundToDoubleNaN, StaysNaN)
{
    // NaN equals nothing, itself included, so isnan has to decide; an exception here would fail
    // the test too.
    EXPECT_TRUE(std::isnan(roundToDouble(std::numeric_limits<Extended>::quiet_NaN())));
}

} // namespace
