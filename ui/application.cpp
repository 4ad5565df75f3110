#include "ui/application.h"

#include "core/answer/errorMessage.h"
#include "ui/messageBoxes.h"
#include "ui/paintBelowOne.h"

#include <QStyleFactory>

#include <exception>

namespace leverlab {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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
