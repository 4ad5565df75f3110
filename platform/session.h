#pragma once
// The kind of desktop session the program was started in, as the session
// tells its programs through the environment.

namespace leverlab {

// A Wayland session (XDG_SESSION_TYPE=wayland, or a compositor named in
// WAYLAND_DISPLAY): the compositor owns the outputs, their modes and the
// places of windows. Programs on its X server (XWayland) see emulated modes
// that change nothing a user sees, and a frame whose invisible shadow Qt
// counts with the border. Always false on Windows.
bool waylandSession();

// Whether Qt will take its wayland platform: asked for with QT_QPA_PLATFORM,
// or not asked otherwise in a Wayland session with a compositor to connect to
// (Qt's own choice there). Always false on Windows.
bool onWaylandPlatform();

} // namespace leverlab
