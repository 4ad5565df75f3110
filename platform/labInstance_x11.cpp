// One lab per display and user on X11: the selection LEVERLAB_LAB_U<uid> of
// the display, owned by a window of the program's own connection (shared with
// the display switch), which the server gives up when the window is destroyed
// or that connection ends, whatever ends the program. The
// owner window carries the main window's id in its property LEVERLAB_WINDOW,
// so that a later start can bring that window to the front.
#include "platform/labInstance.h"

#include "platform/x11Connection.h"
#include "platform/x11ErrorTrap.h"
#include "platform/x11Property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>

namespace leverlab {

namespace {

constexpr const char* kWindowProperty = "LEVERLAB_WINDOW";

std::string selectionName()
{
    return "LEVERLAB_LAB_U" + std::to_string(::getuid());
}

// The window named in the owner's property; None when the running lab has
// not shown its window yet, or its owner window is gone.
Window announcedWindow(Display* display, Window owner)
{
    X11ErrorTrap trap(display);
    const auto window =
        readX11Property(display, owner, XInternAtom(display, kWindowProperty, False), XA_WINDOW, 1);
    return window.empty() ? None : static_cast<Window>(window[0]);
}

bool windowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    return check != None &&
           !readX11Property(display, DefaultRootWindow(display), check, XA_WINDOW, 1).empty();
}

// Under a window manager the request to activate the window (it restores a
// minimised window, raises and focuses it), sent as a user's request, which
// this start is; without one the window is mapped, raised and focused here.
void bringToFront(Display* display, Window window)
{
    X11ErrorTrap trap(display);
    const Window root = DefaultRootWindow(display);
    if (windowManagerRuns(display)) {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // the request comes from the user
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XMapRaised(display, window);
        XSync(display, False);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
}

class X11Lab final : public LabInstance
{
public:
    X11Lab(std::shared_ptr<X11Connection> connection, Window owner)
        : connection_(std::move(connection)), display_(connection_->display), owner_(owner)
    {
    }
    // The owner window goes, and with it the claim.
    ~X11Lab() override
    {
        X11ErrorTrap trap(display_);
        XDestroyWindow(display_, owner_);
    }
    X11Lab(const X11Lab&) = delete;
    X11Lab& operator=(const X11Lab&) = delete;

    void announceWindow(std::uintptr_t nativeWindow) override
    {
        const auto window = static_cast<unsigned long>(nativeWindow);
        X11ErrorTrap trap(display_);
        XChangeProperty(display_, owner_, XInternAtom(display_, kWindowProperty, False), XA_WINDOW,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&window), 1);
    }

private:
    std::shared_ptr<X11Connection> connection_;
    Display* display_;
    Window owner_;
};

} // namespace

LabClaim claimLab(const std::string&)
{
    auto connection = programX11Connection();
    if (!connection)
        return {};
    Display* display = connection->display;
    const Atom selection = XInternAtom(display, selectionName().c_str(), False);

    // Looking for an owner and becoming it is one step for the server: two
    // starts at the same moment cannot both find the selection free.
    Window owner = None;
    XGrabServer(display);
    const Window running = XGetSelectionOwner(display, selection);
    if (running == None) {
        XSetWindowAttributes attributes = {};
        attributes.override_redirect = True;
        owner = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                              CopyFromParent, CWOverrideRedirect, &attributes);
        XSetSelectionOwner(display, selection, owner, CurrentTime);
    }
    XUngrabServer(display);
    XSync(display, False);

    if (running == None) {
        if (XGetSelectionOwner(display, selection) == owner)
            return {std::make_unique<X11Lab>(std::move(connection), owner), false};
        X11ErrorTrap trap(display);
        XDestroyWindow(display, owner);
        return {};
    }
    if (const Window window = announcedWindow(display, running))
        bringToFront(display, window);
    XFlush(display);
    return {nullptr, true};
}

} // namespace leverlab
