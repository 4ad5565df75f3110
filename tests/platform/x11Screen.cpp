/*
 * Looks at the screen and changes root window properties as a separate X client. Each function
 * opens its own connection to the server named by DISPLAY and closes it before returning, so no
 * state is shared between calls.
 */
#include "platform/displayMode.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace leverlab {

ScreenSize screenSeenByOthers()
{
    Display* display = XOpenDisplay(nullptr);
    // Without a server the size is 0 x 0, which matches no expected mode.
    if (!display)
        return {};
    const int screen = DefaultScreen(display);
    // Xlib takes these numbers from its own record of the screen, filled in on connecting, so a
    // new connection is what makes them current.
    const ScreenSize size{DisplayWidth(display, screen), DisplayHeight(display, screen)};
    XCloseDisplay(display);
    return size;
}

void setDesktopProperties(const char* resources, int workWidth, int workHeight)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window root = DefaultRootWindow(display);
    const Atom manager = XInternAtom(display, "RESOURCE_MANAGER", False);
    if (resources)
        XChangeProperty(display, root, manager, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources),
                        static_cast<int>(std::strlen(resources)));
    else
        XDeleteProperty(display, root, manager);
    const Atom workArea = XInternAtom(display, "_NET_WORKAREA", False);
    if (workWidth > 0) {
        // Xlib expects format 32 data as an array of long, even where long has 64 bits.
        const long area[4] = {0, 0, workWidth, workHeight};
        XChangeProperty(display, root, workArea, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(area), 4);
    } else {
        XDeleteProperty(display, root, workArea);
    }
    // Closing also sends the requests still waiting in the buffer, so no separate flush is needed.
    XCloseDisplay(display);
}

} // namespace leverlab
