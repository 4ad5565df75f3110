// What an X11 desktop says of its primary screen, read on the
// program's one connection before the application object exists: the screen's size and whether the
// lab's mode is among its modes (XRandR), the area its panels leave (_NET_WORKAREA, where a window
// manager sets it) and its scale factor (Xft.dpi of the resource database, as Qt reads it: 96 dpi
// is 1).
#include "platform/startupScale.h"

#include "platform/x11Connection.h"
#include "platform/x11Property.h"
#include "platform/x11ScreenState.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace leverlab {

namespace {

// The most of the resource database read [bytes].
constexpr std::uint32_t kResourceLimit = 1 << 20;
// The last desktop whose work area is read; a larger number reads the first's.
constexpr long kLastDesktop = 64;

double xftFactor(const std::string& resources)
{
    if (resources.empty())
        return 1;
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(resources.c_str());
    if (!db)
        return 1;
    char* type = nullptr;
    XrmValue value{};
    double factor = 1;
    if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        const double dpi = std::strtod(value.addr, nullptr);
        if (dpi > 0)
            factor = dpi / 96.0;
    }
    XrmDestroyDatabase(db);
    return factor;
}

// What the root window says of the desktop, asked for in two batches that go
// to the server with the screen's: the names of the window manager's
// properties and the resource database (as the root window holds it now:
// Xlib's copy, XResourceManagerString, is the one of the moment the
// connection was opened), then the properties.
class RootProperties
{
public:
    explicit RootProperties(xcb_connection_t* connection, xcb_window_t root)
        : connection_(connection), root_(root),
          currentDesktopName_(internAtom("_NET_CURRENT_DESKTOP")),
          workAreaName_(internAtom("_NET_WORKAREA")),
          resourcesAsked_(xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER,
                                           XCB_ATOM_STRING, 0, kResourceLimit / 4))
    {
    }

    // Once the names have come: asks for the properties that have one.
    void askProperties()
    {
        currentDesktop_ = askCardinals(currentDesktopName_, 1);
        workAreas_ = askCardinals(workAreaName_, 4 * (kLastDesktop + 1));
    }

    // The work area of the current desktop (the first where none is current).
    ScreenSize workArea()
    {
        long desktop = 0;
        if (const auto current = cardinals(currentDesktop_, 1); !current.empty())
            desktop = current[0];
        if (desktop < 0 || desktop > kLastDesktop)
            desktop = 0;
        if (const auto areas = cardinals(workAreas_, static_cast<std::size_t>(4 * (desktop + 1)));
            !areas.empty()) {
            const long* area = &areas[static_cast<std::size_t>(4 * desktop)];
            return {static_cast<int>(area[2]), static_cast<int>(area[3])};
        }
        return {};
    }

    std::string resourceDatabase()
    {
        std::string text;
        const auto reply = xcbReply(xcb_get_property_reply, connection_, resourcesAsked_);
        if (reply && reply->type == XCB_ATOM_STRING && reply->format == 8)
            text.assign(static_cast<const char*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        return text;
    }

private:
    // A name the window manager has made; none when no client has.
    xcb_intern_atom_cookie_t internAtom(const char* name)
    {
        return xcb_intern_atom(connection_, 1, static_cast<uint16_t>(std::strlen(name)), name);
    }

    std::optional<xcb_get_property_cookie_t> askCardinals(xcb_intern_atom_cookie_t name,
                                                          std::uint32_t count)
    {
        const auto atom = xcbReply(xcb_intern_atom_reply, connection_, name);
        if (!atom || atom->atom == XCB_ATOM_NONE)
            return std::nullopt;
        return askX11Property(connection_, root_, atom->atom, XCB_ATOM_CARDINAL, count);
    }

    std::vector<long> cardinals(const std::optional<xcb_get_property_cookie_t>& asked,
                                std::size_t least)
    {
        if (!asked)
            return {};
        return x11PropertyItems(connection_, *asked, XCB_ATOM_CARDINAL, least);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_intern_atom_cookie_t currentDesktopName_;
    xcb_intern_atom_cookie_t workAreaName_;
    xcb_get_property_cookie_t resourcesAsked_;
    std::optional<xcb_get_property_cookie_t> currentDesktop_;
    std::optional<xcb_get_property_cookie_t> workAreas_;
};

} // namespace

std::optional<DesktopFacts> readX11DesktopFacts(ScreenSize runMode)
{
    const auto connection = programX11Connection();
    if (!connection || !connection->randr13)
        return std::nullopt;
    X11ScreenState screen(*connection);
    RootProperties root(connection->xcb,
                        static_cast<xcb_window_t>(DefaultRootWindow(connection->display)));
    screen.askOutputsAndCrtcs();
    root.askProperties();
    screen.read();
    DesktopFacts facts;
    facts.screen = screen.primarySize();
    facts.offersRunMode = screen.primaryMode(static_cast<unsigned>(runMode.width),
                                             static_cast<unsigned>(runMode.height)) != XCB_NONE;
    facts.workArea = root.workArea();
    facts.factor = xftFactor(root.resourceDatabase());
    return facts;
}

} // namespace leverlab
