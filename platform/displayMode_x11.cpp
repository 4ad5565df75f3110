// The display-mode switch on X11: the primary output's CRTC gets the mode of
// the requested size, and the screen grows or shrinks around it the way the
// xrandr tool does it. Every failure (no such mode, no output, a refused
// request) leaves the display as it is, and nothing is reported.
#include "platform/displayMode.h"
#include "platform/x11Connection.h"
#include "platform/x11ErrorTrap.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace leverlab {

namespace {

struct ResourcesFree
{
    void operator()(XRRScreenResources* p) const { XRRFreeScreenResources(p); }
};
struct OutputFree
{
    void operator()(XRROutputInfo* p) const { XRRFreeOutputInfo(p); }
};
struct CrtcFree
{
    void operator()(XRRCrtcInfo* p) const { XRRFreeCrtcInfo(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesFree>;
using Output = std::unique_ptr<XRROutputInfo, OutputFree>;
using Crtc = std::unique_ptr<XRRCrtcInfo, CrtcFree>;

bool isQuarterTurned(Rotation rotation)
{
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

class X11DisplayMode final : public DisplayMode
{
public:
    explicit X11DisplayMode(std::shared_ptr<X11Connection> connection)
        : connection_(std::move(connection)), display_(connection_->display)
    {
    }

    ScreenSize primarySize() override
    {
        X11ErrorTrap trap(display_);
        if (Resources resources{XRRGetScreenResourcesCurrent(display_, root())}) {
            if (Output output = primaryOutput(*resources)) {
                if (Crtc crtc{XRRGetCrtcInfo(display_, resources.get(), output->crtc)};
                    crtc && crtc->mode != None)
                    return {static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
            }
        }
        return screenSize();
    }

    void request(const DisplayModeRecord& record) override
    {
        X11ErrorTrap trap(display_);
        switchPrimary(recordWidth(record), recordHeight(record));
    }

    bool offers(ScreenSize size) override
    {
        X11ErrorTrap trap(display_);
        Resources resources{XRRGetScreenResourcesCurrent(display_, root())};
        if (!resources)
            return false;
        Output output = primaryOutput(*resources);
        if (!output)
            return false;
        Crtc crtc{XRRGetCrtcInfo(display_, resources.get(), output->crtc)};
        return crtc && crtc->mode != None &&
               findMode(*resources, *output, crtc->rotation, static_cast<unsigned>(size.width),
                        static_cast<unsigned>(size.height)) != None;
    }

private:
    Window root() const { return DefaultRootWindow(display_); }

    // The screen's size as the server has it now: Xlib's own copy of it is
    // only brought up to date by events that this connection does not read.
    ScreenSize screenSize() const
    {
        Window rootOfRoot = None;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!XGetGeometry(display_, root(), &rootOfRoot, &x, &y, &width, &height, &border,
                          &depth)) {
            const int screen = DefaultScreen(display_);
            return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
        }
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    // The output marked primary; without one, the first connected output.
    // Only an output that shows a picture (has a CRTC) counts.
    Output primaryOutput(XRRScreenResources& resources) const
    {
        const RROutput primary = XRRGetOutputPrimary(display_, root());
        if (primary != None) {
            Output output{XRRGetOutputInfo(display_, &resources, primary)};
            if (output && output->connection == RR_Connected && output->crtc != None)
                return output;
        }
        for (int i = 0; i < resources.noutput; ++i) {
            Output output{XRRGetOutputInfo(display_, &resources, resources.outputs[i])};
            if (output && output->connection == RR_Connected && output->crtc != None)
                return output;
        }
        return nullptr;
    }

    // A mode of the output whose picture is width x height as it stands on
    // the screen; a non-interlaced one is preferred, then the output's order.
    static RRMode findMode(const XRRScreenResources& resources, const XRROutputInfo& output,
                           Rotation rotation, unsigned width, unsigned height)
    {
        if (isQuarterTurned(rotation))
            std::swap(width, height);
        RRMode found = None;
        for (int i = 0; i < output.nmode; ++i) {
            for (int m = 0; m < resources.nmode; ++m) {
                const XRRModeInfo& mode = resources.modes[m];
                if (mode.id != output.modes[i] || mode.width != width || mode.height != height)
                    continue;
                if ((mode.modeFlags & RR_Interlace) == 0)
                    return mode.id;
                if (found == None)
                    found = mode.id;
            }
        }
        return found;
    }

    // Sets the screen size in pixels, with the millimetres scaled so that the
    // screen keeps its resolution in dots per inch (Xlib's copies of the
    // pixels and millimetres may be old, but they are old together).
    void setScreenSize(int width, int height)
    {
        const int screen = DefaultScreen(display_);
        const int heightMm = DisplayHeightMM(display_, screen);
        const double dpi = heightMm > 0 ? 25.4 * DisplayHeight(display_, screen) / heightMm : 96.0;
        const auto mm = [dpi](int pixels) {
            return std::max(1, static_cast<int>(std::lround(25.4 * pixels / dpi)));
        };
        XRRSetScreenSize(display_, root(), width, height, mm(width), mm(height));
    }

    void switchPrimary(unsigned width, unsigned height)
    {
        Resources resources{XRRGetScreenResourcesCurrent(display_, root())};
        if (!resources)
            return;
        Output output = primaryOutput(*resources);
        if (!output)
            return;
        Crtc crtc{XRRGetCrtcInfo(display_, resources.get(), output->crtc)};
        if (!crtc || crtc->mode == None)
            return;
        const RRMode mode = findMode(*resources, *output, crtc->rotation, width, height);
        if (mode == None || mode == crtc->mode)
            return;

        // The screen after the change: the box around every lit CRTC, this one
        // with its new size.
        int finalWidth = crtc->x + static_cast<int>(width);
        int finalHeight = crtc->y + static_cast<int>(height);
        for (int i = 0; i < resources->ncrtc; ++i) {
            if (resources->crtcs[i] == output->crtc)
                continue;
            Crtc other{XRRGetCrtcInfo(display_, resources.get(), resources->crtcs[i])};
            if (!other || other->mode == None)
                continue;
            finalWidth = std::max(finalWidth, other->x + static_cast<int>(other->width));
            finalHeight = std::max(finalHeight, other->y + static_cast<int>(other->height));
        }
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        if (XRRGetScreenSizeRange(display_, root(), &minWidth, &minHeight, &maxWidth, &maxHeight)) {
            finalWidth = std::clamp(finalWidth, minWidth, maxWidth);
            finalHeight = std::clamp(finalHeight, minHeight, maxHeight);
        }

        // Every CRTC must lie inside the screen at every step: grow first to
        // what both the old and the new arrangement need, set the mode, then
        // shrink to the final size.
        const auto [currentWidth, currentHeight] = screenSize();
        const int passWidth = std::max(currentWidth, finalWidth);
        const int passHeight = std::max(currentHeight, finalHeight);

        XGrabServer(display_);
        if (passWidth != currentWidth || passHeight != currentHeight)
            setScreenSize(passWidth, passHeight);
        XRRSetCrtcConfig(display_, resources.get(), output->crtc, CurrentTime, crtc->x, crtc->y,
                         mode, crtc->rotation, crtc->outputs, crtc->noutput);
        if (finalWidth != passWidth || finalHeight != passHeight)
            setScreenSize(finalWidth, finalHeight);
        XUngrabServer(display_);
    }

    std::shared_ptr<X11Connection> connection_;
    Display* display_;
};

std::unique_ptr<DisplayMode> displayModeOn(std::shared_ptr<X11Connection> connection)
{
    if (!connection || !connection->randr13)
        return nullptr;
    return std::make_unique<X11DisplayMode>(std::move(connection));
}

} // namespace

std::unique_ptr<DisplayMode> makeX11DisplayMode()
{
    return displayModeOn(programX11Connection());
}

std::unique_ptr<DisplayMode> makeX11DisplayMode(const char* displayName)
{
    return displayModeOn(openX11Connection(displayName));
}

} // namespace leverlab
