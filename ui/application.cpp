#include "ui/application.h"

#include "core/answer/errorMessage.h"
#include "platform/standInFamily.h"
#include "ui/buttonStyle.h"
#include "ui/messageBoxes.h"
#include "ui/paintBelowOne.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <exception>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace leverlab {

// The application's name is its title, which the window system shows for the
// program (on X11 the class of its windows, by which task bars name and group
// them).
Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(applicationTitleText());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        const PaintBelowOne belowOne(receiver, event);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handleException(e);
    }
    return true;
}

void Application::handleException(const std::exception& e)
{
    if (m_boxes)
        m_boxes->showError(errorBoxMessage(e));
}

bool reportHandlerError(const std::exception& e)
{
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    if (!app)
        return false;
    app->handleException(e);
    return true;
}

QString errorBoxMessage(const std::exception& e)
{
    // The quoted text at most 60 average characters wide, and never wider than
    // half the screen: the rest of the message and the box's frame fit beside
    // it, and the box wraps what is longer at its spaces.
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    int most = 60 * metrics.averageCharWidth();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        most = std::min(most, screen->availableGeometry().width() / 2);
    const ShownWidth width{[&metrics](std::string_view utf8) {
                               return metrics.horizontalAdvance(
                                   QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
                           },
                           most};
    // The check's own messages in the language the program speaks now; the
    // message of another error where the languages have it (the overflow).
    [[maybe_unused]] static const char* const kOverflow =
        QT_TRANSLATE_NOOP("Errors", "Floating point overflow");
    static const char* const kConvert =
        QT_TRANSLATE_NOOP("Errors", "'%1' is not a valid floating point value");
    const std::string convert = QCoreApplication::translate("Errors", kConvert).toStdString();
    const ErrorWords words{convert, [](const char* message) {
                               return QCoreApplication::translate("Errors", message).toStdString();
                           }};
    return QString::fromStdString(errorBoxText(e, width, words));
}

namespace {

// The window's texts are in Arial, Times New Roman and MS Sans Serif. Where the
// system lacks one of them, Qt asks the system anew for the faces that stand in
// for it for every style and script a text asks of it, each time ranking every
// installed face, and takes the first installed one. That stand-in is found
// once here and made a second name of its family, so that every later request
// finds that family at once, the one it found before. A substitute set for the
// family (QFont::insertSubstitution) comes first where it is installed; then
// the stand-in the system's font rules tell without ranking the faces; only
// where they tell none is the system's ranking asked. Where the family is
// installed, nothing changes.
//
// Finding them reads only the font database, which any thread may ask, and
// the font rules; naming them changes the database, and is done by the main
// thread before any text is measured.
struct StandIn
{
    QString family;
    QString standIn; // empty: the system's ranking is to be asked
};

// What the search found, with the installed families it was made against.
struct StandIns
{
    QStringList installed;
    std::vector<StandIn> found;
};

bool isInstalled(const QStringList& installed, const QString& family)
{
    return installed.contains(family, Qt::CaseInsensitive);
}

QString firstInstalled(const QStringList& installed, const QStringList& families)
{
    const auto first = std::find_if(families.begin(), families.end(), [&](const QString& family) {
        return isInstalled(installed, family);
    });
    return first != families.end() ? *first : QString();
}

StandIns findStandIns()
{
    StandIns result{QFontDatabase::families(), {}};
    const QStringList& installed = result.installed;
    const auto ruledStandIn = [&installed](const QString& family) {
        return QString::fromStdString(
            standInFamily(family.toStdString(), [&installed](std::string_view name) {
                return isInstalled(installed,
                                   QString::fromUtf8(name.data(), qsizetype(name.size())));
            }));
    };
    for (const char* named : {"Arial", "Times New Roman", "MS Sans Serif"}) {
        const QString family = QString::fromLatin1(named);
        if (isInstalled(installed, family))
            continue;
        QString standIn = firstInstalled(installed, QFont::substitutes(family));
        if (standIn.isEmpty())
            standIn = ruledStandIn(family);
        result.found.push_back({family, standIn});
    }
    return result;
}

void nameStandIns(const StandIns& standIns)
{
    const QPlatformFontDatabase* system =
        QGuiApplicationPrivate::platformIntegration()->fontDatabase();
    for (const StandIn& s : standIns.found) {
        QString standIn = s.standIn;
        if (standIn.isEmpty())
            standIn =
                firstInstalled(standIns.installed,
                               system->fallbacksForFamily(s.family, QFont::StyleNormal,
                                                          QFont::AnyStyle, QChar::Script_Common));
        if (!standIn.isEmpty())
            QPlatformFontDatabase::registerAliasToFontFamily(standIn, s.family);
    }
}

// The stand-ins being found on a thread of their own, from beginLook() until
// completeLook(); what the thread met instead is handed on there. (A plain
// thread: a future's once-only result would tie the program to the dynamic
// loader's thread-local storage for nothing.)
struct StandInSearch
{
    std::thread thread;
    StandIns found;
    std::exception_ptr failure;
};

StandInSearch& pendingStandIns()
{
    static StandInSearch pending;
    return pending;
}

} // namespace

void applyLook(QApplication& app)
{
    completeLook();
    app.setStyle(new ButtonStyle);
    nameStandIns(findStandIns());
}

void beginLook(QApplication& app)
{
    completeLook();
    app.setStyle(new ButtonStyle);
    StandInSearch& pending = pendingStandIns();
    pending.thread = std::thread([&pending] {
        try {
            pending.found = findStandIns();
        } catch (...) {
            pending.failure = std::current_exception();
        }
    });
}

void completeLook()
{
    StandInSearch& pending = pendingStandIns();
    if (!pending.thread.joinable())
        return;
    pending.thread.join();
    if (const std::exception_ptr failure = std::exchange(pending.failure, nullptr))
        std::rethrow_exception(failure);
    nameStandIns(std::exchange(pending.found, {}));
}

} // namespace leverlab
