#pragma once
// The frame that the window system draws around a top-level window, as the
// system itself counts it. On Windows that is the window rectangle around the
// client area (GetWindowRect), which is what the window's outer size means
// there; Qt's own frame margins leave out the borders it takes for invisible,
// so they cannot place or size the outer frame exactly. In a Wayland session
// the compositor's frame lies outside the window's size and counts as none.

#include <optional>

namespace leverlab {

struct FrameMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame around the native window (an HWND on Windows; none in a Wayland
// session); nullopt where the system has no such notion of its own or the
// window does not exist yet, and Qt's frame margins are the frame.
std::optional<FrameMargins> systemFrameMargins(void* nativeWindow);

// Whether the program moves its window until the outer frame stands where
// the centring puts it: everywhere but in a Wayland session, where the frame
// is unknown and the compositor has the last word on the place (the program
// only asks for the centred place at the first show).
bool programPlacesFrame();

} // namespace leverlab

namespace leverlab {

// Under Wine an X window manager frames the window, and it keeps a window
// maximised only when the window says it can be maximised and resized (its
// maximise box and its sizing border): while the window is maximised it says
// so, so that a maximised start
// covers the screen as on Windows, where the system maximises a window with no
// maximise box as well and nothing is changed.
void allowMaximizedUnderWindowManager(void* nativeWindow, bool maximized);

} // namespace leverlab
