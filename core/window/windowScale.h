#pragma once
// The one scale at which the whole window is drawn, chosen once at start from
// what the desktop says of the primary screen as it will be once the display
// mode has been switched.

namespace leverlab {

// The window's outer size in the layout, its frame included [logical px].
inline constexpr int kLayoutWidth = 1500;
inline constexpr int kLayoutHeight = 800;
// The display mode the lab asks for at start [device px].
inline constexpr int kRunModeWidth = 1600;
inline constexpr int kRunModeHeight = 900;

struct ScaleInputs
{
    // The primary screen now, and the part of it that the desktop's panels
    // leave to windows (0: the whole screen) [device px].
    int screenWidth = 0;
    int screenHeight = 0;
    int workWidth = 0;
    int workHeight = 0;
    // The primary screen once the display mode has been switched; 0: as now.
    int switchedWidth = 0;
    int switchedHeight = 0;
    // The desktop's own scale factor (96 dpi = 1).
    double desktopFactor = 1;
    // Room that a frame drawn outside the window's own size takes, beside and
    // above and below it (0 where the layout's size includes the frame, as
    // on Windows and X11) [device px].
    int frameWidth = 0;
    int frameHeight = 0;
};

// The area left to windows on the switched screen: the panels keep their
// thickness when the screen changes its size [device px].
struct Area
{
    int width = 0;
    int height = 0;
    friend bool operator==(const Area&, const Area&) = default;
};
Area availableArea(const ScaleInputs& in);

// The desktop's factor when the window scaled by it, frame included (and any
// frame outside it), fits the available area; otherwise the largest multiple of 0.05 at which it
// fits (below 1 where the area is smaller than the layout), and never below 0.05. Without a usable
// screen size the desktop's factor stands.
double windowScale(const ScaleInputs& in);

} // namespace leverlab
