/*
 * Counts the lever as empty only when each weight is zero.
 */
#include "core/lever/leverState.h"

namespace leverlab {

bool allHolesEmpty(const LeverState& s)
{
    for (std::int32_t weight : s.weights) {
        if (weight != 0)
            return false;
    }
    return true;
}

} // namespace leverlab
