// The display-mode switch on X11: the primary output's CRTC gets the mode of
// the requested size, and the screen grows or shrinks around it the way the
// xrandr tool does it. Every failure (no such mode, no output, a refused
// request) leaves the display as it is, and nothing is reported.
#include "platform/displayMode.h"
#include "platform/x11Connection.h"
#include "platform/x11ErrorTrap.h"

#include <X11/Xlib.h>
#include <xcb/randr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <utility>

namespace leverlab {

namespace {

bool isQuarterTurned(uint16_t rotation)
{
    return (rotation & (XCB_RANDR_ROTATION_ROTATE_90 | XCB_RANDR_ROTATION_ROTATE_270)) != 0;
}

using ResourcesReply = xcb_randr_get_screen_resources_current_reply_t;
using OutputReply = xcb_randr_get_output_info_reply_t;
using CrtcReply = xcb_randr_get_crtc_info_reply_t;
using Resources = XcbReply<ResourcesReply>;
using Output = XcbReply<OutputReply>;
using Crtc = XcbReply<CrtcReply>;

// A list that a reply holds, read through xcb's two accessors of it.
template <typename Item, typename Reply>
std::span<const Item> listIn(const Reply& reply, Item* (*items)(const Reply*),
                             int (*length)(const Reply*))
{
    return {items(&reply), static_cast<std::size_t>(length(&reply))};
}

std::span<const xcb_randr_output_t> outputsOf(const ResourcesReply& resources)
{
    return listIn(resources, xcb_randr_get_screen_resources_current_outputs,
                  xcb_randr_get_screen_resources_current_outputs_length);
}

std::span<const xcb_randr_crtc_t> crtcsOf(const ResourcesReply& resources)
{
    return listIn(resources, xcb_randr_get_screen_resources_current_crtcs,
                  xcb_randr_get_screen_resources_current_crtcs_length);
}

std::span<const xcb_randr_mode_info_t> modesOf(const ResourcesReply& resources)
{
    return listIn(resources, xcb_randr_get_screen_resources_current_modes,
                  xcb_randr_get_screen_resources_current_modes_length);
}

std::span<const xcb_randr_mode_t> modesOf(const OutputReply& output)
{
    return listIn(output, xcb_randr_get_output_info_modes, xcb_randr_get_output_info_modes_length);
}

std::span<const xcb_randr_output_t> outputsOf(const CrtcReply& crtc)
{
    return listIn(crtc, xcb_randr_get_crtc_info_outputs, xcb_randr_get_crtc_info_outputs_length);
}

class X11DisplayMode final : public DisplayMode
{
public:
    explicit X11DisplayMode(std::shared_ptr<X11Connection> connection)
        : connection_(std::move(connection)), display_(connection_->display), xcb_(connection_->xcb)
    {
    }

    ScreenSize primarySize() override
    {
        X11ErrorTrap trap(display_);
        if (Resources resources = currentResources()) {
            if (Output output = primaryOutput(*resources)) {
                if (Crtc crtc = crtcInfo(*resources, output->crtc); crtc && crtc->mode != XCB_NONE)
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
        Resources resources = currentResources();
        if (!resources)
            return false;
        Output output = primaryOutput(*resources);
        if (!output)
            return false;
        Crtc crtc = crtcInfo(*resources, output->crtc);
        return crtc && crtc->mode != XCB_NONE &&
               findMode(*resources, *output, crtc->rotation, static_cast<unsigned>(size.width),
                        static_cast<unsigned>(size.height)) != XCB_NONE;
    }

private:
    xcb_window_t root() const { return static_cast<xcb_window_t>(DefaultRootWindow(display_)); }

    Resources currentResources() const
    {
        return xcbReply(xcb_randr_get_screen_resources_current_reply, xcb_,
                        xcb_randr_get_screen_resources_current(xcb_, root()));
    }

    Output outputInfo(const ResourcesReply& resources, xcb_randr_output_t output) const
    {
        return xcbReply(xcb_randr_get_output_info_reply, xcb_,
                        xcb_randr_get_output_info(xcb_, output, resources.config_timestamp));
    }

    Crtc crtcInfo(const ResourcesReply& resources, xcb_randr_crtc_t crtc) const
    {
        return xcbReply(xcb_randr_get_crtc_info_reply, xcb_,
                        xcb_randr_get_crtc_info(xcb_, crtc, resources.config_timestamp));
    }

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
    Output primaryOutput(const ResourcesReply& resources) const
    {
        const auto shows = [](const Output& output) {
            return output && output->connection == XCB_RANDR_CONNECTION_CONNECTED &&
                   output->crtc != XCB_NONE;
        };
        const auto primary = xcbReply(xcb_randr_get_output_primary_reply, xcb_,
                                      xcb_randr_get_output_primary(xcb_, root()));
        if (primary && primary->output != XCB_NONE) {
            if (Output output = outputInfo(resources, primary->output); shows(output))
                return output;
        }
        for (const xcb_randr_output_t id : outputsOf(resources)) {
            if (Output output = outputInfo(resources, id); shows(output))
                return output;
        }
        return nullptr;
    }

    // A mode of the output whose picture is width x height as it stands on
    // the screen; a non-interlaced one is preferred, then the output's order.
    static xcb_randr_mode_t findMode(const ResourcesReply& resources, const OutputReply& output,
                                     uint16_t rotation, unsigned width, unsigned height)
    {
        if (isQuarterTurned(rotation))
            std::swap(width, height);
        xcb_randr_mode_t found = XCB_NONE;
        for (const xcb_randr_mode_t offered : modesOf(output)) {
            for (const xcb_randr_mode_info_t& mode : modesOf(resources)) {
                if (mode.id != offered || mode.width != width || mode.height != height)
                    continue;
                if ((mode.mode_flags & XCB_RANDR_MODE_FLAG_INTERLACE) == 0)
                    return mode.id;
                if (found == XCB_NONE)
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
            return static_cast<uint32_t>(
                std::max(1, static_cast<int>(std::lround(25.4 * pixels / dpi))));
        };
        xcb_randr_set_screen_size(xcb_, root(), static_cast<uint16_t>(width),
                                  static_cast<uint16_t>(height), mm(width), mm(height));
    }

    void switchPrimary(unsigned width, unsigned height)
    {
        Resources resources = currentResources();
        if (!resources)
            return;
        Output output = primaryOutput(*resources);
        if (!output)
            return;
        Crtc crtc = crtcInfo(*resources, output->crtc);
        if (!crtc || crtc->mode == XCB_NONE)
            return;
        const xcb_randr_mode_t mode = findMode(*resources, *output, crtc->rotation, width, height);
        if (mode == XCB_NONE || mode == crtc->mode)
            return;

        // The screen after the change: the box around every lit CRTC, this one
        // with its new size.
        int finalWidth = crtc->x + static_cast<int>(width);
        int finalHeight = crtc->y + static_cast<int>(height);
        for (const xcb_randr_crtc_t id : crtcsOf(*resources)) {
            if (id == output->crtc)
                continue;
            Crtc other = crtcInfo(*resources, id);
            if (!other || other->mode == XCB_NONE)
                continue;
            finalWidth = std::max(finalWidth, other->x + static_cast<int>(other->width));
            finalHeight = std::max(finalHeight, other->y + static_cast<int>(other->height));
        }
        if (const auto range = xcbReply(xcb_randr_get_screen_size_range_reply, xcb_,
                                        xcb_randr_get_screen_size_range(xcb_, root()))) {
            finalWidth = std::clamp<int>(finalWidth, range->min_width, range->max_width);
            finalHeight = std::clamp<int>(finalHeight, range->min_height, range->max_height);
        }

        // Every CRTC must lie inside the screen at every step: grow first to
        // what both the old and the new arrangement need, set the mode, then
        // shrink to the final size.
        const auto [currentWidth, currentHeight] = screenSize();
        const int passWidth = std::max(currentWidth, finalWidth);
        const int passHeight = std::max(currentHeight, finalHeight);

        xcb_grab_server(xcb_);
        if (passWidth != currentWidth || passHeight != currentHeight)
            setScreenSize(passWidth, passHeight);
        const auto outputs = outputsOf(*crtc);
        xcbReply(xcb_randr_set_crtc_config_reply, xcb_,
                 xcb_randr_set_crtc_config(xcb_, output->crtc, XCB_CURRENT_TIME,
                                           resources->config_timestamp, crtc->x, crtc->y, mode,
                                           crtc->rotation, static_cast<uint32_t>(outputs.size()),
                                           outputs.data()));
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
