#pragma once
// The languages the lab speaks: Russian, the source text in the code, and each
// translation embedded in the program as ":/i18n/leverlab_<code>.qm", with Qt's
// own texts of that language (":/i18n/qtbase_<code>.qm") where Qt has them.
// The language is chosen at start and may change while the lab runs; nothing
// of it is stored.

#include <QString>
#include <QStringList>

namespace leverlab {

inline constexpr char kOwnLanguage[] = "ru";

// "ru" first, then the codes of the embedded translations in alphabetical order.
QStringList availableLanguages();

// What a language calls itself ("Русский", "English"): the translation of
// "Русский" in the context "Language" of its own translation.
QString ownLanguageName(const QString& code);

// The language of the lab for a code or a language tag ("uk", "uk-UA", "kk_KZ",
// any case), or an empty string where the lab does not have it.
QString labLanguage(const QString& tag);

// The first of the preferred languages (as QLocale::uiLanguages() or the
// browser's navigator.languages list them) that the lab has; Russian where it
// has none of them.
QString languageFor(const QStringList& preferred);

// Makes the program speak the language of the code: its translators in place
// of those of the language before (none for Russian), and every widget told at
// once (QEvent::LanguageChange, sent before it returns). A code the lab does
// not have gives Russian; returns whether it had the code.
bool setLanguage(const QString& code);

QString currentLanguage();

// The decimal separator of the language the program speaks: ',' or '.'.
char32_t decimalSeparator();

} // namespace leverlab
