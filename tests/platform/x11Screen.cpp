#include "platform/displayMode.h"

#include <X11/Xlib.h>

namespace leverlab {

ScreenSize screenSeenByOthers()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const int screen = DefaultScreen(display);
    const ScreenSize size{DisplayWidth(display, screen), DisplayHeight(display, screen)};
    XCloseDisplay(display);
    return size;
}

} // namespace leverlab
