#include "core/lever/leverState.h"

namespace leverlab {

std::int32_t& weightAt(TLeverState& s, Hole h)
{
    switch (h) {
    case Hole::L1:
        return s.gir_L1;
    case Hole::L2:
        return s.gir_L2;
    case Hole::L3:
        return s.gir_L3;
    case Hole::L4:
        return s.gir_L4;
    case Hole::P1:
        return s.gir_P1;
    case Hole::P2:
        return s.gir_P2;
    case Hole::P3:
        return s.gir_P3;
    case Hole::P4:
        return s.gir_P4;
    }
    return s.gir_L1; // unreachable: Hole has eight values
}

std::int32_t weightAt(const TLeverState& s, Hole h)
{
    return weightAt(const_cast<TLeverState&>(s), h);
}

bool allHolesEmpty(const TLeverState& s)
{
    for (Hole h : kAllHoles) {
        if (weightAt(s, h) != 0)
            return false;
    }
    return true;
}

} // namespace leverlab
