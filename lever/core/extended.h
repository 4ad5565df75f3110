#pragma once
// Extended precision: base-2 floating point with a 64-bit significand and
// round-to-nearest-even on every operation. An emulation rather than the
// compiler's long double, so that the answer check gives the same bits on
// every compiler and processor (long double is 64-bit on MSVC, 128-bit on
// ARM, and Windows starts the x87 unit at double precision).

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <stdexcept>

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
