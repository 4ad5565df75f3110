#include "pages/titlePage.h"

#include "pages/layoutTables.h"
#include "pages/titlePicture.h"
#include "ui/language.h"
#include "ui/languageChooser.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace leverlab {

TitlePage::TitlePage(const QHash<QString, QWidget*>& controls, QObject* parent)
    : Page(layoutControl<PagePanel>(controls, QStringLiteral("titlePage")), {titlePageLayout()},
           parent),
      m_titlePicture(layoutControl<PictureBox>(controls, QStringLiteral("titlePicture"))),
      // In the title page's free area below the group, clear of its controls.
      m_languageChooser(new LanguageChooser(
          layoutControl<PagePanel>(controls, QStringLiteral("titlePage"))->client()))
{
    m_languageChooser->setGeometry(languageChooserPlace());
    showTitlePicture();
}

void TitlePage::retranslate()
{
    Page::retranslate();
    showTitlePicture();
}

void TitlePage::showTitlePicture()
{
    // Drawn in the language; Russian has its own picture.
    if (currentLanguage() == QLatin1String(kOwnLanguage))
        m_titlePicture->setPictureFile(QStringLiteral(":/title.pixels"));
    else
        m_titlePicture->setPicture(drawTitlePicture(titlePictureText()));
}

} // namespace leverlab
