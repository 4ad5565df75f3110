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
        return QColor(0, 128, 0);
    case Colour::Red:
        return QColor(255, 0, 0);
    case Colour::Blue:
        return QColor(0, 0, 255);
    case Colour::Navy:
        return QColor(0, 0, 128);
    case Colour::ActiveCaption:
        return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    }
    return {};
}

} // namespace leverlab
