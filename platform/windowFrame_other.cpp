#include "platform/session.h"
#include "platform/windowFrame.h"

namespace leverlab {

// In a Wayland session the frame is the compositor's, around the window's
// own area: what it draws and where it starts, the compositor tells no one
// (its X server's frame windows hold an invisible shadow band as well, which
// Qt counts as frame). The window's 1500 x 800 is then its own area, and no
// frame is subtracted. Elsewhere (an X11 window manager) Qt's frame margins
// are the frame.
std::optional<FrameMargins> systemFrameMargins(void*)
{
    if (waylandSession())
        return FrameMargins{};
    return std::nullopt;
}

bool programPlacesFrame()
{
    return !waylandSession();
}

void allowMaximizedUnderWindowManager(void*, bool) {}

} // namespace leverlab
