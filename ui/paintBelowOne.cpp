#include "ui/paintBelowOne.h"

#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QWidget>

#include <private/qpaintengine_p.h>
#include <private/qwidget_p.h>

namespace leverlab {

namespace {

constexpr char kFillsBackground[] = "leverlabFillsBackground";
constexpr int kFar = 1 << 20; // [px], beyond any device

// The brush Qt fills a widget's background with before its paint event: the
// window colour under a window, the background role's brush of a widget that
// fills its background itself.
QBrush backgroundBrush(const QWidget* w)
{
    return w->autoFillBackground() ? w->palette().brush(w->backgroundRole())
                                   : w->palette().brush(QPalette::Window);
}

// A window, or a widget that fills its background, has that background drawn
// by Qt outside its paint event with a painter that knows no ratio below 1.
// Such a widget is marked opaque instead, so that Qt leaves its background
// alone, and its paint event fills it (an opaque brush covers what Qt would).
void takeOverBackground(QWidget* w)
{
    if (w->testAttribute(Qt::WA_NoSystemBackground) || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
        !(w->isWindow() || w->autoFillBackground()) || !backgroundBrush(w).isOpaque())
        return;
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->setProperty(kFillsBackground, true);
}

} // namespace

bool painterDropsRatioBelowOne()
{
    static const bool drops = [] {
        QImage probe(2, 2, QImage::Format_ARGB32_Premultiplied);
        probe.setDevicePixelRatio(0.5);
        QPainter p(&probe);
        return p.deviceTransform().m11() == 1.0;
    }();
    return drops;
}

PaintBelowOne::PaintBelowOne(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Paint && type != QEvent::Polish) || !receiver->isWidgetType())
        return;
    auto* w = static_cast<QWidget*>(receiver);
    if (w->devicePixelRatioF() < 1 && painterDropsRatioBelowOne())
        takeOverBackground(w);
    if (type == QEvent::Paint)
        paint(w, static_cast<QPaintEvent*>(event)->region());
}

void PaintBelowOne::paint(QWidget* w, const QRegion& region)
{
    QPoint redirection;
    QPaintDevice* device = QWidgetPrivate::get(w)->redirected(&redirection);
    if (!device)
        return;
    // The device decides: a widget on a scaled screen may be drawn into an
    // image of ratio 1. Inside a painter Qt shares already (a widget rendered
    // into a painter) that painter's transform stands.
    QWidget* window = w->window();
    QWidgetPrivate* windowPrivate = QWidgetPrivate::get(window);
    if (!windowPrivate->sharedPainter() && device->devicePixelRatioF() < 1 &&
        painterDropsRatioBelowOne())
        share(w, device, redirection);
    if (w->property(kFillsBackground).toBool()) {
        QPainter p(w);
        const QBrush brush = backgroundBrush(w);
        for (const QRect& r : region)
            p.fillRect(r, brush);
    }
}

void PaintBelowOne::share(QWidget* w, QPaintDevice* device, const QPoint& redirection)
{
    const qreal ratio = device->devicePixelRatioF();
    m_painter.emplace(device);
    m_painter->setTransform(QTransform::fromScale(ratio, ratio));
    QPaintEngine* engine = m_painter->paintEngine();
    QPaintEnginePrivate* e = QPaintEnginePrivate::get(engine);
    // The repaint's clip of this widget in device pixels.
    const QRegion deviceClip = e->systemClip;

    // The widget's painter maps the clip through its transform and keeps it
    // within the viewport: the clip is the repaint's own (mapping a region
    // through a fractional scale would lose its one-pixel strips).
    m_baseClip = e->baseSystemClip;
    m_systemTransform = e->systemTransform;
    m_systemViewport = e->systemViewport;
    e->baseSystemClip = QRect(-kFar, -kFar, 2 * kFar, 2 * kFar);
    e->currentClipDevice = nullptr;
    e->setSystemTransformAndViewport(QTransform(), deviceClip);

    // The widget's painter joins a shared one only on the very device that
    // painter paints (a pixmap's painter paints the image behind it).
    m_widget = w;
    m_redirectedTo = device;
    m_redirection = redirection;
    QWidgetPrivate::get(w)->setRedirected(engine->paintDevice(), redirection);
    m_window = w->window();
    QWidgetPrivate::get(m_window)->setSharedPainter(&*m_painter);
}

PaintBelowOne::~PaintBelowOne()
{
    if (!m_painter)
        return;
    if (m_window) {
        QWidgetPrivate::get(m_window)->setSharedPainter(nullptr);
        QWidgetPrivate::get(m_widget)->setRedirected(m_redirectedTo, m_redirection);
        QPaintEnginePrivate* e = QPaintEnginePrivate::get(m_painter->paintEngine());
        e->baseSystemClip = m_baseClip;
        e->currentClipDevice = nullptr;
        e->setSystemTransformAndViewport(m_systemTransform, m_systemViewport);
    }
    m_painter->end();
}

} // namespace leverlab
