#pragma once

#include <QColor>

namespace leverlab {

// The lab's one vocabulary of colours: the fixed ones by their names, for
// the scene and the controls that draw themselves.
namespace colours {
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 128, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);
inline constexpr QRgb kMaroon = qRgb(128, 0, 0);
inline constexpr QRgb kGray = qRgb(128, 128, 128);
inline constexpr QRgb kSilver = qRgb(192, 192, 192);
// The greys of the controls' own frames and faces: the calculator's display
// text frame, its face, and the light line of a styled group box.
inline constexpr QRgb kDarkGray = qRgb(96, 96, 96);
inline constexpr QRgb kFace = qRgb(240, 240, 240);
inline constexpr QRgb kLightLine = qRgb(220, 220, 220);
} // namespace colours

// Colours by the names the layout uses.
enum class Colour
{
    WindowText,
    Green,
    Red,
    Blue,
    Navy,
    ActiveCaption,
};
QColor toQColor(Colour c);

} // namespace leverlab
