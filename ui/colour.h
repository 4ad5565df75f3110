#pragma once

#include <QColor>

namespace leverlab {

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
