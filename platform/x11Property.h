#pragma once
// A window's property of 32-bit items read with Xlib, as the lab reads the
// desktop's work area and current desktop, the window manager's check window
// and the running lab's announced window.

#include <X11/Xlib.h>

#include <vector>

namespace leverlab {

// The first COUNT items of PROPERTY of WINDOW when the property is of TYPE,
// holds 32-bit items and at least COUNT of them; empty otherwise. Xlib hands
// 32-bit items over as longs.
inline std::vector<long> readX11Property(Display* display, Window window, Atom property, Atom type,
                                         long count)
{
    std::vector<long> items;
    Atom actualType = None;
    int format = 0;
    unsigned long found = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format,
                           &found, &remaining, &data) == Success &&
        data && actualType == type && format == 32 && found >= static_cast<unsigned long>(count)) {
        const long* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

} // namespace leverlab
