// The window in another language: the chooser on the title page, and every
// text set again when the language changes, what the pupil did kept.
#include "window/labWindow.h"

#include "pages/layoutTables.h"
#include "pages/titlePicture.h"
#include "ui/language.h"
#include "ui/languageChooser.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace leverlab {

void LabWindow::setUpLanguage()
{
    // In the title page's free area below the group, clear of its controls.
    languageChooser = new LanguageChooser(titlePage->client());
    languageChooser->setGeometry(languageChooserPlace());
    showTitlePicture();
}

void LabWindow::showTitlePicture()
{
    // Drawn in the language; Russian has its own picture.
    if (currentLanguage() == QLatin1String(kOwnLanguage))
        titlePicture->setPictureFile(QStringLiteral(":/title.pixels"));
    else
        titlePicture->setPicture(drawTitlePicture(titlePictureText()));
}

void LabWindow::retranslate()
{
    setWindowTitle(windowCaption());
    retranslateLayout(this, {windowLayout(), titlePageLayout(), procedurePageLayout(),
                             experimentPageLayout(), resultsGroupLayout()});
    showTitlePicture();
    setTableHeadings();
    for (int row = 1; row <= 2; ++row)
        showVerdict(row);
    // The status and the names of the holes, and the scene's words.
    evaluate();
    drawScene();
}

} // namespace leverlab
