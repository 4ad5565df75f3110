#pragma once
// The program's one Xlib connection to its X display ($DISPLAY), opened at
// the first need before Qt starts and handed to everything the platform layer
// does there: whether the display can be reached, the lab's claim, the
// desktop's facts and the display-mode switch. Qt keeps a connection of its
// own. A copy of the program made by fork() (the guardian) gets a connection
// of its own instead, never its parent's. XRandR is spoken through the xcb
// connection under the Xlib display, in the libraries Qt's xcb platform loads
// anyway.

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace leverlab {

struct X11Connection
{
    explicit X11Connection(Display* opened);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* const display;
    // The xcb connection Xlib speaks through: requests sent on either keep
    // their order.
    xcb_connection_t* const xcb;
    // The server has XRandR 1.3 or later: screen resources and CRTCs came
    // with 1.2, the cheap current-resources query with 1.3.
    const bool randr13;
};

struct XcbReplyFree
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using XcbReply = std::unique_ptr<Reply, XcbReplyFree>;

// The reply to a request sent with xcb, nullptr when the server answered with
// an error: the error is dropped here, so that it never reaches Xlib's error
// handler, whose default ends the program.
template <typename Reply, typename Cookie>
XcbReply<Reply> xcbReply(Reply* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                         xcb_connection_t* connection, Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    XcbReply<Reply> reply{fetch(connection, cookie, &error)};
    std::free(error);
    return reply;
}

// The program's connection, open for the rest of the run once opened;
// nullptr when $DISPLAY cannot be opened (tried again at the next call).
std::shared_ptr<X11Connection> programX11Connection();

// A connection of its own to the named display (nullptr: $DISPLAY); nullptr
// when it cannot be opened.
std::shared_ptr<X11Connection> openX11Connection(const char* displayName);

} // namespace leverlab
