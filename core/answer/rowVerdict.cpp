/*
 * Judges a row by exact equality of doubles: both products, both typed moments and the lever's own
 * moment must coincide. Blanks are looked for before anything is converted, so a blank beside an
 * invalid text gives Incomplete, not an exception.
 */
#include "core/answer/rowVerdict.h"

#include "core/number/textToNumber.h"

namespace leverlab {

Verdict checkRow(const std::array<std::string, 6>& cells, double leftMoment, char32_t separator)
{
    for (const std::string& cell : cells) {
        if (cell.empty())
            return Verdict::Incomplete;
    }
    const auto product = [&](std::size_t force, std::size_t arm) {
        const Extended f = textToNumber(cells[force], separator);
        const Extended l = textToNumber(cells[arm], separator);
        // Rounded only after multiplying, so 0,1 × 3 meets 0,3 as one double.
        return roundToDouble(f * l);
    };
    const double p1 = product(0, 1);
    const double p2 = product(2, 3);
    const double m1 = roundToDouble(textToNumber(cells[4], separator));
    const double m2 = roundToDouble(textToNumber(cells[5], separator));
    if (p1 != p2 || p2 != m1 || m1 != m2 || m2 != leftMoment)
        return Verdict::Wrong;
    return Verdict::Correct;
}

} // namespace leverlab
