#pragma once
// Switching the primary display's mode. The request is the display-mode record;
// its result is never examined (a refused mode leaves the display as it was).

#include "core/window/displayModeRecord.h"

#include <memory>

namespace leverlab {

struct ScreenSize
{
    int width = 0;
    int height = 0;
};

class DisplayMode
{
public:
    virtual ~DisplayMode() = default;
    // The primary display's size now.
    virtual ScreenSize primarySize() = 0;
    // Asks for the mode of the record's width and height on the primary display.
    virtual void request(const DisplayModeRecord& record) = 0;
    // Whether the primary display has a mode of this size, so that a request
    // for it can succeed; a display that cannot be switched offers none.
    virtual bool offers(ScreenSize) { return false; }
};

// X11 through XRandR 1.3 on the program's one connection to $DISPLAY, which
// the lab's claim and the desktop's facts share (opened at the first need);
// nullptr when no X display can be opened or it lacks XRandR 1.3.
std::unique_ptr<DisplayMode> makeX11DisplayMode();
// The same on a connection of its own to the named display (nullptr:
// $DISPLAY), as the guardian opens it after the program has gone.
std::unique_ptr<DisplayMode> makeX11DisplayMode(const char* displayName);
// Windows: ChangeDisplaySettingsA and the system metrics.
std::unique_ptr<DisplayMode> makeWindowsDisplayMode();
// A display whose mode cannot be switched (Wayland, headless): requests are
// refused silently and the size is the one given.
std::unique_ptr<DisplayMode> makeFixedDisplayMode(ScreenSize size);

} // namespace leverlab
