#pragma once
// The lab's keys in a browser page (the WebAssembly build only).
//
// Typed text from any keyboard: a press on a control that takes text and has
// Qt's focus (a cell of the results table, the calculator's display) gives
// the page's focus, within the same tap, to a hidden text input at the
// control's place, so that a tablet shows its on-screen keyboard; it gives
// it up when Qt's focus leaves the control. The keys of a physical keyboard
// pressed there go on to the canvas, where Qt reads them as before; the text
// an on-screen keyboard or an input method inserts reaches the control one
// character at a time as typed keys, so that the control's key filter sees
// each of them. Otherwise the canvas holds the page's focus: a click
// anywhere in the page leaves it there, and a click on the lab brings it
// back.
//
// A control takes text when it accepts input methods or carries the property
// kTakesTextProperty set to true.

namespace leverlab {

inline constexpr char kTakesTextProperty[] = "takesText";

// Call once the lab's window is shown in the page.
void installPageInput();

} // namespace leverlab
