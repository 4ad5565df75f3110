#include "core/window/windowPlacement.h"

#include <algorithm>
#include <cmath>

namespace leverlab {

Point centredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    // Integer division truncates toward zero; a window larger than the screen
    // starts at its left or top edge.
    return {std::max(0, (screenWidth - windowWidth) / 2),
            std::max(0, (screenHeight - windowHeight) / 2)};
}

Point centredPosition(int screenDeviceWidth, int screenDeviceHeight, double scale, int windowWidth,
                      int windowHeight)
{
    if (!(scale > 0))
        scale = 1;
    // The screen's size in whole logical pixels; the epsilon keeps an exact
    // quotient (3840 / 2) from falling a pixel short.
    const auto logical = [scale](int device) {
        return static_cast<int>(std::floor(device / scale + 1e-9));
    };
    return centredPosition(logical(screenDeviceWidth), logical(screenDeviceHeight), windowWidth,
                           windowHeight);
}

Point placedWithFrame(int screenDeviceWidth, int screenDeviceHeight, double scale, int windowWidth,
                      int windowHeight, int frameWidth, int frameHeight)
{
    const Point centred =
        centredPosition(screenDeviceWidth, screenDeviceHeight, scale, windowWidth, windowHeight);
    if (!(scale > 0))
        scale = 1;
    // The last corner at which the window and its frame end on the screen,
    // in whole logical pixels, which Qt rounds to device pixels no further.
    const auto last = [scale](int screen, int window, int frame) {
        const double room = screen - std::round(window * scale) - std::max(0, frame);
        return static_cast<int>(std::floor(room / scale + 1e-9));
    };
    return {std::max(0, std::min(centred.x, last(screenDeviceWidth, windowWidth, frameWidth))),
            std::max(0, std::min(centred.y, last(screenDeviceHeight, windowHeight, frameHeight)))};
}

} // namespace leverlab
