#pragma once
// Screen readers in a browser page (the WebAssembly build only): a mirror of
// the lab's accessible objects in the page's DOM, behind the canvas, which is
// hidden from the page's accessibility tree. Each shown object is an element
// at its control's place with its role, name and state (a button, a check
// box, a text, the table with its header row and cells, a dialog); a click on
// an element presses its control, its focus moves Qt's focus there, and Qt's
// focus moves the page's focus while that is in the mirror. A notification
// (what the desktop's screen readers speak at once) is put into a polite live
// region.
//
// Qt 6.4's wasm plugin has no accessibility of its own: it keeps Qt's generic
// platform accessibility, inactive, with no bridge to load. The mirror makes
// it active and takes every event with QAccessible::installUpdateHandler,
// which only this build installs.

namespace leverlab {

// Call once the lab's window is shown in the page, after installPageInput().
void installPageAccessibility();

} // namespace leverlab
