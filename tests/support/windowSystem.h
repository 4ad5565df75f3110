#pragma once
// What the window tests expect of the window system they run on: the fonts it
// has for the ones the layout names, and the window's outer frame as the
// system itself counts it.

#include "platform/windowFrame.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace leverlab::testing {

// The family the system gives for a font the layout names. Windows has Arial
// and Times New Roman themselves (under Wine the Liberation fonts stand in
// under their names); elsewhere fontconfig puts the metric-compatible
// Liberation fonts in their place.
inline QString installedFamily(const QString& named)
{
#ifdef Q_OS_WIN
    return named;
#else
    if (named == QLatin1String("Arial"))
        return QStringLiteral("Liberation Sans");
    if (named == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return named;
#endif
}

// The window's outer frame: on Windows the window rectangle, from which Qt's
// frame geometry leaves out the borders it takes for invisible; elsewhere
// Qt's frame geometry.
inline QRect outerFrameOf(const QWidget& widget)
{
    if (const QWindow* window = widget.windowHandle()) {
        if (const auto frame = systemFrameMargins(reinterpret_cast<void*>(window->winId()))) {
            const qreal ratio = window->devicePixelRatio();
            return widget.geometry().adjusted(
                -qRound(frame->left / ratio), -qRound(frame->top / ratio),
                qRound(frame->right / ratio), qRound(frame->bottom / ratio));
        }
    }
    return widget.frameGeometry();
}

} // namespace leverlab::testing
