#pragma once
// A busy lever for the benchmark: a weight on every hole, through the window's
// own handlers (pick up a stock weight, then click the hole).

#include "ui/widgets.h"
#include "window/labWindow.h"

namespace leverlab::bench {

inline void hangEverywhere(LabWindow& f)
{
    // 1 to 4 N into L1 to L4, then 4 to 1 N into P1 to P4.
    for (Hole h : kAllHoles) {
        const int i = static_cast<int>(h);
        Q_EMIT f.stockWeights.at(i < 4 ? i : 7 - i)->clicked();
        Q_EMIT f.holeTarget(h)->clicked();
    }
}

} // namespace leverlab::bench
