#pragma once
// The scale of the window, chosen once at start before the application object
// exists, from what the desktop says of the primary screen, and handed to Qt
// through its own scaling switches.

#include "core/window/windowScale.h"
#include "platform/displayMode.h"

#include <optional>
#include <string>
#include <vector>

namespace leverlab {

// What the desktop says of its primary screen before the display switch.
struct DesktopFacts
{
    ScreenSize screen;          // [device px]
    ScreenSize workArea;        // what the panels leave; 0: not told [device px]
    double factor = 1;          // the desktop's own scale factor (96 dpi = 1)
    bool offersRunMode = false; // the switch to the lab's mode can succeed
    // The room that a frame drawn outside the window's own size takes (a
    // Wayland session), with any panels that the work area does not leave
    // out already; 0 × 0 where the window's size includes its frame [px at the
    // desktop's factor 1].
    ScreenSize frameOutside;
    // The frame that the window manager puts around the window's own size
    // with its top-left corner at the place the window asks for (the X
    // window manager of a Wayland compositor); 0 × 0 where the program
    // places its frame itself or the compositor places the window [px at the
    // desktop's factor 1].
    ScreenSize frameAtPlace;
};

// The frames outside the window's own size in a Wayland session, where the
// compositor tells the room it gives a window, at the desktop's factor 1 [px].
// Natively: the frame of Qt's Wayland platform where the compositor leaves the
// frame to the program (its borders and title bar), as large as a
// compositor's own frame, which the room of a maximised window leaves out
// only in part (the borders). On XWayland: the compositor's frame of an X
// window (weston's borders of 6 px beside and below it and its title bar of
// 27 above; its shadow may leave the output).
inline constexpr ScreenSize kProgramFrame{6, 33};
inline constexpr ScreenSize kXWaylandFrame{12, 33};
// Where the compositor tells no room: the compositor's borders (with the
// shadow it keeps on the output), its title bar and a panel, as wide as the
// largest measured.
inline constexpr ScreenSize kFrameAndPanelOutside{76, 129};

// X11 (XRandR's modes, _NET_WORKAREA, Xft.dpi; under a Wayland session no
// mode to switch to, the X server's being emulated, and the room from the
// compositor), a Wayland compositor (the first output's size in its logical
// pixels, and as the work area the room it gives a maximised window, else the
// bounds it tells), Windows (the primary
// monitor's DPI, work area and modes); nothing where none of them is the
// window system the program will use.
std::optional<DesktopFacts> readDesktopFacts(ScreenSize runMode);
std::optional<DesktopFacts> readX11DesktopFacts(ScreenSize runMode);
std::optional<DesktopFacts> readWaylandDesktopFacts();
std::optional<DesktopFacts> readWindowsDesktopFacts(ScreenSize runMode);

// The scale chosen and the environment as it was, so that programs started
// from the lab (the calculator) get the user's own settings back.
class WindowScale
{
public:
    double scale = 1;
    bool decided = false; // false: Qt is left to scale by its own rules
    // The desktop's frameAtPlace at its factor [device px].
    ScreenSize frameAtPlace;

    // Puts the variables back as they were; Qt has read them by then.
    void restoreEnvironment();

private:
    friend WindowScale chooseWindowScale(const std::optional<DesktopFacts>& facts,
                                         ScreenSize runMode);
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// Decides the scale for a display switched to runMode from the desktop's
// facts (nothing: Qt is left to its own rules) and sets Qt's switches so that
// Qt draws the whole window at it: QT_ENABLE_HIGHDPI_SCALING=0,
// QT_SCALE_FACTOR=s and QT_FONT_DPI=96 (fonts in points as at 100 %, scaled
// with everything else). A scale factor the user set from outside
// (QT_SCALE_FACTOR, with or without Qt's own screen factor) is the wish that
// the rule keeps where the window fits; QT_SCREEN_SCALE_FACTORS, a list per
// screen, leaves Qt to its own rules. Call before the application object.
WindowScale chooseWindowScale(const std::optional<DesktopFacts>& facts, ScreenSize runMode);

} // namespace leverlab
