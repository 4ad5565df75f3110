#include "platform/x11Connection.h"

#include <X11/extensions/Xrandr.h>
#include <unistd.h>

namespace leverlab {

namespace {

bool hasRandr13(Display* display)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase) &&
           XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 3));
}

} // namespace

X11Connection::X11Connection(Display* opened) : display(opened), randr13(hasRandr13(opened)) {}

X11Connection::~X11Connection()
{
    XCloseDisplay(display);
}

std::shared_ptr<X11Connection> openX11Connection(const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    return display ? std::make_shared<X11Connection>(display) : nullptr;
}

std::shared_ptr<X11Connection> programX11Connection()
{
    // Held until the program ends; a forked copy finds its parent's process
    // id here and opens a connection of its own.
    static std::shared_ptr<X11Connection> held;
    static pid_t holder = 0;
    const pid_t self = ::getpid();
    if (holder != 0 && holder != self)
        return openX11Connection(nullptr);
    if (!held) {
        held = openX11Connection(nullptr);
        if (held)
            holder = self;
    }
    return held;
}

} // namespace leverlab
