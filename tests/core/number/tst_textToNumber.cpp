// Text to number: the accepted forms and their values, the refused forms and
// their message.
#include "core/number/textToNumber.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

using namespace leverlab;

namespace {

// Exact, as a 64-bit integer fills the significand and ldexp changes the exponent alone. Expected
// values can so be given by their bits, without reading a decimal text.
Extended ext(std::uint64_t significand, int exponent)
{
    return boost::multiprecision::ldexp(Extended(significand), exponent);
}

const Extended kZero = 0;
// Negating the number is what sets the sign; the integer -0 is plain 0.
const Extended kNegativeZero = -Extended(0);

// The separator is the decimal separator of the locale, passed to textToNumber along with the
// text.
struct Accepted
{
    const char* name;
    std::string text;
    char32_t separator;
    Extended value;
};

class TextToNumberAccepted : public testing::TestWithParam<Accepted>
{
};

TEST_P(TextToNumberAccepted, ReadsTheValue)
{
    const Accepted& c = GetParam();
    const Extended got = textToNumber(c.text, c.separator);
    // 25 digits are enough to tell neighbouring 64-bit significands apart in the failure message.
    EXPECT_EQ(got, c.value) << c.name << ": " << got.str(25);
    // The two zeros compare equal, so "-0" and "-," need the sign bit checked separately.
    EXPECT_EQ(boost::multiprecision::signbit(got), boost::multiprecision::signbit(c.value))
        << c.name;
}

// 1 and 10 are exact, so the division rounds once and gives the extended value nearest to a tenth.
// The literal 0.1 would already be rounded to 53 bits.
const Extended kTenth = Extended(1) / 10;
const Extended kThreeTenths = Extended(3) / 10;

// A comma is read under each separator tried here, and it may stand without digits, giving zero.
// The largest extended value is about 1.19e4932, so 1,1e4932 still fits. Results too small to hold
// become a zero that keeps its sign, and a zero significand stays zero whatever its exponent.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToNumberAccepted,
    testing::Values(
        Accepted{"comma alone", ",", U',', kZero},
        Accepted{"leading comma", ",5", U',', Extended(1) / 2},
        Accepted{"trailing comma", "3,", U',', Extended(3)},
        Accepted{"spaces around", " 0,3 ", U',', kThreeTenths},
        Accepted{"trailing zero", "0,30", U',', kThreeTenths},
        Accepted{"plus sign", "+1", U',', Extended(1)},
        Accepted{"minus zero", "-0", U',', kNegativeZero},
        Accepted{"minus comma", "-,", U',', kNegativeZero},
        Accepted{"exponent", "1e3", U',', Extended(1000)},
        Accepted{"capital exponent with sign", "25E-1", U',', Extended(5) / 2},
        Accepted{"fraction and exponent", "0,5e1", U',', Extended(5)},
        Accepted{"comma before exponent", ",e5", U',', kZero},
        Accepted{"one tenth", "0,1", U',', kTenth},
        Accepted{"tenth by exponent", "1e-1", U',', kTenth},
        Accepted{"27 decimals", "0,000000000000000000000000001", U',',
                 Extended(1) / Extended("1e27")},
        Accepted{"19 digits", "9999999999999999999", U',', Extended("9999999999999999999")},
        // Correctly rounded; gathering digit by digit would end one unit lower.
        Accepted{"30 digits", "123456789012345678901234567890", U',', ext(0xc77487fb61b9f077, 33)},
        Accepted{"25 digits", "9195880445163211738952181", U',', ext(0xf369b5b0c4a6f86d, 19)},
        Accepted{"tenth with 40 zeros", "0,1000000000000000000000000000000000000000", U',', kTenth},
        Accepted{"tenth with a tail", "0,10000000000000000000000000000000000000001", U',', kTenth},
        Accepted{"power beyond 27", "1e30", U',', Extended("1e30")},
        Accepted{"largest extended order", "1,1e4932", U',', Extended("1.1e4932")},
        Accepted{"below the normals", "1e-5000", U',', kZero},
        Accepted{"huge negative exponent", "-1e-999999999", U',', kNegativeZero},
        Accepted{"zero with huge exponent", "0e999999999", U',', kZero},
        Accepted{"point locale point", "0.3", U'.', kThreeTenths},
        Accepted{"point locale comma", "0,3", U'.', kThreeTenths},
        Accepted{"arabic separator", "1\u066B5", U'\u066B', Extended(3) / 2},
        Accepted{"arabic locale comma", "1,5", U'\u066B', Extended(3) / 2}),
    [](const testing::TestParamInfo<Accepted>& info) {
        // Test names allow letters, digits and underscores, so "27 decimals" becomes 27_decimals;
        // two cases must not end up with the same name.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

struct Refused
{
    const char* name;
    std::string text;
    char32_t separator;
};

class TextToNumberRefused : public testing::TestWithParam<Refused>
{
};

TEST_P(TextToNumberRefused, RaisesTheConversionErrorQuotingTheText)
{
    const Refused& c = GetParam();
    // The handler is needed to compare the message. A text that is read after all ends in FAIL,
    // which prints the value it gave.
    try {
        const Extended v = textToNumber(c.text, c.separator);
        FAIL() << c.name << " read as " << v.str(25);
    } catch (const ConvertError& e) {
        // The text is quoted as it was passed in, with its outer spaces and malformed bytes.
        EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid floating point value")
            << c.name;
    }
}

// The rules are not symmetric: "0.3" is refused under a comma, though "0,3" is read under a point.
// Outer spaces are skipped, but a tab or a no-break space is not. An exponent too long for 64 bits
// must be refused like any other overflow, not wrap round to a small one.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToNumberRefused,
    testing::Values(
        Refused{"empty", "", U','}, Refused{"spaces only", "   ", U','},
        Refused{"exponent alone", "e5", U','}, Refused{"two commas", "1,2,3", U','},
        Refused{"point under comma", "0.3", U','},
        Refused{"two separators in point locale", "1,2.3", U'.'}, Refused{"sign alone", "-", U','},
        Refused{"two signs", "+-1", U','}, Refused{"space inside", "1 2", U','},
        Refused{"exponent without digits", "1e", U','}, Refused{"exponent sign only", "1e+", U','},
        Refused{"tab", "\t1", U','}, Refused{"no-break space", "\u00A01", U','},
        Refused{"letter", "1a", U','}, Refused{"thousands separator", "1 000,5", U','},
        Refused{"beyond extended", "1,2e4932", U','},
        Refused{"far beyond extended", "1e5000", U','},
        Refused{"huge exponent", "1e999999999", U','},
        Refused{"exponent beyond 64 bits", "1e99999999999999999999999", U','},
        Refused{"arabic separator under comma", "1\u066B5", U','},
        Refused{"cyrillic", "\u0442\u0440\u0438", U','}, Refused{"malformed utf8", "1\xff", U','},
        Refused{"overlong utf8", "\xc0\xae", U','}),
    [](const testing::TestParamInfo<Refused>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

TEST(TextToNumber, ValueBeyondTheExtendedRangeByDigitsAlone)
{
    // 4934 nines are almost 10^4934, beyond the largest value of about 1.19e4932, while 4932 nines
    // stay just below 10^4932 and fit. No exponent is written, so the digit count alone has to
    // lead to the refusal.
    const std::string text(4934, '9');
    EXPECT_THROW(textToNumber(text, U','), ConvertError);
    EXPECT_NO_THROW(textToNumber(std::string(4932, '9'), U','));
}

TEST(TextToNumber, LongTextsAreReadInOneRounding)
{
    // A digit far down the text still decides a tie between two extended values.
    const std::string tie = "18446744073709551617"; // 2^64 + 1: halfway between 2^64 and 2^64 + 2
    // An exact tie goes to the even significand, here 2^64.
    EXPECT_EQ(textToNumber(tie, U','), Extended("18446744073709551616"));
    // The 1 after 20000 zeros lifts the value above the tie, so it rounds up to 2^64 + 2. Dropping
    // the far digits would give 2^64 again.
    EXPECT_EQ(textToNumber(tie + "," + std::string(20000, '0') + "1", U','),
              Extended("18446744073709551618"));
    // The 30000 zeros and the exponent cancel out, leaving the same tie. The digits alone are near
    // 10^30019, out of range, so the range can be judged only after the exponent is applied.
    EXPECT_EQ(textToNumber(tie + std::string(30000, '0') + "e-30000", U','),
              Extended("18446744073709551616"));
}

} // namespace
