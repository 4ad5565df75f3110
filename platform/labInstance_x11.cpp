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
Window announcedWindow(const X11Connection& connection, Atom property, Window owner)
{
    const auto window = readX11Property(connection.xcb, static_cast<xcb_window_t>(owner),
                                        static_cast<xcb_atom_t>(property), XCB_ATOM_WINDOW, 1);
    return window.empty() ? None : static_cast<Window>(window[0]);
}

bool windowManagerRuns(const X11Connection& connection)
{
    Display* display = connection.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    return check != None &&
           !readX11Property(connection.xcb, static_cast<xcb_window_t>(DefaultRootWindow(display)),
                            static_cast<xcb_atom_t>(check), XCB_ATOM_WINDOW, 1)
                .empty();
}

// Under a window manager the request to activate the window (it restores a
// minimised window, raises and focuses it), sent as a user's request, which
// this start is; without one the window is mapped, raised and focused here.
void bringToFront(const X11Connection& connection, Window window)
{
    Display* display = connection.display;
    X11ErrorTrap trap(display);
    const Window root = DefaultRootWindow(display);
    if (windowManagerRuns(connection)) {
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
    X11Lab(std::shared_ptr<X11Connection> connection, Window owner, Atom windowProperty)
        : connection_(std::move(connection)), display_(connection_->display), owner_(owner),
          windowProperty_(windowProperty)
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
        XChangeProperty(display_, owner_, windowProperty_, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&window), 1);
    }

private:
    std::shared_ptr<X11Connection> connection_;
    Display* display_;
    Window owner_;
    Atom windowProperty_;
};

} // namespace

LabClaim claimLab()
{
    auto connection = programX11Connection();
    if (!connection)
        return {};
    Display* display = connection->display;
    // The selection and the owner's property named in one go.
    std::string selection = selectionName();
    char* names[] = {selection.data(), const_cast<char*>(kWindowProperty)};
    Atom atoms[2] = {None, None};
    XInternAtoms(display, names, 2, False, atoms);
    const auto [selectionAtom, windowProperty] = atoms;

    // Looking for an owner and becoming it is one step for the server: two
    // starts at the same moment cannot both find the selection free.
    XGrabServer(display);
    const Window running = XGetSelectionOwner(display, selectionAtom);
    if (running == None) {
        XSetWindowAttributes attributes = {};
        attributes.override_redirect = True;
        const Window owner =
            XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, CWOverrideRedirect, &attributes);
        XSetSelectionOwner(display, selectionAtom, owner, CurrentTime);
        XUngrabServer(display);
        // Answered after everything before it, the errors of those included.
        if (XGetSelectionOwner(display, selectionAtom) == owner)
            return {std::make_unique<X11Lab>(std::move(connection), owner, windowProperty), false};
        X11ErrorTrap trap(display);
        XDestroyWindow(display, owner);
        return {};
    }
    XUngrabServer(display);
    if (const Window window = announcedWindow(*connection, windowProperty, running))
        bringToFront(*connection, window);
    XFlush(display);
    return {nullptr, true};
}

} // namespace leverlab
