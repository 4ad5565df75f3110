#pragma once
// How the program presents itself where it runs: on a desktop, the stand-ins
// of the layout's fonts found while the window switches the display, the
// system's message boxes and the show command the program was started with;
// in a browser page, the embedded fonts, the window fitted into the page's
// canvas and the page's boxes; and the language the lab starts in. A variant
// file per target (_desktop, _wasm).

#include "ui/messageBoxes.h"

#include <memory>

class QWidget;

namespace leverlab {

class Application;
class FontConfigurationRead;

class Presentation
{
public:
    // After the application object, before the display is read: the fonts
    // and the look, and the boxes handed to the application.
    Presentation(Application& app, FontConfigurationRead& fontConfiguration);
    ~Presentation();

    MessageBoxes& boxes() { return *m_boxes; }
    // Before the window: the language asked for on the command line (in the
    // browser: in the page's address), else the first of the system's (the
    // browser's) that the lab has, else Russian. A code the lab does not have
    // gives Russian, and on the command line one line that names the languages
    // there are.
    void chooseLanguage(const QString& asked);
    // Shows the window for the first time.
    void show(QWidget& window);

private:
    std::unique_ptr<MessageBoxes> m_boxes;
};

} // namespace leverlab
