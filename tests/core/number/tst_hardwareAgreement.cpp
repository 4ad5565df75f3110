// Agreement of the emulated extended type with the x87 unit: random products,
// sums, quotients and roundings to double, and random decimal texts against the
// correctly rounded strtold. Only where long double is the x87 80-bit format.
#include "core/number/textToNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

using namespace leverlab;

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && defined(__GNUC__)
#define LEVERLAB_X87 1
#endif

namespace {

#ifdef LEVERLAB_X87

// 64-bit precision and round to nearest; Windows starts the unit at 53 bits.
void useFullX87Precision()
{
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>((control & ~0x0F00u) | 0x0300u);
    asm volatile("fldcw %0" : : "m"(control));
}

Extended fromLongDouble(long double v)
{
    if (v == 0)
        return std::signbit(v) ? -Extended(0) : Extended(0);
    int e = 0;
    const long double f = std::frexp(std::fabs(v), &e);
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 64));
    const Extended x = boost::multiprecision::ldexp(Extended(m), e - 64);
    return v < 0 ? -x : x;
}

long double toLongDouble(const Extended& x)
{
    if (x == 0)
        return boost::multiprecision::signbit(x) ? -0.0L : 0.0L;
    int e = 0;
    const Extended f = boost::multiprecision::frexp(boost::multiprecision::abs(x), &e);
    const auto m = boost::multiprecision::ldexp(f, 64).convert_to<std::uint64_t>();
    const long double v = std::ldexp(static_cast<long double>(m), e - 64);
    return x < 0 ? -v : v;
}

class Operands
{
public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    // A random value with a full 64-bit significand, 2^(exponent range), and
    // often a significand whose lower bits sit at or next to a halfway point.
    long double next(int lowestExponent, int highestExponent)
    {
        std::uint64_t m = rng_() | (std::uint64_t{1} << 63);
        switch (rng_() % 6) {
        case 0:
            m = (m & ~std::uint64_t{0x7FF}) | 0x400;
            break; // a double tie
        case 1:
            m = (m & ~std::uint64_t{0x7FF}) | (0x3FF + rng_() % 3);
            break;
        case 2:
            m &= ~((std::uint64_t{1} << (rng_() % 60)) - 1);
            break; // short significand
        default:
            break;
        }
        std::uniform_int_distribution<int> exponent(lowestExponent, highestExponent);
        const long double v = std::ldexp(static_cast<long double>(m), exponent(rng_) - 63);
        return (rng_() & 1) ? -v : v;
    }

    std::mt19937_64& rng() { return rng_; }

private:
    std::mt19937_64 rng_;
};

TEST(HardwareAgreement, ArithmeticAndRoundingToDouble)
{
    useFullX87Precision();
    Operands ops(20240601);
    constexpr long kCasesPerOperation = 300000;
    long mismatches = 0;
    long plainDoubleMismatches = 0;
    for (long i = 0; i < kCasesPerOperation; ++i) {
        // Close exponents make cancellations and halfway sums; wide ones everything else.
        const bool close = i % 2 == 0;
        const long double a = ops.next(-40, 40);
        const long double b = close ? ops.next(-66, 66) : ops.next(-8000, 8000);
        const Extended ea = fromLongDouble(a);
        const Extended eb = fromLongDouble(b);
        ASSERT_EQ(toLongDouble(ea), a);

        const long double reference[] = {a * b, a + b, a / b};
        const Extended emulated[] = {ea * eb, ea + eb, ea / eb};
        const double plain[] = {double(a) * double(b), double(a) + double(b),
                                double(a) / double(b)};
        for (int op = 0; op < 3; ++op) {
            if (toLongDouble(emulated[op]) != reference[op]) {
                if (++mismatches < 10)
                    ADD_FAILURE() << "op " << op << " of " << static_cast<double>(a) << " and "
                                  << static_cast<double>(b);
            }
            if (static_cast<long double>(plain[op]) != reference[op])
                ++plainDoubleMismatches;
        }

        // Rounding to double across the whole range, the subnormals and the overflow edge.
        const long double c = ops.next(-1090, 1024);
        const volatile double hardware = static_cast<double>(c);
        if (std::isinf(hardware)) {
            EXPECT_THROW(roundToDouble(fromLongDouble(c)), FloatingPointOverflow);
        } else {
            const double rounded = roundToDouble(fromLongDouble(c));
            if (rounded != hardware || std::signbit(rounded) != std::signbit(hardware)) {
                if (++mismatches < 10)
                    ADD_FAILURE() << "round to double of " << static_cast<double>(c);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The reference tells a double emulation apart: it would miss most cases.
    EXPECT_GT(plainDoubleMismatches, 3 * kCasesPerOperation / 2);
}

std::string randomDigits(std::mt19937_64& rng, std::size_t count)
{
    std::string s;
    for (std::size_t i = 0; i < count; ++i)
        s.push_back(static_cast<char>('0' + rng() % 10));
    return s;
}

TEST(HardwareAgreement, DecimalTextsAgainstCorrectlyRoundedStrtold)
{
    useFullX87Precision();
    std::mt19937_64 rng(7);
    constexpr long kTexts = 200000;
    long mismatches = 0;
    long plainDoubleMismatches = 0;
    for (long i = 0; i < kTexts; ++i) {
        // Mostly short texts like those typed into the table, some long ones and large powers.
        const bool longText = i % 10 == 0;
        const std::size_t wholeDigits = rng() % (longText ? 40 : 8);
        std::size_t fractionDigits = rng() % (longText ? 40 : 6);
        if (wholeDigits == 0 && fractionDigits == 0)
            fractionDigits = 1;
        std::string text = randomDigits(rng, wholeDigits);
        if (fractionDigits > 0)
            text += "," + randomDigits(rng, fractionDigits);
        if (rng() % 4 == 0) {
            const long span = (i % 20 == 0) ? 4850 : 40;
            text += "e" + std::to_string(static_cast<long>(rng() % (2 * span + 1)) - span);
        }
        if (rng() % 3 == 0)
            text = "-" + text;

        std::string c = text;
        for (char& ch : c) {
            if (ch == ',')
                ch = '.';
        }
        const long double reference = std::strtold(c.c_str(), nullptr);
        const Extended value = textToNumber(text, U',');
        if (toLongDouble(value) != reference) {
            if (++mismatches < 10)
                ADD_FAILURE() << text;
        }
        if (static_cast<long double>(std::strtod(c.c_str(), nullptr)) != reference)
            ++plainDoubleMismatches;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(plainDoubleMismatches, kTexts / 2);
}

#else

TEST(HardwareAgreement, NeedsTheX87Unit)
{
    GTEST_SKIP() << "long double is not the x87 80-bit format here";
}

#endif

} // namespace
