#pragma once
// A busy lever for the benchmark: a weight on every hole, through the window's
// own handlers (pick up a stock weight, then click the hole).

#include "core/lever/leverState.h"
#include "pages/scene.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

namespace leverlab::bench {

// A control of the window by its objectName.
template <class T> T* control(const LabWindow& window, const QString& name)
{
    return window.findChild<T*>(name);
}

inline PictureBox* stockWeight(const LabWindow& window, int newtons)
{
    return control<PictureBox>(window, QStringLiteral("stockWeight%1").arg(newtons));
}
inline PictureBox* holeTarget(const LabWindow& window, Hole h)
{
    return control<PictureBox>(window, QStringLiteral("holeTarget") + holeName(h));
}
inline PictureBox* hangingWeight(const LabWindow& window, Hole h)
{
    return control<PictureBox>(window, QStringLiteral("hangingWeight") + holeName(h));
}

inline void hangEverywhere(LabWindow& window)
{
    // 1 to 4 N into L1 to L4, then 4 to 1 N into P1 to P4.
    for (Hole h : kAllHoles) {
        const int i = static_cast<int>(h);
        Q_EMIT stockWeight(window, i < 4 ? i + 1 : 8 - i)->clicked();
        Q_EMIT holeTarget(window, h)->clicked();
    }
}

} // namespace leverlab::bench
