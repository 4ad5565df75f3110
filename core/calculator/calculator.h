#pragma once
// The lab's own calculator, without widgets: the keys a pupil presses and the
// two lines its display shows. It works as a pocket calculator does, one
// operation after the other from left to right (2 + 3 × 4 = 20), and shows
// at most kDigits digits.
//
// Numbers are decimal, so that what the pupil types is exactly what is
// reckoned with: 0,1 + 0,2 is 0,3 and 0,3 × 4 is 1,2. Each number is kept as
// a whole count of 10^-kPlaces; a sum or a difference is exact, a product or
// a quotient is rounded to that step, half away from zero. A result is shown
// rounded, half away from zero, to the decimal places its whole part leaves
// of the kDigits, without trailing zeros: 1 ÷ 3 shows 0,33333333333 and is
// reckoned on with all its places, so that 1 ÷ 3 × 3 shows 1. A result whose
// whole part needs more than kDigits digits, and a division by zero, show a
// message in place of the number; the next digit starts a new calculation.

#include <memory>
#include <optional>
#include <string>

namespace leverlab {

enum class CalculatorKey
{
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Comma,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Clear, // everything back to 0
    Erase, // the last character typed
};

// The key a typed character stands for: a digit, the comma or the point (both
// the decimal comma), + - * / and the signs − × ÷, =. Nothing for any other.
std::optional<CalculatorKey> calculatorKeyFor(char32_t c);

class Calculator
{
public:
    static constexpr int kDigits = 12; // the digits the display holds
    static constexpr int kPlaces = 24; // decimal places of the numbers reckoned with

    Calculator();
    ~Calculator();

    void press(CalculatorKey key);

    // The number typed or the last result, or the message of a failed
    // operation (UTF-8; the decimal comma, a minus sign U+2212).
    const std::string& shown() const { return m_shown; }
    // The line above it: the operation waiting for its second number ("2 ×"),
    // or the one just done ("2 × 0,3 ="); empty otherwise.
    const std::string& expression() const { return m_expression; }
    // Whether the last operation failed, so that shown() is its message.
    bool failed() const;
    // Whether the shown number is the first of an operation whose second
    // number has not been begun: the expression line holds all there is.
    bool awaitingOperand() const;

private:
    struct Numbers;

    // Begins a number to type, unless one is being typed.
    void startNumber();
    void typeDigit(int digit);
    void typeComma();
    void erase();
    void operate(CalculatorKey operation);
    void equals();
    void clear();
    // Applies the pending operation to the number shown; false when it failed.
    bool applyPending();
    void fail(const char* message);
    void showValue();

    enum class State
    {
        Typing,  // m_typed is the number being typed
        Operand, // an operation waits for its second number
        Result,  // the shown number is a result
        Failed,  // a message is shown
    };

    std::unique_ptr<Numbers> m_numbers; // the shown value, the pending operation's first number
    std::optional<CalculatorKey> m_pending;
    State m_state = State::Typing;
    std::string m_typed = "0";
    std::string m_shown = "0";
    std::string m_expression;
};

} // namespace leverlab
