#pragma once

namespace leverlab {

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Top-left corner of a window centred on the screen, negatives replaced by 0.
Point centredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// The same in one unit when the screen is measured in device pixels and the
// window, frame included, in logical pixels drawn at `scale` device pixels
// each: the corner in logical pixels of the screen.
Point centredPosition(int screenDeviceWidth, int screenDeviceHeight, double scale, int windowWidth,
                      int windowHeight);

// The centred corner, moved up and left only as far as a frame needs to end
// on the screen where the window manager puts the frame's corner at the place
// asked for and adds frameWidth × frameHeight [device px] to the window's own
// size beside and above and below it; never past the screen's top-left corner.
// Without a frame, the centred corner.
Point placedWithFrame(int screenDeviceWidth, int screenDeviceHeight, double scale, int windowWidth,
                      int windowHeight, int frameWidth, int frameHeight);

} // namespace leverlab
