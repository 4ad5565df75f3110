/*
 * Runs the calculator as a state machine: press hands each key to a handler, which edits m_typed
 * while a number is being typed or parses it into m_numbers. A second operation sign and the
 * equals key both finish a pending operation through applyPending, which stores and shows the
 * result or ends in fail. The arithmetic is on big integers, and format turns them back into
 * display text. Only numbers that format accepts are kept in m_numbers, so its result is
 * dereferenced there without a test.
 */
#include "core/calculator/calculator.h"

#include "core/number/multiprecision.h"

#include <algorithm>

namespace leverlab {

namespace {

using Integer = boost::multiprecision::cpp_int;

constexpr char kDivisionByZero[] = "На ноль делить нельзя";
constexpr char kTooLarge[] = "Слишком большое число";
constexpr char kMinus[] = "\u2212";

Integer powerOfTen(int exponent)
{
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent));
}

// n / d rounded half away from zero, for d > 0.
Integer divideRounded(const Integer& n, const Integer& d)
{
    // Integer division cuts toward zero, so the step goes away from it: -5 / 2 gives -2, remainder
    // -1, and becomes -3.
    Integer quotient = n / d;
    const Integer remainder = n % d; // of the sign of n
    if (2 * abs(remainder) >= d)
        quotient += n < 0 ? -1 : 1;
    return quotient;
}

// The comma takes no digit of the display but the zero before it does, so 0,33333333333 is full.
int digitCount(const std::string& typed)
{
    return static_cast<int>(
        std::count_if(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// The typed digits, with at most one comma, as a count of 10^-kPlaces.
Integer parseTyped(const std::string& typed)
{
    const auto comma = typed.find(',');
    std::string digits = typed;
    int places = 0;
    if (comma != std::string::npos) {
        places = static_cast<int>(typed.size() - comma - 1);
        digits.erase(comma, 1);
    }
    // A leading zero would make the digits octal to the integer's parser.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return 0;
    // With 1,5 the digits are 15 and places is 1, giving 15 × 10^23. The exponent stays positive
    // because a typed number has at most kDigits digits.
    return Integer(digits) * powerOfTen(Calculator::kPlaces - places);
}

// The value as shown: rounded to the places its whole part leaves of the
// display's digits, without trailing zeros. Nothing when the whole part does
// not fit.
std::optional<std::string> format(const Integer& value)
{
    const Integer magnitude = abs(value);
    const Integer one = powerOfTen(Calculator::kPlaces);
    const std::string whole = Integer(magnitude / one).str();
    const int wholeDigits = static_cast<int>(whole.size());
    if (wholeDigits > Calculator::kDigits)
        return std::nullopt;
    const int places = Calculator::kDigits - wholeDigits;
    // For 2 ÷ 3 the whole part is 0, which leaves 11 places, and rounded is 66666666667.
    const Integer rounded = divideRounded(magnitude, powerOfTen(Calculator::kPlaces - places));
    // Rounded up, 999999999999,5 would need a thirteenth digit.
    if (rounded / powerOfTen(places) >= powerOfTen(Calculator::kDigits))
        return std::nullopt;
    std::string digits = rounded.str();
    // Pads so that at least one digit stands before the comma: 0,05 is 5000000000 at 11 places and
    // becomes 005000000000, then 0,05.
    if (static_cast<int>(digits.size()) <= places)
        digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    // Cutting from the right lets a carry lengthen the whole part: 9,999999999995 rounds to
    // 1000000000000 at 11 places and shows 10.
    std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    std::string fraction = digits.substr(text.size());
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += ',' + fraction;
    // A negative value too small for the display has rounded to 0 and gets no minus sign.
    if (value < 0 && text != "0")
        text.insert(0, kMinus);
    return text;
}

const char* signOf(CalculatorKey operation)
{
    switch (operation) {
    case CalculatorKey::Add:
        return "+";
    case CalculatorKey::Subtract:
        return kMinus;
    case CalculatorKey::Multiply:
        return "\u00D7";
    case CalculatorKey::Divide:
        return "\u00F7";
    default:
        return "";
    }
}

bool isOperation(CalculatorKey key)
{
    return key == CalculatorKey::Add || key == CalculatorKey::Subtract ||
           key == CalculatorKey::Multiply || key == CalculatorKey::Divide;
}

} // namespace

// While a number is being typed, value still holds the previous one; operate and equals bring it
// up to date from m_typed.
struct Calculator::Numbers
{
    Integer value; // the number shown, in 10^-kPlaces
    Integer first; // the first number of the pending operation
};

std::optional<CalculatorKey> calculatorKeyFor(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + (c - U'0'));
    switch (c) {
    case U',':
    case U'.':
        return CalculatorKey::Comma;
    case U'+':
        return CalculatorKey::Add;
    case U'-':
    case U'\u2212':
        return CalculatorKey::Subtract;
    case U'*':
    case U'\u00D7':
        return CalculatorKey::Multiply;
    case U'/':
    case U'\u00F7':
        return CalculatorKey::Divide;
    case U'=':
        return CalculatorKey::Equals;
    default:
        return std::nullopt;
    }
}

Calculator::Calculator() : m_numbers(std::make_unique<Numbers>()) {}

// Defined here because the unique_ptr can delete Numbers only where that type is complete.
Calculator::~Calculator() = default;

bool Calculator::failed() const
{
    return m_state == State::Failed;
}

bool Calculator::awaitingOperand() const
{
    return m_state == State::Operand;
}

void Calculator::press(CalculatorKey key)
{
    // The digits must stay first in the enumeration for this single comparison to pick them out.
    if (key <= CalculatorKey::Digit9)
        typeDigit(static_cast<int>(key) - static_cast<int>(CalculatorKey::Digit0));
    else if (key == CalculatorKey::Comma)
        typeComma();
    else if (isOperation(key))
        operate(key);
    else if (key == CalculatorKey::Equals)
        equals();
    else if (key == CalculatorKey::Clear)
        clear();
    else if (key == CalculatorKey::Erase)
        erase();
}

void Calculator::startNumber()
{
    if (m_state == State::Typing)
        return;
    // After a result or a message a new number is a new calculation too.
    if (m_state != State::Operand)
        clear();
    // Coming from Operand, the pending operation and its first number are kept; only the typed
    // text starts again.
    m_state = State::Typing;
    m_typed = "0";
}

void Calculator::typeDigit(int digit)
{
    // Has to come before the limit is tested: after an operation sign m_typed still holds the
    // previous number, whose digits would count.
    startNumber();
    if (digitCount(m_typed) >= kDigits)
        return;
    // A lone zero is replaced, so 0 then 7 reads 7, while the zero of "0," stays.
    if (m_typed == "0")
        m_typed.clear();
    m_typed += static_cast<char>('0' + digit);
    m_shown = m_typed;
}

void Calculator::typeComma()
{
    startNumber();
    // A full number refuses the comma too, since no digit could follow it.
    if (m_typed.find(',') != std::string::npos || digitCount(m_typed) >= kDigits)
        return;
    m_typed += ',';
    m_shown = m_typed;
}

void Calculator::erase()
{
    // Results and messages cannot be shortened, only a number being typed.
    if (m_state != State::Typing)
        return;
    m_typed.pop_back();
    if (m_typed.empty())
        m_typed = "0";
    m_shown = m_typed;
}

void Calculator::operate(CalculatorKey operation)
{
    if (m_state == State::Failed)
        return;
    // Only a typed number completes the pending operation. A sign pressed straight after another
    // replaces it: 2 + × 3 = gives 6.
    if (m_state == State::Typing) {
        m_numbers->value = parseTyped(m_typed);
        if (m_pending && !applyPending())
            return;
    }
    m_numbers->first = m_numbers->value;
    m_pending = operation;
    m_state = State::Operand;
    // Must precede the next line, which reads m_shown: a typed 2,50 is thereby quoted as 2,5.
    showValue();
    m_expression = m_shown + ' ' + signOf(operation);
}

void Calculator::equals()
{
    // Without a typed second number nothing happens, so 2 + = keeps waiting and a repeated = does
    // not repeat the operation.
    if (m_state != State::Typing)
        return;
    m_numbers->value = parseTyped(m_typed);
    // Set before applyPending, because a failure there has to replace it with Failed.
    m_state = State::Result;
    if (!m_pending) {
        showValue();
        m_expression.clear();
        return;
    }
    applyPending();
}

bool Calculator::applyPending()
{
    const CalculatorKey operation = *m_pending;
    m_pending.reset();
    // The operation done, which stays above the result or the message.
    m_expression = *format(m_numbers->first) + ' ' + signOf(operation) + ' ' +
                   *format(m_numbers->value) + " =";
    const Integer& a = m_numbers->first;
    const Integer& b = m_numbers->value;
    Integer result;
    switch (operation) {
    case CalculatorKey::Add:
        result = a + b;
        break;
    case CalculatorKey::Subtract:
        result = a - b;
        break;
    case CalculatorKey::Multiply:
        // The product of two scaled counts carries the scale twice, so one is divided out: 0,3 × 4
        // is 12 × 10^47, then 12 × 10^23, or 1,2. Division multiplies by the scale beforehand for
        // the same reason.
        result = divideRounded(a * b, powerOfTen(kPlaces));
        break;
    default:
        if (b == 0) {
            fail(kDivisionByZero);
            return false;
        }
        // The second number is one typed, never below zero.
        result = divideRounded(a * powerOfTen(kPlaces), b);
        break;
    }
    // Tested before value is overwritten, so a number too wide for the display is never stored.
    if (!format(result)) {
        fail(kTooLarge);
        return false;
    }
    m_numbers->value = result;
    showValue();
    return true;
}

void Calculator::fail(const char* message)
{
    // Copied first because clear empties the line that must stay above the message.
    const std::string expression = m_expression;
    clear();
    m_state = State::Failed;
    m_shown = message;
    m_expression = expression;
}

void Calculator::showValue()
{
    m_shown = *format(m_numbers->value);
}

void Calculator::clear()
{
    m_numbers->value = 0;
    m_numbers->first = 0;
    m_pending.reset();
    m_state = State::Typing;
    m_typed = "0";
    m_shown = "0";
    m_expression.clear();
}

} // namespace leverlab
