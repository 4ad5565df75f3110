#include "ui/application.h"

#include "core/answer/errorMessage.h"
#include "ui/messageBoxes.h"
#include "ui/paintBelowOne.h"

#include <QStyleFactory>

#include <exception>

namespace leverlab {

// The application's name is its title, which the window system shows for the
// program (on X11 the class of its windows, by which task bars name and group
// them).
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(applicationTitleText());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        const PaintBelowOne belowOne(receiver, event);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handleException(e);
    }
    return true;
}

void TApplication::handleException(const std::exception& e)
{
    if (m_boxes)
        m_boxes->showError(QString::fromStdString(errorBoxText(e.what())));
}

bool reportHandlerError(const std::exception& e)
{
    auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    app->handleException(e);
    return true;
}

void applyLook(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace leverlab
