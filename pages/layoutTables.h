#pragma once
// The layout tables of the window and its pages, one per part of the window.

#include "ui/layout.h"

namespace leverlab {

// The window's own controls: the page panels and the command buttons.
LayoutTable windowLayout();
LayoutTable titlePageLayout();
LayoutTable procedurePageLayout();
LayoutTable experimentPageLayout();
LayoutTable resultsGroupLayout();

// Where the lab's own calculator opens: its top-left corner, in the strip
// right of the pages and above the command buttons, which nothing else uses.
QPoint calculatorPlace();

} // namespace leverlab
