#pragma once
// The layout tables of the window and its pages, one per part of the window.

#include "core/lever/leverState.h"
#include "ui/layout.h"

#include <QRect>

#include <array>

namespace leverlab {

// The window's own controls: the page panels and the command buttons.
LayoutTable windowLayout();
LayoutTable titlePageLayout();
LayoutTable procedurePageLayout();
LayoutTable experimentPageLayout();
LayoutTable resultsGroupLayout();

// The width of the open page; the two others are collapsed to none [px].
inline constexpr int kOpenPageWidth = 1225;

// The holes in their order on the screen, left to right: the keyboard's order.
inline constexpr std::array<Hole, 8> kHolesOnScreen = {Hole::L4, Hole::L3, Hole::L2, Hole::L1,
                                                       Hole::P1, Hole::P2, Hole::P3, Hole::P4};

// The top of a hole's click area on the level lever, and of the weight hanging
// there below it [px in sceneGroup].
inline constexpr int kLevelHoleTop = 130;
inline constexpr int kHangingBelowHole = 22;

// The top of the click area of hole h for the lever's balance: hole k of the
// side that is down lies 10 k px lower than on the level lever, of the other
// side higher [px in sceneGroup].
constexpr int holeTop(Hole h, Balance balance)
{
    if (balance == Balance::Level)
        return kLevelHoleTop;
    const bool down = isLeft(h) == (balance == Balance::LeftDown);
    const int shift = 10 * holeNumber(h);
    return kLevelHoleTop + (down ? shift : -shift);
}

// Where the lab's own calculator opens: its top-left corner, in the strip
// right of the pages and above the command buttons, which nothing else uses.
QPoint calculatorPlace();

// Where the chooser of the language lies on the title page, in its client
// area: below the title group, at the page's foot, where nothing else is.
QRect languageChooserPlace();

} // namespace leverlab
