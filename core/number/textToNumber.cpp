#include "core/number/textToNumber.h"

#include "core/number/multiprecision.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// Which texts read as which value.
//
// The form: spaces (U+0020 only), a sign, digits, one separator and digits, an
// exponent (E or e, a sign and at least one digit), spaces; at least one digit
// or the separator before the exponent. The separator is the one passed in, and
// the comma as well where that is not the comma, but never two in one text.
//
// The value is the exact decimal value of the text rounded once to the nearest
// extended value, ties to even, for every text:
// - Up to 19 significant digits and a power of ten (exponent minus the digits
//   after the separator) of at most 27 in magnitude, the digits are gathered in
//   extended as N := N x 10 + digit, which is exact, and N is multiplied or
//   divided by the exact 10^|power|: one correctly rounded operation.
// - Longer texts and larger powers would round at several steps that way. They
//   are computed from the exact integer of their digits with a big integer
//   instead, so that they too are rounded once: "0,1" with 30 zeros appended is
//   still the extended value nearest to 0.1, and 1e30 the one nearest to 10^30.
//   Beyond 12,000 significant digits the rest only tells whether it is zero,
//   which is all the rounding needs at this precision and range.
// - Exponents of any length are read saturated, so 1e999999999 ends at once.
//   A value that rounds beyond the largest extended value raises the conversion
//   error; one that rounds below the smallest normal extended value (about
//   3.4e-4932) reads as zero, keeping its sign, as extended has no subnormals.
// - A leading "-" negates the value, so "-0" is a negative zero.

namespace leverlab {

std::string convertErrorMessage(std::string_view utf8Quoted)
{
    std::string message = "'";
    message += utf8Quoted;
    message += "' is not a valid floating point value";
    return message;
}

ConvertError::ConvertError(const std::string& utf8Text)
    : std::runtime_error(convertErrorMessage(utf8Text)), m_text(utf8Text)
{
}

namespace {

using boost::multiprecision::cpp_int;

constexpr int kExactPowers = 27;         // 10^27 = 2^27 x 5^27 and 5^27 < 2^64
constexpr std::size_t kShortDigits = 19; // 10^19 - 1 < 2^64
constexpr std::size_t kMostDigits = 12000;
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000LL;
constexpr int kMaxExponent = 16383;  // the largest extended value is below 2^16384
constexpr int kMinExponent = -16382; // the smallest normal one is 2^-16382

// Decodes UTF-8; nullopt for a malformed sequence, an overlong form, a
// surrogate or a code beyond U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (text.size() - i < static_cast<std::size_t>(length))
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

const std::array<Extended, kExactPowers + 1>& exactPowersOfTen()
{
    static const auto powers = [] {
        std::array<Extended, kExactPowers + 1> p;
        p[0] = 1;
        for (std::size_t k = 1; k < p.size(); ++k)
            p[k] = p[k - 1] * 10;
        return p;
    }();
    return powers;
}

// The value of a short text: its digits, of the integer part and the fraction
// together, read as one whole number N in extended, one digit at a time
// (N := N x 10 + digit, exact for up to 19 digits), then N multiplied by
// 10^power or divided by 10^-power, power being the exponent less the number
// of digits after the separator. Every 10^k up to k = 27 is exact in extended,
// so the one multiplication or division is the only rounding.
Extended shortValue(const std::string& digits, std::int64_t power)
{
    Extended n = 0;
    for (char d : digits)
        n = n * 10 + (d - '0');
    const Extended& scale =
        exactPowersOfTen()[static_cast<std::size_t>(power < 0 ? -power : power)];
    return power < 0 ? n / scale : n * scale;
}

cpp_int digitsToInteger(const std::string& digits)
{
    cpp_int n = 0;
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t chunk = std::min<std::size_t>(18, digits.size() - i);
        std::uint64_t part = 0;
        std::uint64_t scale = 1;
        for (std::size_t k = 0; k < chunk; ++k) {
            part = part * 10 + static_cast<std::uint64_t>(digits[i + k] - '0');
            scale *= 10;
        }
        n = n * scale + part;
        i += chunk;
    }
    return n;
}

// digits (no leading or trailing zero, at most kMostDigits + 1) x 10^power,
// rounded once to 64 bits; nullopt beyond the largest extended value.
std::optional<Extended> exactValue(const std::string& digits, std::int64_t power)
{
    const cpp_int n = digitsToInteger(digits);
    cpp_int x;
    std::int64_t binaryExponent = 0; // value = (x + a sticky fraction) x 2^binaryExponent
    bool sticky = false;
    if (power >= 0) {
        x = n * boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(power));
    } else {
        const cpp_int den = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-power));
        // Enough quotient bits (at least 66) for the 64 kept, the half and the rest.
        const std::int64_t shift = std::max<std::int64_t>(
            0, 66 + static_cast<std::int64_t>(msb(den)) - static_cast<std::int64_t>(msb(n)));
        const cpp_int num = n << static_cast<unsigned>(shift);
        cpp_int remainder;
        boost::multiprecision::divide_qr(num, den, x, remainder);
        sticky = remainder != 0;
        binaryExponent = -shift;
    }

    const auto bits = static_cast<std::int64_t>(msb(x)) + 1;
    std::uint64_t significand = 0;
    std::int64_t top = 0; // the exponent of the leading bit of the result
    if (bits > 64) {
        const auto dropped = static_cast<unsigned>(bits - 64);
        significand = static_cast<std::uint64_t>(x >> dropped);
        const bool half = bit_test(x, dropped - 1);
        const bool rest = sticky || lsb(x) < dropped - 1;
        binaryExponent += dropped;
        if (half && (rest || (significand & 1))) {
            ++significand;
            if (significand == 0) { // carried out of 64 bits
                significand = std::uint64_t{1} << 63;
                ++binaryExponent;
            }
        }
        top = binaryExponent + 63;
    } else {
        significand = static_cast<std::uint64_t>(x); // exact: only integers are this short
        top = binaryExponent + bits - 1;
    }

    if (top > kMaxExponent)
        return std::nullopt;
    if (top < kMinExponent)
        return Extended(0);
    return boost::multiprecision::ldexp(Extended(significand), static_cast<int>(binaryExponent));
}

} // namespace

Extended textToNumber(std::string_view utf8Text, char32_t separator)
{
    const std::string whole(utf8Text);
    const auto decoded = decodeUtf8(utf8Text);
    if (!decoded)
        throw ConvertError(whole);
    const std::u32string& t = *decoded;
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    const auto isSeparator = [separator](char32_t c) { return c == separator || c == U','; };

    std::size_t i = 0;
    while (i < t.size() && t[i] == U' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) {
        negative = t[i] == U'-';
        ++i;
    }
    std::string digits;
    while (i < t.size() && isDigit(t[i]))
        digits.push_back(static_cast<char>(t[i++]));
    bool hasSeparator = false;
    std::int64_t fractionDigits = 0;
    if (i < t.size() && isSeparator(t[i])) {
        hasSeparator = true;
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            digits.push_back(static_cast<char>(t[i++]));
            ++fractionDigits;
        }
    }
    if (digits.empty() && !hasSeparator)
        throw ConvertError(whole);
    std::int64_t exponent = 0;
    if (i < t.size() && (t[i] == U'e' || t[i] == U'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) {
            exponentNegative = t[i] == U'-';
            ++i;
        }
        if (i == t.size() || !isDigit(t[i]))
            throw ConvertError(whole);
        while (i < t.size() && isDigit(t[i])) {
            exponent =
                std::min(kExponentCap, exponent * 10 + static_cast<std::int64_t>(t[i] - U'0'));
            ++i;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    while (i < t.size() && t[i] == U' ')
        ++i;
    if (i != t.size())
        throw ConvertError(whole);

    const Extended zero = negative ? -Extended(0) : Extended(0);
    const auto firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return zero;
    digits.erase(0, firstNonZero);
    std::int64_t power = exponent - fractionDigits;

    Extended value;
    if (digits.size() <= kShortDigits && power >= -kExactPowers && power <= kExactPowers) {
        value = shortValue(digits, power);
    } else {
        const auto lastNonZero = digits.find_last_not_of('0');
        power += static_cast<std::int64_t>(digits.size() - 1 - lastNonZero);
        digits.erase(lastNonZero + 1);
        // The value lies in [10^(magnitude - 1), 10^magnitude).
        const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + power;
        if (magnitude > 4934) // at least 10^4934, far beyond the largest extended (1.19e4932)
            throw ConvertError(whole);
        if (magnitude < -4932) // below 10^-4933, under the smallest normal extended
            return zero;
        if (digits.size() > kMostDigits) {
            const bool restNonZero =
                digits.find_first_not_of('0', kMostDigits) != std::string::npos;
            power += static_cast<std::int64_t>(digits.size() - kMostDigits);
            digits.erase(kMostDigits);
            if (restNonZero) {
                digits.push_back('1');
                --power;
            }
        }
        const auto exact = exactValue(digits, power);
        if (!exact)
            throw ConvertError(whole);
        value = *exact;
        if (value == 0)
            return zero;
    }
    return negative ? -value : value;
}

} // namespace leverlab
