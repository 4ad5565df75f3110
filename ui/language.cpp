/*
 * Switches the program's texts between Russian, which needs no translator, and the translations
 * found in the embedded resources. One shared state holds the current code and the translators in
 * use: setLanguage changes it, while currentLanguage and decimalSeparator read it. Both
 * setLanguage and languageFor put what they are given through labLanguage, which cuts a tag down
 * to its bare code and looks that up among the available ones.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace leverlab {

namespace {

constexpr char kTranslations[] = ":/i18n";

struct Speaking
{
    QString code = QString::fromLatin1(kOwnLanguage);
    std::unique_ptr<QTranslator> lab;
    std::unique_ptr<QTranslator> qt;
};

Speaking& speaking()
{
    static Speaking s;
    return s;
}

QString labFile(const QString& code)
{
    return QStringLiteral("%1/leverlab_%2.qm").arg(QLatin1String(kTranslations), code);
}

std::unique_ptr<QTranslator> loaded(const QString& file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return nullptr;
    return translator;
}

} // namespace

QStringList availableLanguages()
{
    QStringList codes;
    const QStringList files =
        QDir(QLatin1String(kTranslations))
            .entryList({QStringLiteral("leverlab_*.qm")}, QDir::Files, QDir::Name);
    // Drops the 9 characters of "leverlab_" and the 3 of ".qm": "leverlab_en.qm" has 14, so the 2
    // left are "en".
    for (const QString& file : files)
        codes << file.mid(9, file.size() - 9 - 3);
    codes.prepend(QString::fromLatin1(kOwnLanguage));
    return codes;
}

QString ownLanguageName(const QString& code)
{
    static const char* const kRussian = QT_TRANSLATE_NOOP("Language", "Русский");
    if (code == QLatin1String(kOwnLanguage))
        return QString::fromUtf8(kRussian);
    const auto translator = loaded(labFile(code));
    // Asks the file's translator directly, without installing it, so the name does not depend on
    // the language spoken now.
    const QString name = translator ? translator->translate("Language", kRussian) : QString();
    return name.isEmpty() ? code : name;
}

QString labLanguage(const QString& tag)
{
    QString code = tag.trimmed().toLower();
    static const QRegularExpression kRegionAndMore(QStringLiteral("[-_.@].*"));
    // Cuts from the first separator on: "uk-UA", by now "uk-ua", becomes "uk".
    code.remove(kRegionAndMore);
    if (code.isEmpty())
        return {};
    return availableLanguages().contains(code) ? code : QString();
}

QString languageFor(const QStringList& preferred)
{
    for (const QString& tag : preferred) {
        if (const QString code = labLanguage(tag); !code.isEmpty())
            return code;
    }
    return QString::fromLatin1(kOwnLanguage);
}

bool setLanguage(const QString& requested)
{
    const QString found = labLanguage(requested);
    const QString code = found.isEmpty() ? QString::fromLatin1(kOwnLanguage) : found;
    Speaking& s = speaking();
    if (code != s.code) {
        if (s.lab)
            QCoreApplication::removeTranslator(s.lab.get());
        if (s.qt)
            QCoreApplication::removeTranslator(s.qt.get());
        s.lab.reset();
        s.qt.reset();
        // Russian speaks from the code itself, and Qt's own texts (the boxes'
        // "OK") stay as they have always been there.
        if (code != QLatin1String(kOwnLanguage)) {
            s.qt =
                loaded(QStringLiteral("%1/qtbase_%2.qm").arg(QLatin1String(kTranslations), code));
            if (s.qt)
                QCoreApplication::installTranslator(s.qt.get());
            // Installed after Qt's own texts, because Qt searches the translator installed last
            // first.
            s.lab = loaded(labFile(code));
            if (s.lab)
                QCoreApplication::installTranslator(s.lab.get());
        }
        // Must be set before the events go out: LanguageChooser, for one, reads currentLanguage()
        // while handling LanguageChange.
        s.code = code;
        // Every widget retranslates now, not at the event loop's next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    return !found.isEmpty();
}

QString currentLanguage()
{
    return speaking().code;
}

char32_t decimalSeparator()
{
    const QString point = QLocale(speaking().code).decimalPoint();
    // A separator other than the point, whatever the locale gives, counts as the comma.
    return point == QLatin1String(".") ? U'.' : U',';
}

} // namespace leverlab
