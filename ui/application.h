#pragma once
// The application object. Every error that escapes an event handler is
// reported in one place, the application's error handler, which shows it in
// the error box; the rest of that handler is skipped and the program goes on.
//
// Qt's widget code is built without exceptions: an exception that passes
// through it on its way to notify() skips the clean-up there (each such throw
// leaks the event copies and guards of the click path). So the handlers that
// can throw run inside runHandler(), which catches at the handler's edge and
// hands the error to the same error handler; notify() remains the net for
// anything else.

#include <QApplication>

#include <exception>

namespace leverlab {

class MessageBoxes;

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    void setMessageBoxes(MessageBoxes* boxes) { m_boxes = boxes; }
    bool notify(QObject* receiver, QEvent* event) override;

    // The application's error handler: the error box with the error's message.
    void handleException(const std::exception& e);

private:
    MessageBoxes* m_boxes = nullptr;
};

// Hands an error that left an event handler to the application's error
// handler; false when the application object is not a Application.
bool reportHandlerError(const std::exception& e);

// Runs an event handler; an error that escapes it is reported there and then.
template <class Handler> void runHandler(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        if (!reportHandlerError(e))
            throw;
    }
}

// The error box's text for an error: the cell text of a conversion error
// quoted so that the box fits the primary screen, measured in the boxes' font.
QString errorBoxMessage(const std::exception& e);

// Applies the look the layout is drawn for: the platform-neutral style, its
// command buttons' panels shared between buttons of the same colours, and the
// faces that stand in for the layout's families the system lacks.
void applyLook(QApplication& app);
// The same in two steps: the style now, the stand-ins found meanwhile on a
// thread of their own, while the main thread goes on with what measures no
// text (the window's first steps, the display switch); completeLook() names
// them, before the first control is made (the layout calls it). No text may
// be measured between the two.
void beginLook(QApplication& app);
void completeLook();

} // namespace leverlab
