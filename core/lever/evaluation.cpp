/*
 * Turns the hole weights of a lever state into two moment sums and the resulting balance. The
 * products are added in extended precision, and the sides are compared only after rounding to
 * double.
 */
#include "core/lever/evaluation.h"

#include <array>

namespace leverlab {

const Extended& armLength(int holeNumber)
{
    // k / 10 is one correctly rounded division: the extended value nearest to k x 0.1.
    static const std::array<Extended, 4> arms = {Extended(1) / 10, Extended(2) / 10,
                                                 Extended(3) / 10, Extended(4) / 10};
    // Holes count from 1; at() throws for 0, whose index wraps to a huge value, and for 5.
    return arms.at(static_cast<std::size_t>(holeNumber - 1));
}

double momentSum(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4)
{
    // Weights 1, 2, 3, 4 give 1.6 + 0.9 + 0.4 + 0.1 = 3.
    Extended sum = Extended(w4) * armLength(4);
    sum += Extended(w3) * armLength(3);
    sum += Extended(w2) * armLength(2);
    sum += Extended(w1) * armLength(1);
    return roundToDouble(sum);
}

void evaluate(LeverState& s)
{
    s.leftMoment = momentSum(weightAt(s, Hole::L1), weightAt(s, Hole::L2), weightAt(s, Hole::L3),
                             weightAt(s, Hole::L4));
    s.rightMoment = momentSum(weightAt(s, Hole::P1), weightAt(s, Hole::P2), weightAt(s, Hole::P3),
                              weightAt(s, Hole::P4));
    // Both sides add in the same order, so mirrored weights compare exactly equal.
    if (s.leftMoment == s.rightMoment)
        s.balance = Balance::Level;
    if (s.leftMoment > s.rightMoment)
        s.balance = Balance::LeftDown;
    if (s.leftMoment < s.rightMoment)
        s.balance = Balance::RightDown;
}

} // namespace leverlab
