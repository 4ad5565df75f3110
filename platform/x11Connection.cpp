#include "platform/x11Connection.h"

#include <X11/Xlib-xcb.h>
#include <unistd.h>
#include <xcb/randr.h>

namespace leverlab {

namespace {

// The version is asked for as the one these headers speak, which the server
// answers with the lower of its own and that.
bool hasRandr13(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_randr_id);
    if (!extension || !extension->present)
        return false;
    const auto version = xcbReply(
        xcb_randr_query_version_reply, connection,
        xcb_randr_query_version(connection, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION));
    return version && (version->major_version > 1 ||
                       (version->major_version == 1 && version->minor_version >= 3));
}

} // namespace

X11Connection::X11Connection(Display* opened)
    : display(opened), xcb(XGetXCBConnection(opened)), randr13(hasRandr13(xcb))
{
}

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
