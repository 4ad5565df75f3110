// The factories of the display-mode switches that this build does not carry:
// they find no display, so the caller falls back to the fixed display.
#include "platform/displayMode.h"
#include "platform/startupScale.h"

namespace leverlab {

#ifndef LEVERLAB_HAVE_X11
std::unique_ptr<DisplayMode> makeX11DisplayMode()
{
    return nullptr;
}

std::unique_ptr<DisplayMode> makeX11DisplayMode(const char*)
{
    return nullptr;
}
#endif

#ifndef LEVERLAB_HAVE_X11
std::optional<DesktopFacts> readX11DesktopFacts(ScreenSize)
{
    return std::nullopt;
}
#endif

#ifndef LEVERLAB_HAVE_WAYLAND
std::optional<DesktopFacts> readWaylandDesktopFacts()
{
    return std::nullopt;
}
#endif

#ifndef _WIN32
std::unique_ptr<DisplayMode> makeWindowsDisplayMode()
{
    return nullptr;
}

std::optional<DesktopFacts> readWindowsDesktopFacts(ScreenSize)
{
    return std::nullopt;
}
#endif

} // namespace leverlab
