/*
 * Collects the server's replies in batches and answers every later question from them. The
 * constructor only sends requests; askOutputsAndCrtcs() takes in those replies and sends the
 * requests that depend on them, and read() takes in the rest and settles which output is the
 * primary one. The const methods wait for nothing: they look into the kept replies, so they need
 * read() first, and the pointers they return last no longer than this object.
 */
#include "platform/x11ScreenState.h"

#include <X11/Xlib.h>

#include <utility>

namespace leverlab {

namespace {

bool isQuarterTurned(uint16_t rotation)
{
    return (rotation & (XCB_RANDR_ROTATION_ROTATE_90 | XCB_RANDR_ROTATION_ROTATE_270)) != 0;
}

// A list that a reply holds, read through xcb's two accessors of it.
template <typename Item, typename Reply>
std::span<const Item> listIn(const Reply& reply, Item* (*items)(const Reply*),
                             int (*length)(const Reply*))
{
    // Both accessors point into the reply's own memory, so the span holds only while that reply is
    // kept.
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

// A null reply counts as no picture, and so does an output that is connected but switched off: it
// has no CRTC.
bool showsPicture(const XcbReply<OutputReply>& output)
{
    return output && output->connection == XCB_RANDR_CONNECTION_CONNECTED &&
           output->crtc != XCB_NONE;
}

xcb_window_t rootOf(const X11Connection& connection)
{
    return static_cast<xcb_window_t>(DefaultRootWindow(connection.display));
}

} // namespace

std::span<const xcb_randr_output_t> outputsOf(const CrtcReply& crtc)
{
    return listIn(crtc, xcb_randr_get_crtc_info_outputs, xcb_randr_get_crtc_info_outputs_length);
}

X11ScreenState::X11ScreenState(const X11Connection& connection)
    : connection_(connection),
      resourcesAsked_(xcb_randr_get_screen_resources_current(connection.xcb, rootOf(connection))),
      primaryAsked_(xcb_randr_get_output_primary(connection.xcb, rootOf(connection))),
      sizeRangeAsked_(xcb_randr_get_screen_size_range(connection.xcb, rootOf(connection))),
      geometryAsked_(xcb_get_geometry(connection.xcb, rootOf(connection)))
{
}

void X11ScreenState::askOutputsAndCrtcs()
{
    // A cookie gives its reply only once, so a second call must not get past here.
    if (firstRead_)
        return;
    firstRead_ = true;
    xcb_connection_t* xcb = connection_.xcb;
    resources_ = xcbReply(xcb_randr_get_screen_resources_current_reply, xcb, resourcesAsked_);
    if (const auto primary = xcbReply(xcb_randr_get_output_primary_reply, xcb, primaryAsked_))
        marked_ = primary->output;
    sizeRange_ = xcbReply(xcb_randr_get_screen_size_range_reply, xcb, sizeRangeAsked_);
    if (const auto geometry = xcbReply(xcb_get_geometry_reply, xcb, geometryAsked_)) {
        screenSize_ = {geometry->width, geometry->height};
    } else {
        const int screen = DefaultScreen(connection_.display);
        screenSize_ = {DisplayWidth(connection_.display, screen),
                       DisplayHeight(connection_.display, screen)};
    }
    // Without resources there is neither a list nor a timestamp to ask with; read() stops at the
    // same test.
    if (!resources_)
        return;
    if (marked_ != XCB_NONE)
        askOutputs({&marked_, 1});
    else
        askOutputs(outputsOf(*resources_));
    // Sent in the resources' order, because read() pairs cookie i with CRTC id i.
    for (const xcb_randr_crtc_t id : crtcsOf(*resources_))
        crtcsAsked_.push_back(xcb_randr_get_crtc_info(xcb, id, resources_->config_timestamp));
}

// Needs resources_ to be set, for its timestamp.
void X11ScreenState::askOutputs(std::span<const xcb_randr_output_t> outputs)
{
    for (const xcb_randr_output_t id : outputs)
        outputsAsked_.push_back(
            xcb_randr_get_output_info(connection_.xcb, id, resources_->config_timestamp));
}

void X11ScreenState::readOutputs()
{
    // Frees the replies of an earlier call. That is why read() sets primary_ only after its last
    // call of this method.
    outputs_.clear();
    for (const auto cookie : outputsAsked_)
        outputs_.push_back(xcbReply(xcb_randr_get_output_info_reply, connection_.xcb, cookie));
    outputsAsked_.clear();
}

void X11ScreenState::read()
{
    if (read_)
        return;
    askOutputsAndCrtcs();
    read_ = true;
    if (!resources_)
        return;
    readOutputs();
    const auto ids = crtcsOf(*resources_);
    for (std::size_t i = 0; i < ids.size(); ++i)
        crtcs_.emplace_back(
            ids[i], xcbReply(xcb_randr_get_crtc_info_reply, connection_.xcb, crtcsAsked_[i]));
    // The marked output where it shows a picture; else every output is
    // asked for, in the resources' order.
    if (marked_ != XCB_NONE) {
        // Only the marked output was asked for in this case, so the front entry is its reply,
        // possibly null.
        if (showsPicture(outputs_.front())) {
            primary_ = outputs_.front().get();
            return;
        }
        askOutputs(outputsOf(*resources_));
        readOutputs();
    }
    for (const auto& output : outputs_) {
        if (showsPicture(output)) {
            primary_ = output.get();
            return;
        }
    }
}

const CrtcReply* X11ScreenState::primaryCrtc() const
{
    if (!primary_)
        return nullptr;
    for (const auto& [id, crtc] : crtcs_) {
        // A CRTC whose info never came, or which has no mode set, counts as none.
        if (id == primary_->crtc)
            return crtc && crtc->mode != XCB_NONE ? crtc.get() : nullptr;
    }
    return nullptr;
}

ScreenSize X11ScreenState::primarySize() const
{
    if (const CrtcReply* crtc = primaryCrtc())
        return {static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
    return screenSize_;
}

xcb_randr_mode_t X11ScreenState::primaryMode(unsigned width, unsigned height) const
{
    const CrtcReply* crtc = primaryCrtc();
    // A CRTC found here also means that primary_ and resources_ are set, so both can be
    // dereferenced below.
    if (!crtc)
        return XCB_NONE;
    // Modes give their size before rotation. On a display turned by 90 degrees, a wanted 1080 x
    // 1920 is therefore looked up as 1920 x 1080.
    if (isQuarterTurned(crtc->rotation))
        std::swap(width, height);
    xcb_randr_mode_t found = XCB_NONE;
    for (const xcb_randr_mode_t offered : modesOf(*primary_)) {
        for (const xcb_randr_mode_info_t& mode : modesOf(*resources_)) {
            if (mode.id != offered || mode.width != width || mode.height != height)
                continue;
            if ((mode.mode_flags & XCB_RANDR_MODE_FLAG_INTERLACE) == 0)
                return mode.id;
            // The first interlaced match is only kept in reserve while the search goes on for a
            // non-interlaced one.
            if (found == XCB_NONE)
                found = mode.id;
        }
    }
    return found;
}

} // namespace leverlab
