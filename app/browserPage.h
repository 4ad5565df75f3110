#pragma once
// The lab in a browser page (the WebAssembly build only): the fonts the layout
// was made with, the window fitted into the page's canvas at the page's scale,
// and what the page learns of the lab (its first frame, its end), told to the
// page's script through the console.

#include "ui/messageBoxes.h"

#include <QStringList>

class QWidget;

namespace leverlab {

// The boxes in a page. A box's own event loop (which in a browser suspends
// the stack and resumes it later) is started only after the handler that asks
// for it has returned: an error reaches the box from the handler's catch, and
// no caught exception may be left open across that loop. A message too: a
// handler can leave an object's deferred deletion pending (the table's cell
// editor, closed by the click that checks the row), which a loop nested in it
// may not deliver, and the browser's event dispatcher, seeing a posted event,
// would then spin in that loop without ever waiting for the page's events.
class PageMessageBoxes : public MessageBoxes
{
public:
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;

private:
    SystemMessageBoxes m_boxes;
};

// Liberation Sans and Serif from the program's resources, under the names the
// layout uses (a browser has no fonts of its own to put in their place).
// Call after the application object, before the window.
void registerEmbeddedFonts();

// The canvas is the 1500 x 800 client area at the scale the page gave it: the
// screen's own factor is set so that the canvas holds exactly 1500 x 800
// logical pixels, again whenever the page resizes the canvas. Call after the
// application object, before the display is read.
void fitScreenToCanvas();

// The window without a frame, filling the canvas, followed on every fit; the
// page is told of the first frame and of the window's close ("Закрыть").
void showInPage(QWidget& window);

// The language the page's address asks for (?lang=CODE), empty without it,
// and the browser's preferred languages (navigator.languages), best first.
QString pageLanguageParameter();
QStringList pageLanguages();

} // namespace leverlab
