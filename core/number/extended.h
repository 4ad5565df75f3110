#pragma once
// Extended precision: base-2 floating point with a 64-bit significand and
// round-to-nearest-even on every operation. An emulation rather than the
// compiler's long double, so that the answer check gives the same bits on
// every compiler and processor (long double is 64-bit on MSVC, 128-bit on
// ARM, and Windows starts the x87 unit at double precision).

#include "core/number/multiprecision.h"

#include <cstdint>
#include <stdexcept>

// Sums of opposite signs whose exponents lie exactly 65 apart: the library rounds
// the larger value minus its lowest unit as a tie, and so gives a result one unit
// low half the time, where the exact difference always rounds to the larger value
// itself (the smaller one is at most half a unit of it) unless that value is a
// power of two, which the library gets right. These overloads of the backend's
// sum and difference, found in its namespace before the library's templates,
// mend that case and leave every other to the library. Every use of Extended
// therefore includes this header.
namespace boost::multiprecision::backends {

using LeverlabExtendedBackend = cpp_bin_float<64, digit_base_2, void, std::int16_t, -16382, 16383>;

inline bool leverlabMendFarDifference(LeverlabExtendedBackend& res,
                                      const LeverlabExtendedBackend& a,
                                      const LeverlabExtendedBackend& b, bool subtracting)
{
    using B = LeverlabExtendedBackend;
    const auto finite = [](const B& x) {
        return x.exponent() != B::exponent_zero && x.exponent() != B::exponent_infinity &&
               x.exponent() != B::exponent_nan;
    };
    if (!finite(a) || !finite(b) || (a.sign() != b.sign()) == subtracting)
        return false; // not a difference of magnitudes
    const int gap = static_cast<int>(a.exponent()) - static_cast<int>(b.exponent());
    if (gap != 65 && gap != -65)
        return false;
    B larger = gap > 0 ? a : b;
    using default_ops::eval_lsb;
    if (eval_lsb(larger.bits()) == B::bit_count - 1)
        return false; // a power of two
    if (gap < 0 && subtracting)
        larger.negate();
    res = larger;
    return true;
}

inline void eval_add(LeverlabExtendedBackend& res, const LeverlabExtendedBackend& a,
                     const LeverlabExtendedBackend& b)
{
    if (!leverlabMendFarDifference(res, a, b, false))
        eval_add<64, digit_base_2, void, std::int16_t, -16382, 16383>(res, a, b);
}

inline void eval_add(LeverlabExtendedBackend& res, const LeverlabExtendedBackend& a)
{
    const LeverlabExtendedBackend r = res;
    eval_add(res, r, a);
}

inline void eval_subtract(LeverlabExtendedBackend& res, const LeverlabExtendedBackend& a,
                          const LeverlabExtendedBackend& b)
{
    if (!leverlabMendFarDifference(res, a, b, true))
        eval_subtract<64, digit_base_2, void, std::int16_t, -16382, 16383>(res, a, b);
}

inline void eval_subtract(LeverlabExtendedBackend& res, const LeverlabExtendedBackend& a)
{
    const LeverlabExtendedBackend r = res;
    eval_subtract(res, r, a);
}

} // namespace boost::multiprecision::backends

namespace leverlab {

using Extended = boost::multiprecision::cpp_bin_float_double_extended;

// Raised when a value does not fit into a double.
class FloatingPointOverflow : public std::runtime_error
{
public:
    FloatingPointOverflow() : std::runtime_error("Floating point overflow") {}
};

// The double nearest to x (ties to even); throws FloatingPointOverflow when
// |x| lies beyond the largest double.
double roundToDouble(const Extended& x);

} // namespace leverlab
