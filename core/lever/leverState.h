#pragma once
// The one model of the experiment: which weight hangs in which hole, which
// stock weight is picked up, the moment sums of both arms and the balance.

#include <array>
#include <cstdint>

namespace leverlab {

// How the lever hangs: level, or down on the side with the larger moment.
enum class Balance : std::int32_t
{
    Level = 0,
    LeftDown = 1,
    RightDown = 2
};

// The eight holes, hole 1 nearest the fulcrum; hole k lies k x 0.1 m from it.
enum class Hole : std::uint8_t
{
    L1,
    L2,
    L3,
    L4,
    P1,
    P2,
    P3,
    P4
};
inline constexpr std::array<Hole, 8> kAllHoles = {Hole::L1, Hole::L2, Hole::L3, Hole::L4,
                                                  Hole::P1, Hole::P2, Hole::P3, Hole::P4};

constexpr bool isLeft(Hole h)
{
    return h <= Hole::L4;
}
// 1 to 4: the distance of the hole from the fulcrum in tenths of a metre.
constexpr int holeNumber(Hole h)
{
    return static_cast<int>(h) % 4 + 1;
}

struct LeverState
{
    Balance balance = Balance::RightDown;
    // The weight hanging in each hole, in the order L1 to L4, P1 to P4 [N], 0 = empty.
    std::array<std::int32_t, 8> weights{};
    double leftMoment = 0;           // moment sum of the left arm [N*m]
    double rightMoment = 0;          // moment sum of the right arm [N*m]
    std::int32_t selectedWeight = 0; // weight picked up and not yet hung [N], 0 = none
};

inline std::int32_t& weightAt(LeverState& s, Hole h)
{
    return s.weights[static_cast<std::size_t>(h)];
}
inline std::int32_t weightAt(const LeverState& s, Hole h)
{
    return s.weights[static_cast<std::size_t>(h)];
}
bool allHolesEmpty(const LeverState& s);

} // namespace leverlab
