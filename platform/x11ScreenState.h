#pragma once
// What XRandR tells of the screen at one moment, read on one connection with as
// few waits for the server as the replies' dependencies allow: the screen's
// resources, the primary output, the screen's size range and the root
// window's geometry go out together, then the primary output's info with every
// CRTC's info (every output's info too where no output is marked primary, and
// in a third batch where the marked one shows no picture). One reading serves
// everything a caller needs of that moment: the primary display's size, its
// modes and the arrangement the switch changes. An error the server answers
// comes back with its reply and is dropped there.

#include "platform/displayMode.h"
#include "platform/x11Connection.h"

#include <xcb/randr.h>

#include <span>
#include <utility>
#include <vector>

namespace leverlab {

using ResourcesReply = xcb_randr_get_screen_resources_current_reply_t;
using OutputReply = xcb_randr_get_output_info_reply_t;
using CrtcReply = xcb_randr_get_crtc_info_reply_t;
using SizeRangeReply = xcb_randr_get_screen_size_range_reply_t;

// The outputs a CRTC shows.
std::span<const xcb_randr_output_t> outputsOf(const CrtcReply& crtc);

class X11ScreenState
{
public:
    // Sends the first batch; nothing waits yet.
    explicit X11ScreenState(const X11Connection& connection);
    X11ScreenState(const X11ScreenState&) = delete;
    X11ScreenState& operator=(const X11ScreenState&) = delete;

    // Waits for the first batch and sends the second: what the caller sends
    // after this and before read() goes to the server with it.
    void askOutputsAndCrtcs();
    // Waits for every reply still due; the readings below need it done.
    void read();

    // The screen's resources; nullptr when the server gave none.
    const ResourcesReply* resources() const { return resources_.get(); }
    // The output marked primary; without one, the first connected output.
    // Only an output that shows a picture (has a CRTC) counts.
    const OutputReply* primaryOutput() const { return primary_; }
    // The CRTC of the primary output, when it shows a mode.
    const CrtcReply* primaryCrtc() const;
    // Every CRTC of the resources with its info (nullptr where none came).
    const std::vector<std::pair<xcb_randr_crtc_t, XcbReply<CrtcReply>>>& crtcs() const
    {
        return crtcs_;
    }
    // nullptr when the server told no range.
    const SizeRangeReply* sizeRange() const { return sizeRange_.get(); }
    // The screen's size as the server has it now: Xlib's own copy of it is
    // only brought up to date by events that this connection does not read.
    ScreenSize screenSize() const { return screenSize_; }

    // The primary display's size: its CRTC's, else the screen's.
    ScreenSize primarySize() const;
    // A mode of the primary output whose picture is width x height as it
    // stands on the screen (XCB_NONE: none); a non-interlaced one is
    // preferred, then the output's order.
    xcb_randr_mode_t primaryMode(unsigned width, unsigned height) const;

private:
    void askOutputs(std::span<const xcb_randr_output_t> outputs);
    void readOutputs();

    const X11Connection& connection_;
    xcb_randr_get_screen_resources_current_cookie_t resourcesAsked_;
    xcb_randr_get_output_primary_cookie_t primaryAsked_;
    xcb_randr_get_screen_size_range_cookie_t sizeRangeAsked_;
    xcb_get_geometry_cookie_t geometryAsked_;
    std::vector<xcb_randr_get_output_info_cookie_t> outputsAsked_;
    std::vector<xcb_randr_get_crtc_info_cookie_t> crtcsAsked_;
    bool firstRead_ = false;
    bool read_ = false;

    XcbReply<ResourcesReply> resources_;
    xcb_randr_output_t marked_ = XCB_NONE;
    XcbReply<SizeRangeReply> sizeRange_;
    ScreenSize screenSize_;
    std::vector<XcbReply<OutputReply>> outputs_;
    std::vector<std::pair<xcb_randr_crtc_t, XcbReply<CrtcReply>>> crtcs_;
    const OutputReply* primary_ = nullptr;
};

} // namespace leverlab
