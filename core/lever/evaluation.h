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

// Steps 1 to 4 of the evaluation on the state: M_L, M_P, ravn, and n_pl := 0
// when every hole is empty.
void evaluate(TLeverState& s);

} // namespace leverlab
