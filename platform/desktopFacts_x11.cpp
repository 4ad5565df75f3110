// What an X11 desktop says of its primary screen, read with Xlib on the
// program's one connection before the application object exists: the screen's size and whether the
// lab's mode is among its modes (XRandR), the area its panels leave (_NET_WORKAREA, where a window
// manager sets it) and its scale factor (Xft.dpi of the resource database, as Qt reads it: 96 dpi
// is 1).
#include "platform/startupScale.h"

#include "platform/x11Connection.h"
#include "platform/x11Property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <string>

namespace leverlab {

namespace {

// The most of the resource database read [bytes].
constexpr long kResourceLimit = 1 << 20;

// The resource database as the root window holds it now: Xlib's copy
// (XResourceManagerString) is the one of the moment the connection was opened.
std::string resourceDatabase(Display* display)
{
    std::string text;
    Atom actualType = None;
    int format = 0;
    unsigned long found = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0,
                           kResourceLimit / 4, False, XA_STRING, &actualType, &format, &found,
                           &remaining, &data) == Success &&
        data && actualType == XA_STRING && format == 8)
        text.assign(reinterpret_cast<const char*>(data), found);
    if (data)
        XFree(data);
    return text;
}

double xftFactor(Display* display)
{
    const std::string resources = resourceDatabase(display);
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

// The work area of the current desktop (the first where none is current).
ScreenSize workArea(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const auto cardinals = [&](const char* name, long count) -> std::vector<long> {
        const Atom atom = XInternAtom(display, name, True);
        if (atom == None)
            return {};
        return readX11Property(display, root, atom, XA_CARDINAL, count);
    };
    long desktop = 0;
    if (const auto current = cardinals("_NET_CURRENT_DESKTOP", 1); !current.empty())
        desktop = current[0];
    if (desktop < 0 || desktop > 64)
        desktop = 0;
    if (const auto areas = cardinals("_NET_WORKAREA", 4 * (desktop + 1)); !areas.empty()) {
        const long* area = &areas[4 * desktop];
        return {static_cast<int>(area[2]), static_cast<int>(area[3])};
    }
    return {};
}

} // namespace

std::optional<DesktopFacts> readX11DesktopFacts(ScreenSize runMode)
{
    const auto connection = programX11Connection();
    const auto display = makeX11DisplayMode();
    if (!connection || !display)
        return std::nullopt;
    DesktopFacts facts;
    facts.screen = display->primarySize();
    facts.offersRunMode = display->offers(runMode);
    facts.workArea = workArea(connection->display);
    facts.factor = xftFactor(connection->display);
    return facts;
}

} // namespace leverlab
