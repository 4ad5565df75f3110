#pragma once
// The small set of controls the layout is made of, on top of Qt Widgets, one
// header each: an image with a picture, a tag and a click (pictureBox.h); a
// label that lays its text out in fixed lines (textLabel.h); the page panel
// (pagePanel.h); the group box that draws only its frame (groupBox.h); the
// shape (shape.h); the check box that takes clicks over its whole rectangle
// (checkBox.h); and the colours by the layout's names (colour.h). Buttons are
// Qt's own.

#include "ui/checkBox.h"
#include "ui/colour.h"
#include "ui/groupBox.h"
#include "ui/pagePanel.h"
#include "ui/pictureBox.h"
#include "ui/shape.h"
#include "ui/textLabel.h"
