#include "ui/languageChooser.h"

#include "ui/language.h"

#include <QCoreApplication>
#include <QEvent>

namespace leverlab {

LanguageChooser::LanguageChooser(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("languageChooser"));
    for (const QString& code : availableLanguages())
        addItem(ownLanguageName(code), code);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    setFont(f);
    // Chosen with the mouse, a finger or a screen reader; the keyboard's way
    // through the title page stays as it is, which passes over the page.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QComboBox::activated, this,
            [this](int index) { setLanguage(itemData(index).toString()); });
    showCurrent();
}

void LanguageChooser::changeEvent(QEvent* e)
{
    QComboBox::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        showCurrent();
}

void LanguageChooser::showCurrent()
{
    setCurrentIndex(findData(currentLanguage()));
    // Screen readers on Linux name a combo box by its current item; what it
    // is for goes into its description as well.
    setAccessibleName(QCoreApplication::translate("Language", "Язык"));
    setAccessibleDescription(QCoreApplication::translate("Language", "Язык"));
}

} // namespace leverlab
