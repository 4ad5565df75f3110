#pragma once
// The check of one row of the results table.

#include <array>
#include <string>

namespace leverlab {

enum class Verdict
{
    Correct,
    Wrong,
    Incomplete
};

// cells: the texts of F1, L1, F2, L2, M1, M2 (UTF-8). leftMoment: the lever's left moment sum
// [N*m]. Throws ConvertError for the first text that is no number (in the order F1, L1, F2, L2, M1,
// M2) and FloatingPointOverflow for a value beyond the doubles.
Verdict checkRow(const std::array<std::string, 6>& cells, double leftMoment, char32_t separator);

} // namespace leverlab
