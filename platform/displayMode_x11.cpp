// The display-mode switch on X11: the primary output's CRTC gets the mode of
// the requested size, and the screen grows or shrinks around it the way the
// xrandr tool does it. Every failure (no such mode, no output, a refused
// request) leaves the display as it is, and nothing is reported.
#include "platform/displayMode.h"
#include "platform/x11Connection.h"
#include "platform/x11ErrorTrap.h"
#include "platform/x11ScreenState.h"

#include <X11/Xlib.h>
#include <xcb/randr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace leverlab {

namespace {

// Each call reads the screen as it is at that moment, once.
class X11DisplayMode final : public DisplayMode
{
public:
    explicit X11DisplayMode(std::shared_ptr<X11Connection> connection)
        : connection_(std::move(connection)), display_(connection_->display), xcb_(connection_->xcb)
    {
    }

    ScreenSize primarySize() override
    {
        X11ScreenState screen(*connection_);
        screen.read();
        return screen.primarySize();
    }

    void request(const DisplayModeRecord& record) override
    {
        X11ScreenState screen(*connection_);
        screen.read();
        switchPrimary(screen, recordWidth(record), recordHeight(record));
    }

    bool offers(ScreenSize size) override
    {
        X11ScreenState screen(*connection_);
        screen.read();
        return screen.primaryMode(static_cast<unsigned>(size.width),
                                  static_cast<unsigned>(size.height)) != XCB_NONE;
    }

private:
    xcb_window_t root() const { return static_cast<xcb_window_t>(DefaultRootWindow(display_)); }

    // Sets the screen size in pixels, with the millimetres scaled so that the
    // screen keeps its resolution in dots per inch (Xlib's copies of the
    // pixels and millimetres may be old, but they are old together).
    void setScreenSize(int width, int height)
    {
        const int screen = DefaultScreen(display_);
        const int heightMm = DisplayHeightMM(display_, screen);
        const double dpi = heightMm > 0 ? 25.4 * DisplayHeight(display_, screen) / heightMm : 96.0;
        const auto mm = [dpi](int pixels) {
            return static_cast<uint32_t>(
                std::max(1, static_cast<int>(std::lround(25.4 * pixels / dpi))));
        };
        xcb_randr_set_screen_size(xcb_, root(), static_cast<uint16_t>(width),
                                  static_cast<uint16_t>(height), mm(width), mm(height));
    }

    void switchPrimary(const X11ScreenState& screen, unsigned width, unsigned height)
    {
        const OutputReply* output = screen.primaryOutput();
        const CrtcReply* crtc = screen.primaryCrtc();
        if (!crtc)
            return;
        const xcb_randr_mode_t mode = screen.primaryMode(width, height);
        if (mode == XCB_NONE || mode == crtc->mode)
            return;

        // The screen after the change: the box around every lit CRTC, this one
        // with its new size.
        int finalWidth = crtc->x + static_cast<int>(width);
        int finalHeight = crtc->y + static_cast<int>(height);
        for (const auto& [id, other] : screen.crtcs()) {
            if (id == output->crtc || !other || other->mode == XCB_NONE)
                continue;
            finalWidth = std::max(finalWidth, other->x + static_cast<int>(other->width));
            finalHeight = std::max(finalHeight, other->y + static_cast<int>(other->height));
        }
        if (const SizeRangeReply* range = screen.sizeRange()) {
            finalWidth = std::clamp<int>(finalWidth, range->min_width, range->max_width);
            finalHeight = std::clamp<int>(finalHeight, range->min_height, range->max_height);
        }

        // Every CRTC must lie inside the screen at every step: grow first to
        // what both the old and the new arrangement need, set the mode, then
        // shrink to the final size. The server takes them in order under the
        // grab, so they go out together; the errors of the ones without a
        // reply are dropped, and when the trap ends all have been answered.
        const auto [currentWidth, currentHeight] = screen.screenSize();
        const int passWidth = std::max(currentWidth, finalWidth);
        const int passHeight = std::max(currentHeight, finalHeight);

        X11ErrorTrap trap(display_);
        xcb_grab_server(xcb_);
        if (passWidth != currentWidth || passHeight != currentHeight)
            setScreenSize(passWidth, passHeight);
        const auto outputs = outputsOf(*crtc);
        const auto configured = xcb_randr_set_crtc_config(
            xcb_, output->crtc, XCB_CURRENT_TIME, screen.resources()->config_timestamp, crtc->x,
            crtc->y, mode, crtc->rotation, static_cast<uint32_t>(outputs.size()), outputs.data());
        xcb_discard_reply(xcb_, configured.sequence);
        if (finalWidth != passWidth || finalHeight != passHeight)
            setScreenSize(finalWidth, finalHeight);
        xcb_ungrab_server(xcb_);
    }

    std::shared_ptr<X11Connection> connection_;
    Display* display_;
    xcb_connection_t* xcb_;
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
