#include "app/presentation.h"

#include "app/browserPage.h"
#include "platform/fontConfiguration.h"
#include "ui/application.h"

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

void Presentation::show(QWidget& window)
{
    showInPage(window);
}

} // namespace leverlab
