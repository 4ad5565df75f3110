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

} // namespace leverlab
