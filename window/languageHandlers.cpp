// The window in another language: the chooser on the title page, and every
// text set again when the language changes, what the pupil did kept.
#include "window/labWindow.h"

#include "pages/layoutTables.h"
#include "ui/languageChooser.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace leverlab {

void LabWindow::addLanguageChooser()
{
    // In the title page's free area below the group, clear of its controls.
    languageChooser = new LanguageChooser(titlePage->client());
    languageChooser->setGeometry(languageChooserPlace());
}

void LabWindow::retranslate()
{
    setWindowTitle(windowCaption());
    retranslateLayout(this, {windowLayout(), titlePageLayout(), procedurePageLayout(),
                             experimentPageLayout(), resultsGroupLayout()});
    setTableHeadings();
    for (int row = 1; row <= 2; ++row)
        showVerdict(row);
    // The status and the names of the holes, and the scene's words.
    evaluate();
    drawScene();
}

} // namespace leverlab
