// What an X11 desktop says of its primary screen, read with Xlib before the
// application object exists: the screen's size and whether the lab's mode is
// among its modes (XRandR), the area its panels leave (_NET_WORKAREA, where a
// window manager sets it) and its scale factor (Xft.dpi of the resource
// database, as Qt reads it: 96 dpi is 1).
#include "platform/startupScale.h"

#include "platform/x11Property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <memory>

namespace leverlab {

namespace {

struct DisplayClose
{
    void operator()(Display* d) const { XCloseDisplay(d); }
};

double xftFactor(Display* display)
{
    const char* resources = XResourceManagerString(display);
    if (!resources)
        return 1;
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(resources);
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
    auto display = makeX11DisplayMode();
    const std::unique_ptr<Display, DisplayClose> x(XOpenDisplay(nullptr));
    if (!display || !x)
        return std::nullopt;
    DesktopFacts facts;
    facts.screen = display->primarySize();
    facts.offersRunMode = display->offers(runMode);
    facts.workArea = workArea(x.get());
    facts.factor = xftFactor(x.get());
    return facts;
}

} // namespace leverlab
