// The lab's own calculator: what the display shows after the keys a pupil
// presses, as a table, with the exact decimal results the pupil expects; the
// characters that stand for keys; and long random key sequences, after each of
// which the display still holds at most its digits.
#include "core/calculator/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace leverlab;

namespace {

// Keys as typed: digits, comma or point, + - * / =, and C for Clear, < for Erase.
void press(Calculator& calculator, const std::string& keys)
{
    // Clear and Erase are picked out first, as calculatorKeyFor has no character for them. The
    // cast to unsigned char keeps a byte above 0x7F from turning into a huge code point. One byte
    // is one key, so a sign such as ×, two bytes in UTF-8, cannot be typed here. An unknown
    // character fails the test, but the remaining keys are still pressed.
    for (const char c : keys) {
        if (c == 'C')
            calculator.press(CalculatorKey::Clear);
        else if (c == '<')
            calculator.press(CalculatorKey::Erase);
        else if (const auto key = calculatorKeyFor(static_cast<unsigned char>(c)))
            calculator.press(*key);
        else
            ADD_FAILURE() << "no key for '" << c << "'";
    }
}

struct Keys
{
    // Serves as the test's name, so it must be unique and hold no spaces or signs.
    const char* name;
    const char* keys;
    const char* shown;
    // The calculation so far, with the typographic signs and not the typed ones. It is empty while
    // the first number is being typed and again after Clear.
    const char* expression;
};

class CalculatorTable : public testing::TestWithParam<Keys>
{
};

TEST_P(CalculatorTable, Shows)
{
    const Keys& c = GetParam();
    // Each row gets a calculator of its own, so no number, sign or message carries over from the
    // row before.
    Calculator calculator;
    press(calculator, c.keys);
    EXPECT_EQ(calculator.shown(), c.shown) << c.keys;
    EXPECT_EQ(calculator.expression(), c.expression) << c.keys;
}

// Both messages are compared letter for letter, here in the table and again in the random test, so
// a change of wording in the calculator must be made here too.
constexpr char kByZero[] = "На ноль делить нельзя";
constexpr char kTooLarge[] = "Слишком большое число";

// The display has twelve digits, and the zero before the comma is one of them: 1/3 shows eleven
// threes, and 100/7 with two whole digits leaves ten places. The third times three gives 1 because
// the full value is carried on; the digits shown would give 0,99999999999. At the upper end
// 999999999999 + 0,4 rounds back to twelve digits, while + 0,5 rounds up to thirteen and brings
// the message. A second sign works out the first one: after 2+3* the display has 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalculatorTable,
    testing::Values(
        Keys{"at_start", "", "0", ""},
        // The moments of the lesson, and tenths that a binary number would miss.
        Keys{"moment_2_by_0_3", "2*0,3=", "0,6", "2 × 0,3 ="},
        Keys{"moment_0_3_by_4", "0,3*4=", "1,2", "0,3 × 4 ="},
        Keys{"three_by_a_tenth", "3*0,1=", "0,3", "3 × 0,1 ="},
        Keys{"a_tenth_and_two", "0,1+0,2=", "0,3", "0,1 + 0,2 ="},
        Keys{"moments_equal", "0,6-0,6=", "0", "0,6 − 0,6 ="},
        Keys{"point_is_the_comma", "1.5*0.4=", "0,6", "1,5 × 0,4 ="},
        Keys{"comma_first", ",5+1=", "1,5", "0,5 + 1 ="},
        // Division: rounded half away from zero to the places that fit, and
        // reckoned on with every place kept.
        Keys{"one_third", "1/3=", "0,33333333333", "1 ÷ 3 ="},
        Keys{"two_thirds_rounded_up", "2/3=", "0,66666666667", "2 ÷ 3 ="},
        Keys{"a_third_times_three", "1/3=*3=", "1", "0,33333333333 × 3 ="},
        Keys{"an_eighth_exact", "1/8=", "0,125", "1 ÷ 8 ="},
        Keys{"places_left_by_the_whole_part", "100/7=", "14,2857142857", "100 ÷ 7 ="},
        Keys{"negative_third", "0-1=/3=", "−0,33333333333", "−1 ÷ 3 ="},
        Keys{"negative_halves", "0-6=/4=", "−1,5", "−6 ÷ 4 ="},
        Keys{"negative_rounded_away_from_zero", "0-2=/3=", "−0,66666666667", "−2 ÷ 3 ="},
        Keys{"too_small_to_show_but_kept", "0,00000000001/10=*10=", "0,00000000001", "0 × 10 ="},
        Keys{"no_minus_before_a_shown_zero", "0-0,00000000001=/10=", "0", "−0,00000000001 ÷ 10 ="},
        // Division by zero and numbers too large: a message, and a new start.
        Keys{"division_by_zero", "5/0=", kByZero, "5 ÷ 0 ="},
        Keys{"division_by_zero_in_a_chain", "5/0+", kByZero, "5 ÷ 0 ="},
        Keys{"zero_by_zero", "0/0=", kByZero, "0 ÷ 0 ="},
        Keys{"after_the_message_a_digit_starts_anew", "5/0=7", "7", ""},
        Keys{"after_the_message_operations_do_nothing", "5/0=+*=", kByZero, "5 ÷ 0 ="},
        Keys{"after_the_message_a_new_calculation", "5/0=2*3=", "6", "2 × 3 ="},
        Keys{"clear_after_the_message", "5/0=C", "0", ""},
        Keys{"too_large", "999999999999*10=", kTooLarge, "999999999999 × 10 ="},
        Keys{"largest", "999999999999+0,4=", "999999999999", "999999999999 + 0,4 ="},
        Keys{"rounded_up_to_thirteen_digits", "999999999999+0,5=", kTooLarge,
             "999999999999 + 0,5 ="},
        Keys{"too_large_negative", "0-999999999999-1=", kTooLarge, "−999999999999 − 1 ="},
        // One operation after the other, left to right.
        Keys{"chain_left_to_right", "2+3*4=", "20", "5 × 4 ="},
        Keys{"chain_shows_what_it_has", "2+3*", "5", "5 ×"},
        Keys{"sign_replaced", "6*-2=", "4", "6 − 2 ="},
        Keys{"negative_result", "2-5=", "−3", "2 − 5 ="},
        Keys{"result_reckoned_on", "2-5=*2=", "−6", "−3 × 2 ="},
        Keys{"a_digit_after_a_result_starts_anew", "2+3=4", "4", ""},
        Keys{"equals_after_a_sign_does_nothing", "2+=", "2", "2 +"},
        Keys{"equals_again_does_nothing", "2+3==", "5", "2 + 3 ="},
        Keys{"equals_alone_tidies_the_number", "0,50=", "0,5", ""},
        Keys{"sign_at_the_start", "+5=", "5", "0 + 5 ="},
        // Typing, erasing and clearing.
        Keys{"trailing_zero_kept_while_typing", "0,30", "0,30", ""},
        Keys{"leading_zeros", "007", "7", ""}, Keys{"zeros_before_the_comma", "00,5", "0,5", ""},
        Keys{"second_comma_ignored", "1,2,3", "1,23", ""},
        Keys{"twelve_digits_at_most", "1234567890123", "123456789012", ""},
        Keys{"the_zero_before_the_comma_counts", "0,123456789012", "0,12345678901", ""},
        Keys{"no_comma_after_twelve_digits", "123456789012,5", "123456789012", ""},
        Keys{"second_number_typed", "2*0,3", "0,3", "2 ×"}, Keys{"erase", "123<", "12", ""},
        Keys{"erase_the_last_digit", "5<", "0", ""},
        Keys{"erase_after_the_comma", "0,5<", "0,", ""}, Keys{"erase_then_type", "12<<<7", "7", ""},
        Keys{"erase_a_result_does_nothing", "2+3=<", "5", "2 + 3 ="},
        Keys{"erase_the_second_number", "2*35<=", "6", "2 × 3 ="}, Keys{"clear", "2+3C", "0", ""},
        Keys{"clear_then_calculate", "12+3C4*2=", "8", "4 × 2 ="}),
    [](const testing::TestParamInfo<Keys>& info) { return std::string(info.param.name); });

TEST(Calculator, AwaitsTheSecondNumberOnlyRightAfterASign)
{
    // One calculator goes through the whole test, so the steps depend on their order. The sign
    // sets the waiting state and the first digit of the second number ends it. The last keys go on
    // from the result 6, and dividing it by 0 must set the failure without leaving the calculator
    // waiting.
    Calculator calculator;
    EXPECT_FALSE(calculator.awaitingOperand());
    press(calculator, "2*");
    EXPECT_TRUE(calculator.awaitingOperand());
    press(calculator, "3");
    EXPECT_FALSE(calculator.awaitingOperand());
    press(calculator, "=");
    EXPECT_FALSE(calculator.awaitingOperand());
    EXPECT_FALSE(calculator.failed());
    press(calculator, "/0=");
    EXPECT_TRUE(calculator.failed());
    EXPECT_FALSE(calculator.awaitingOperand());
}

TEST(CalculatorKeys, DigitsSignsCommaAndPoint)
{
    // The sum relies on the ten digit keys standing one after another in the enumeration,
    // beginning with Digit0.
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_EQ(calculatorKeyFor(c),
                  static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + (c - U'0')));
    EXPECT_EQ(calculatorKeyFor(U','), CalculatorKey::Comma);
    EXPECT_EQ(calculatorKeyFor(U'.'), CalculatorKey::Comma);
    EXPECT_EQ(calculatorKeyFor(U'+'), CalculatorKey::Add);
    EXPECT_EQ(calculatorKeyFor(U'-'), CalculatorKey::Subtract);
    // The minus sign U+2212, which the display itself uses, is taken as well as the hyphen of the
    // keyboard. The same holds for × and ÷.
    EXPECT_EQ(calculatorKeyFor(U'\u2212'), CalculatorKey::Subtract);
    EXPECT_EQ(calculatorKeyFor(U'*'), CalculatorKey::Multiply);
    EXPECT_EQ(calculatorKeyFor(U'\u00D7'), CalculatorKey::Multiply);
    EXPECT_EQ(calculatorKeyFor(U'/'), CalculatorKey::Divide);
    EXPECT_EQ(calculatorKeyFor(U'\u00F7'), CalculatorKey::Divide);
    EXPECT_EQ(calculatorKeyFor(U'='), CalculatorKey::Equals);

    int keys = 0;
    // The range runs past U+2212, so the typographic signs are counted. Ten digits, comma and
    // point, one plus, two signs each for minus, times and divide, and the equals sign make 20.
    for (char32_t c = 0; c < 0x2300; ++c)
        keys += calculatorKeyFor(c).has_value();
    EXPECT_EQ(keys, 20);
    // Carriage return, backspace and escape stand for no key here, and neither does the letter e
    // that could begin an exponent.
    for (char32_t c : {U'e', U'E', U' ', U'\r', U'\b', U'\x1b', U'\x7f', U'\u0441', U'\u066B'})
        EXPECT_FALSE(calculatorKeyFor(c)) << static_cast<unsigned>(c);
}

// Whatever is pressed, the display shows a number of at most twelve digits,
// with at most one comma and a minus only in front, or one of the messages.
TEST(Calculator, RandomKeysKeepTheDisplayWithinItsDigits)
{
    // The fixed seed repeats the same keys on each run with one standard library. The
    // distribution's algorithm is left open by the standard, so another library may press other
    // keys.
    std::mt19937 random(23);
    // Takes Erase as the last key and the values from 0 up to it as having no gaps. A key added
    // after Erase would not be pressed by this test.
    std::uniform_int_distribution<int> anyKey(0, static_cast<int>(CalculatorKey::Erase));
    // Kept through all the presses, so that long chains, results reckoned on and new starts after
    // a message are reached as well.
    Calculator calculator;
    for (int i = 0; i < 200000; ++i) {
        calculator.press(static_cast<CalculatorKey>(anyKey(random)));
        const std::string& shown = calculator.shown();
        // A message holds letters and would fail the digit checks below, so it is compared as a
        // whole and the round ends there.
        if (calculator.failed()) {
            ASSERT_TRUE(shown == kByZero || shown == kTooLarge) << shown;
            continue;
        }
        std::string number = shown;
        // The minus is three bytes long in UTF-8, hence the length of the literal and not 1. Only
        // a minus at the very front is removed; one further on stays and fails the count below.
        if (number.rfind("−", 0) == 0)
            number.erase(0, std::string("−").size());
        ASSERT_FALSE(number.empty());
        ASSERT_LE(std::count(number.begin(), number.end(), ','), 1) << shown;
        const auto digits = std::count_if(number.begin(), number.end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
        // Digits and commas together must fill the text, which rules out other characters:
        // "0,33333333333" has 12 digits and 1 comma in 13 bytes.
        ASSERT_EQ(digits + std::count(number.begin(), number.end(), ','),
                  static_cast<long>(number.size()))
            << shown;
        // Without this an empty number or a lone comma could pass the other checks.
        ASSERT_GE(digits, 1) << shown;
        // The comma and the minus do not use up a digit, so the text itself may be longer than
        // kDigits.
        ASSERT_LE(digits, Calculator::kDigits) << shown;
    }
}

} // namespace
