#include "core/lever/evaluation.h"

#include <array>

namespace leverlab {

const Extended& armLength(int holeNumber)
{
    // k / 10 is one correctly rounded division: the extended value nearest to k x 0.1.
    static const std::array<Extended, 4> arms = {Extended(1) / 10, Extended(2) / 10,
                                                 Extended(3) / 10, Extended(4) / 10};
    return arms.at(static_cast<std::size_t>(holeNumber - 1));
}

double momentSum(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4)
{
    Extended sum = Extended(w4) * armLength(4);
    sum += Extended(w3) * armLength(3);
    sum += Extended(w2) * armLength(2);
    sum += Extended(w1) * armLength(1);
    return roundToDouble(sum);
}

void evaluate(TLeverState& s)
{
    s.M_L = momentSum(s.gir_L1, s.gir_L2, s.gir_L3, s.gir_L4);
    s.M_P = momentSum(s.gir_P1, s.gir_P2, s.gir_P3, s.gir_P4);
    if (allHolesEmpty(s))
        s.n_pl = 0;
    if (s.M_L == s.M_P)
        s.ravn = kBalanced;
    if (s.M_L > s.M_P)
        s.ravn = kLeftDown;
    if (s.M_L < s.M_P)
        s.ravn = kRightDown;
}

} // namespace leverlab
