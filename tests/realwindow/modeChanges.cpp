// modeChanges: writes one line "WIDTHxHEIGHT" for every mode that a CRTC of
// the screen is set to, as the server reports it, from the moment it has
// written "watching" on; the real-window tests count the display's switches
// and restores with it. Ends with the server or when it is stopped.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "modeChanges: no X display\n");
        return 1;
    }
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "modeChanges: no XRandR on the display\n");
        return 1;
    }
    XRRSelectInput(display, DefaultRootWindow(display), RRCrtcChangeNotifyMask);
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase + RRNotify)
            continue;
        const auto& notify = reinterpret_cast<const XRRNotifyEvent&>(event);
        if (notify.subtype != RRNotify_CrtcChange)
            continue;
        const auto& crtc = reinterpret_cast<const XRRCrtcChangeNotifyEvent&>(event);
        if (crtc.mode == None)
            continue;
        std::printf("%ux%u\n", crtc.width, crtc.height);
        std::fflush(stdout);
    }
}
