#pragma once
// The title page: its texts from the layout table (pagesLayout.cpp), the
// title's picture in the language the program speaks, and the chooser of the
// language in the page's free area below the title group.

#include "pages/page.h"

#include <QHash>

namespace leverlab {

class LanguageChooser;
class PictureBox;

class TitlePage : public Page
{
    Q_OBJECT
public:
    TitlePage(const QHash<QString, QWidget*>& controls, QObject* parent);

protected:
    void retranslate() override;

private:
    void showTitlePicture();

    PictureBox* m_titlePicture;
    LanguageChooser* m_languageChooser;
};

} // namespace leverlab
