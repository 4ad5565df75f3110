#pragma once
// The layout tables of the window and its pages, one per part of the window.

#include "ui/layout.h"

#include <QRect>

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

// Where the chooser of the language lies on the title page, in its client
// area: below the title group, at the page's foot, where nothing else is.
QRect languageChooserPlace();

} // namespace leverlab
