#include "core/window/windowScale.h"

#include <algorithm>
#include <cmath>

namespace leverlab {

namespace {

constexpr double kStep = 0.05; // scales below the desktop's are multiples of this

} // namespace

Area availableArea(const ScaleInputs& in)
{
    const int width = in.switchedWidth > 0 ? in.switchedWidth : in.screenWidth;
    const int height = in.switchedHeight > 0 ? in.switchedHeight : in.screenHeight;
    // What the panels take now, where the desktop says so and it makes sense.
    const auto taken = [](int screen, int work) {
        return work > 0 && work <= screen ? screen - work : 0;
    };
    return {std::max(0, width - taken(in.screenWidth, in.workWidth)),
            std::max(0, height - taken(in.screenHeight, in.workHeight))};
}

double windowScale(const ScaleInputs& in)
{
    const double desktop =
        std::isfinite(in.desktopFactor) && in.desktopFactor > 0 ? in.desktopFactor : 1.0;
    const Area area = availableArea(in);
    if (area.width <= 0 || area.height <= 0)
        return desktop;
    const int width = std::max(1, area.width - std::max(0, in.frameWidth));
    const int height = std::max(1, area.height - std::max(0, in.frameHeight));
    const double fit = std::min(double(width) / kLayoutWidth, double(height) / kLayoutHeight);
    if (desktop <= fit)
        return desktop;
    // The small epsilon keeps an exact fit such as 1.25 from falling a step.
    const double steps = std::floor(fit / kStep + 1e-9);
    return std::max(1.0, steps) * kStep;
}

} // namespace leverlab
