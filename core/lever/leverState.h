#pragma once
// The one model of the experiment: which weight hangs in which hole, which
// stock weight is picked up, the moment sums of both arms and the lever state.

#include <array>
#include <cstdint>

namespace leverlab {

// Lever states: 0 balanced, 1 left side down, 2 right side down.
enum : std::int32_t
{
    kBalanced = 0,
    kLeftDown = 1,
    kRightDown = 2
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

struct TLeverState
{
    std::int32_t ravn = 2;
    std::int32_t gir_L1 = 0, gir_L2 = 0, gir_L3 = 0, gir_L4 = 0; // [N], 0 = empty
    std::int32_t gir_P1 = 0, gir_P2 = 0, gir_P3 = 0, gir_P4 = 0; // [N], 0 = empty
    double M_L = 0;                                              // left moment sum [N*m]
    double M_P = 0;                                              // right moment sum [N*m]
    std::int32_t gir_vyb = 0; // weight picked up and not yet hung [N], 0 = none
    std::int32_t n_pl = 0;    // running number of the arm labels while the scene is drawn
};

std::int32_t& weightAt(TLeverState& s, Hole h);
std::int32_t weightAt(const TLeverState& s, Hole h);
bool allHolesEmpty(const TLeverState& s);

} // namespace leverlab
