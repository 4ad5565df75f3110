#include "core/number/extended.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace leverlab {

double roundToDouble(const Extended& x)
{
    if (boost::multiprecision::isnan(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (boost::multiprecision::isinf(x))
        throw FloatingPointOverflow();
    if (x == 0)
        return boost::multiprecision::signbit(x) ? -0.0 : 0.0;

    // |x| = significand * 2^(exponent - 63) with the top bit of the 64-bit
    // significand set. The double keeps 53 of its bits, fewer where the result
    // is subnormal (below 2^-1022); the rest decide the rounding, ties to even.
    int exponent = 0;
    const Extended fraction =
        boost::multiprecision::frexp(boost::multiprecision::abs(x), &exponent);
    const auto significand = boost::multiprecision::ldexp(fraction, 64).convert_to<std::uint64_t>();
    exponent -= 1; // now |x| lies in [2^exponent, 2^(exponent + 1))

    if (exponent > 1023)
        throw FloatingPointOverflow();
    const int kept = exponent >= -1022 ? 53 : 53 - (-1022 - exponent);
    double magnitude = 0;
    if (kept >= 0) {
        const int dropped = 64 - kept; // 11 to 64
        std::uint64_t rounded = dropped == 64 ? 0 : significand >> dropped;
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        const std::uint64_t rest = significand & ((half << 1) - 1);
        if (rest > half || (rest == half && (rounded & 1)))
            ++rounded; // at most 2^53: still exact in a double
        magnitude = std::ldexp(static_cast<double>(rounded), exponent - 63 + dropped);
    }
    if (std::isinf(magnitude))
        throw FloatingPointOverflow(); // rounded up past the largest double
    return boost::multiprecision::signbit(x) ? -magnitude : magnitude;
}

} // namespace leverlab
