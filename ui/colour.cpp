/*
 * Turns a Colour into a QColor: four from fixed constants, two from the application's palette as
 * it is at the moment of the call.
 */
#include "ui/colour.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace leverlab {

QColor toQColor(Colour c)
{
    switch (c) {
    case Colour::WindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case Colour::Green:
        return QColor(colours::kGreen);
    case Colour::Red:
        return QColor(colours::kRed);
    case Colour::Blue:
        return QColor(colours::kBlue);
    case Colour::Navy:
        return QColor(colours::kNavy);
    case Colour::ActiveCaption:
        return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    }
    // A value outside the enumerators gives an invalid QColor.
    return {};
}

} // namespace leverlab
