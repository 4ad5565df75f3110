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

} // namespace leverlab
