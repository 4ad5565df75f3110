#include "ui/application.h"

#include "core/answer/errorMessage.h"
#include "ui/messageBoxes.h"
#include "ui/paintBelowOne.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStyleFactory>

#include <algorithm>

#include <exception>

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
    return QString::fromStdString(errorBoxText(e, width));
}

void applyLook(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace leverlab
