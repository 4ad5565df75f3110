#include "app/presentation.h"

#include "app/browserPage.h"
#include "platform/fontConfiguration.h"
#include "ui/application.h"
#include "ui/language.h"

namespace leverlab {

Presentation::Presentation(Application& app, FontConfigurationRead& fontConfiguration)
    : m_boxes(std::make_unique<PageMessageBoxes>())
{
    // Before the look, which finds the stand-ins of the layout's fonts among
    // those the program has: in a browser only the embedded ones.
    registerEmbeddedFonts();
    fitScreenToCanvas();
    fontConfiguration.finish();
    applyLook(app);
    app.setMessageBoxes(m_boxes.get());
}

Presentation::~Presentation() = default;

void Presentation::chooseLanguage(const QString& asked)
{
    // The page has no command line; its address asks instead.
    Q_UNUSED(asked);
    const QString fromPage = pageLanguageParameter();
    setLanguage(fromPage.isEmpty() ? languageFor(pageLanguages()) : fromPage);
}

void Presentation::show(QWidget& window)
{
    showInPage(window);
}

} // namespace leverlab
