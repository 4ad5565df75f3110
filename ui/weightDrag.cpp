#include "ui/weightDrag.h"

#include "ui/focusRing.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include <algorithm>

namespace leverlab {

WeightDrag::WeightDrag(std::vector<PictureBox*> stockWeights, std::vector<QWidget*> holeTargets,
                       std::vector<PictureBox*> hangingWeights, QWidget* scene)
    : QObject(scene), m_stockWeights(std::move(stockWeights)),
      m_holeTargets(std::move(holeTargets)), m_hangingWeights(std::move(hangingWeights)),
      m_scene(scene), m_picture(new PictureBox(scene->window())),
      m_ring(new FocusRing(scene->window()))
{
    // Over the whole window, so that the weight can be carried off the lever;
    // it takes no clicks, the gesture stays with the pressed weight. The ring
    // lies over the carried weight, which would hide it.
    m_picture->setObjectName(QStringLiteral("draggedWeight"));
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->hide();
    m_ring->setObjectName(QStringLiteral("dropRing"));
    for (PictureBox* w : m_stockWeights)
        w->setAttribute(Qt::WA_AcceptTouchEvents);
    for (PictureBox* w : m_hangingWeights)
        w->setAttribute(Qt::WA_AcceptTouchEvents);
    // The pressed weight gets the gesture's pointer events; keys and the
    // window's activation go elsewhere, so the application's events are
    // watched.
    qApp->installEventFilter(this);
}

PictureBox* WeightDrag::sourceOf(QObject* watched) const
{
    for (const auto* row : {&m_stockWeights, &m_hangingWeights}) {
        const auto it = std::find(row->begin(), row->end(), watched);
        if (it != row->end())
            return *it;
    }
    return nullptr;
}

bool WeightDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // a press too, as the image takes it
        if (PictureBox* source = sourceOf(watched))
            return mouseEvent(source, event);
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return m_source && watched == m_source && mouseEvent(m_source, event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (PictureBox* source = sourceOf(watched))
            return touchEvent(source, event);
        return false;
    case QEvent::Hide:
        // The page closed under the gesture.
        if (watched == m_source)
            cancel();
        return false;
    case QEvent::WindowDeactivate:
        if (watched == m_scene->window())
            cancel();
        return false;
    case QEvent::KeyPress:
        return m_phase == Phase::Dragging && keyDuringDrag(event);
    default:
        return false;
    }
}

bool WeightDrag::mouseEvent(PictureBox* source, QEvent* event)
{
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // The mouse during a finger's gesture is passed over.
        if (m_byTouch && m_phase != Phase::Idle)
            return m_phase != Phase::Pressed;
        if (mouse.button() == Qt::LeftButton)
            press(source, mouse.globalPosition(), false);
        return false;
    }
    if (m_byTouch || m_phase == Phase::Idle)
        return false;
    if (event->type() == QEvent::MouseMove) {
        if (m_phase != Phase::Cancelled)
            moveTo(mouse.globalPosition());
        return m_phase != Phase::Pressed;
    }
    if (mouse.button() != Qt::LeftButton)
        return false;
    // Less than the start-drag distance: the image takes it as a click.
    const bool click = m_phase == Phase::Pressed;
    if (m_phase == Phase::Dragging)
        release(mouse.globalPosition());
    m_phase = Phase::Idle;
    return !click;
}

bool WeightDrag::touchEvent(PictureBox* source, QEvent* event)
{
    auto& touch = static_cast<QTouchEvent&>(*event);
    touch.accept();
    if (event->type() == QEvent::TouchCancel) {
        if (m_byTouch && source == m_source) {
            cancel();
            m_phase = Phase::Idle;
        }
        return true;
    }
    if (event->type() == QEvent::TouchBegin) {
        // Only the first finger of a gesture is followed.
        const bool busy = m_phase == Phase::Dragging || (m_byTouch && m_phase == Phase::Pressed);
        if (!busy && !touch.points().isEmpty()) {
            m_touchPoint = touch.points().first().id();
            press(source, touch.points().first().globalPosition(), true);
        }
        return true;
    }
    if (!m_byTouch || source != m_source || m_phase == Phase::Idle)
        return true;
    for (const QEventPoint& point : touch.points()) {
        if (point.id() != m_touchPoint)
            continue;
        if (point.state() != QEventPoint::State::Released) {
            if (m_phase != Phase::Cancelled)
                moveTo(point.globalPosition());
            break;
        }
        const bool tap = m_phase == Phase::Pressed;
        if (m_phase == Phase::Dragging)
            release(point.globalPosition());
        m_phase = Phase::Idle;
        // A tap: a click where the finger is lifted over the weight.
        if (tap && source->rect().contains(point.position().toPoint()))
            Q_EMIT source->clicked();
        break;
    }
    return true;
}

bool WeightDrag::keyDuringDrag(QEvent* event)
{
    // Escape cancels the drag; any other key (but a modifier alone) ends it
    // as a cancel too before it does what it does, so that no key changes
    // the lever under a weight on its way.
    const int key = static_cast<const QKeyEvent&>(*event).key();
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        cancel();
        return key == Qt::Key_Escape;
    }
}

void WeightDrag::press(PictureBox* source, const QPointF& global, bool byTouch)
{
    m_phase = Phase::Pressed;
    m_source = source;
    m_byTouch = byTouch;
    m_pressedAt = m_scene->mapFromGlobal(global).toPoint();
    m_grip = source->mapFromGlobal(global).toPoint();
}

void WeightDrag::moveTo(const QPointF& global)
{
    const QPoint at = m_scene->mapFromGlobal(global).toPoint();
    if (m_phase == Phase::Pressed) {
        // The start-drag distance is in the window's own pixels, so it grows
        // and shrinks with the window's scale.
        if ((at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        startDrag();
    }
    // Only the picture moves: the window repaints its old and new place.
    m_picture->move(m_picture->parentWidget()->mapFromGlobal(global).toPoint() - m_grip);
    const int target = holeAt(at);
    if (target == m_target)
        return;
    m_target = target;
    // Around the hole and the place where the weight would hang.
    QRect area;
    if (target >= 0) {
        const auto i = static_cast<std::size_t>(target);
        area = m_holeTargets[i]->geometry() | m_hangingWeights[i]->geometry();
        area.moveTopLeft(m_scene->mapTo(m_ring->parentWidget(), area.topLeft()));
    }
    m_ring->surround(area);
}

void WeightDrag::startDrag()
{
    m_phase = Phase::Dragging;
    m_picture->setPicture(m_source->shownPicture());
    m_picture->resize(m_source->size());
    m_picture->raise();
    m_picture->show();
    // A hanging weight leaves its hole empty while it is carried; a stock
    // weight gives a copy and stays.
    if (std::find(m_hangingWeights.begin(), m_hangingWeights.end(), m_source) !=
        m_hangingWeights.end())
        m_source->setLifted(true);
}

void WeightDrag::release(const QPointF& global)
{
    finish(holeAt(m_scene->mapFromGlobal(global).toPoint()), false);
}

void WeightDrag::cancel()
{
    if (m_phase == Phase::Dragging)
        finish(-1, true);
    else if (m_phase == Phase::Pressed)
        m_phase = Phase::Cancelled;
}

void WeightDrag::finish(int toHole, bool cancelled)
{
    WeightDrop drop{.toHole = toHole, .cancelled = cancelled};
    const auto stock = std::find(m_stockWeights.begin(), m_stockWeights.end(), m_source);
    if (stock != m_stockWeights.end())
        drop.stock = static_cast<int>(stock - m_stockWeights.begin());
    const auto hanging = std::find(m_hangingWeights.begin(), m_hangingWeights.end(), m_source);
    if (hanging != m_hangingWeights.end())
        drop.fromHole = static_cast<int>(hanging - m_hangingWeights.begin());

    // What is left of the gesture up to its release does nothing.
    m_phase = Phase::Cancelled;
    m_source->setLifted(false);
    m_picture->hide();
    m_ring->surround({});
    m_target = -1;
    if (onDrop)
        onDrop(drop);
}

int WeightDrag::holeAt(const QPoint& inScene) const
{
    // A hole takes a weight let go over its target or over the place where
    // its weight hangs.
    for (std::size_t i = 0; i < m_holeTargets.size(); ++i) {
        if ((m_holeTargets[i]->geometry() | m_hangingWeights[i]->geometry()).contains(inScene))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace leverlab
