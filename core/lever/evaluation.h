#pragma once
// Equilibrium evaluation: the moment sums of both arms in extended precision,
// each rounded once to double, and the lever state from comparing them.

#include "core/lever/leverState.h"
#include "core/number/extended.h"

namespace leverlab {

// The extended values nearest to 0.1, 0.2, 0.3 and 0.4 [m]: the arms of holes 1 to 4.
const Extended& armLength(int holeNumber);

// w4 x c4 + w3 x c3 + w2 x c2 + w1 x c1, summed in that order in extended
// precision and rounded once to double [N*m].
double momentSum(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4);

// The evaluation of the state, in this order: leftMoment := the moment sum of
// the left holes and rightMoment := that of the right holes (each by momentSum,
// so each is the double nearest to n / 10, n = 4 w4 + 3 w3 + 2 w2 + w1); then
// three separate tests of the two stored doubles, of which exactly one holds:
// leftMoment = rightMoment gives balance := Balance::Level, leftMoment >
// rightMoment Balance::LeftDown, leftMoment < rightMoment Balance::RightDown.
void evaluate(LeverState& s);

} // namespace leverlab
