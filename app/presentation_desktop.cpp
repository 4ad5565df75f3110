#include "app/presentation.h"

#include "app/commandLine.h"
#include "platform/fontConfiguration.h"
#include "platform/startupShow.h"
#include "ui/application.h"
#include "ui/language.h"

#include <QLocale>
#include <QWidget>

namespace leverlab {

Presentation::Presentation(Application& app, FontConfigurationRead& fontConfiguration)
    : m_boxes(std::make_unique<SystemMessageBoxes>())
{
    fontConfiguration.finish();
    // The stand-ins of the layout's fonts are found while the window's
    // constructor switches the display, and named before its controls are made.
    beginLook(app);
    app.setMessageBoxes(m_boxes.get());
}

Presentation::~Presentation() = default;

void Presentation::chooseLanguage(const QString& asked)
{
    if (asked.isEmpty()) {
        setLanguage(languageFor(QLocale::system().uiLanguages()));
    } else if (!setLanguage(asked)) {
        printError(unknownLanguageLine(asked, availableLanguages(), systemMessageLanguage()));
    }
}

void Presentation::show(QWidget& window)
{
    // The show command the program was started with is honoured at the first show.
    switch (startupShow()) {
    case StartupShow::Maximized:
        window.showMaximized();
        break;
    case StartupShow::Minimized:
        window.showMinimized();
        break;
    case StartupShow::Normal:
        window.show();
        break;
    }
}

} // namespace leverlab
