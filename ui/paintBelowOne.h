#pragma once
// Painting at a device-pixel ratio below 1 (the window scaled down to fit a
// small screen). Qt 6.4's painter leaves such a ratio out of its transform,
// while the repaint clips every widget to its place in device pixels: each
// control would draw at full size and be cut to its shrunken place, and the
// background fills outside the paint events would land beside it. While one
// widget's paint event is delivered, a painter that carries the ratio is
// shared with the widget's own painter, the way Qt draws a widget into a
// transformed painter; backgrounds are filled in the paint event the same way.
// With a ratio of 1 or more, or a Qt whose painter carries every ratio,
// nothing here takes part.

#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <optional>

class QEvent;
class QObject;
class QPaintDevice;
class QWidget;

namespace leverlab {

// Whether this Qt's painter leaves a device-pixel ratio below 1 out (probed once).
bool painterDropsRatioBelowOne();

// Lives while the application delivers one event: for a paint event below
// ratio 1 it makes the shared painter (and fills the background Qt would have
// filled); for a widget's polish it takes over the background of the widgets
// whose background Qt fills outside their paint events.
class PaintBelowOne
{
public:
    PaintBelowOne(QObject* receiver, QEvent* event);
    ~PaintBelowOne();
    PaintBelowOne(const PaintBelowOne&) = delete;
    PaintBelowOne& operator=(const PaintBelowOne&) = delete;

private:
    void paint(QWidget* widget, const QRegion& region);
    void share(QWidget* widget, QPaintDevice* device, const QPoint& redirection);

    QWidget* m_window = nullptr;
    QWidget* m_widget = nullptr;
    QPaintDevice* m_redirectedTo = nullptr;
    QPoint m_redirection;
    std::optional<QPainter> m_painter;
    QRegion m_baseClip;
    QTransform m_systemTransform;
    QRegion m_systemViewport;
};

} // namespace leverlab
