#pragma once
// What screen readers see of the program's own controls. A label reads as its
// text; an image is a graphic, or a button with a press action when a click on
// it does something. A control on a collapsed page counts as not shown.

#include <QString>

class QWidget;

namespace leverlab {

// Registers the accessible interfaces of TextLabel, PictureBox, CheckBox and
// the calculator's panel and display with Qt; the first
// call does it, later calls do nothing. The layout builder calls it before it
// makes the controls.
void installAccessibility();

// Set a control's accessible name or description and tell screen readers,
// but only when the text differs from what it was: a repeated evaluation of an
// unchanged lever announces nothing.
void updateAccessibleName(QWidget* w, const QString& name);
void updateAccessibleDescription(QWidget* w, const QString& description);

} // namespace leverlab
