#pragma once
// X errors of one connection dropped for a while instead of ending the
// program: a window or mode of another client may vanish at any moment.

#include <X11/Xlib.h>

namespace leverlab {

// While it lives, X errors of this connection are dropped instead of ending
// the program; on its end every request sent so far has been answered.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(Display* display)
        : display_(display), previous_(XSetErrorHandler(swallowError))
    {
    }
    ~X11ErrorTrap()
    {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

private:
    static int swallowError(Display*, XErrorEvent*) { return 0; }

    Display* display_;
    XErrorHandler previous_;
};

} // namespace leverlab
