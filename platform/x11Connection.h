#pragma once
// The program's one Xlib connection to its X display ($DISPLAY), opened at
// the first need before Qt starts and handed to everything the platform layer
// does there: whether the display can be reached, the lab's claim, the
// desktop's facts and the display-mode switch. Qt keeps a connection of its
// own. A copy of the program made by fork() (the guardian) gets a connection
// of its own instead, never its parent's.

#include <X11/Xlib.h>

#include <memory>

namespace leverlab {

struct X11Connection
{
    explicit X11Connection(Display* opened);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* const display;
    // The server has XRandR 1.3 or later: screen resources and CRTCs came
    // with 1.2, the cheap current-resources query with 1.3.
    const bool randr13;
};

// The program's connection, open for the rest of the run once opened;
// nullptr when $DISPLAY cannot be opened (tried again at the next call).
std::shared_ptr<X11Connection> programX11Connection();

// A connection of its own to the named display (nullptr: $DISPLAY); nullptr
// when it cannot be opened.
std::shared_ptr<X11Connection> openX11Connection(const char* displayName);

} // namespace leverlab
