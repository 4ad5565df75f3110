#pragma once
// A window's property of 32-bit items read through xcb, as the lab reads the
// desktop's work area and current desktop, the window manager's check window
// and the running lab's announced window: asked for first, so that several
// go to the server together, and read afterwards. An error the server answers
// (the window gone) comes back with the reply and is dropped there.

#include "platform/x11Connection.h"

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace leverlab {

// Asks for the first COUNT items of PROPERTY of WINDOW, when it is of TYPE.
inline xcb_get_property_cookie_t askX11Property(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, xcb_atom_t type,
                                                std::uint32_t count)
{
    return xcb_get_property(connection, 0, window, property, type, 0, count);
}

// The items asked for when the property is of TYPE, holds 32-bit items and at
// least LEAST of them; empty otherwise.
inline std::vector<long> x11PropertyItems(xcb_connection_t* connection,
                                          xcb_get_property_cookie_t asked, xcb_atom_t type,
                                          std::size_t least)
{
    std::vector<long> items;
    const auto reply = xcbReply(xcb_get_property_reply, connection, asked);
    if (reply && reply->type == type && reply->format == 32 && reply->value_len >= least) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        items.assign(values, values + reply->value_len);
    }
    return items;
}

// The first COUNT items of PROPERTY of WINDOW when the property is of TYPE,
// holds 32-bit items and at least COUNT of them; empty otherwise.
inline std::vector<long> readX11Property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type, std::uint32_t count)
{
    return x11PropertyItems(connection, askX11Property(connection, window, property, type, count),
                            type, count);
}

} // namespace leverlab
