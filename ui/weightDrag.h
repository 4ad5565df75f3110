#pragma once
// Dragging a weight with the mouse, a finger or a pen: a press on a stock
// weight or a hanging weight and a move of at least the start-drag distance
// lift the weight's picture, which follows the pointer with the press point
// kept under it, while a ring of the focus ring's colours marks the hole that
// would take it and the place where it would hang; the release over a hole,
// elsewhere, or a cancel ends it. The lever is not touched until then: what
// the drop does is the window's, told through onDrop. A press and release
// that move less is a click, as before. A touch is followed by its first
// finger alone; a tap is a click. A drag ends as a cancel on Escape (on any
// other key but a modifier too, which then does what it does), a touch
// cancel, the window losing the activation, and its weight being hidden with
// its page.

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace leverlab {

class FocusRing;
class PictureBox;

// How a drag ended: what was dragged, and the hole it was let go over.
struct WeightDrop
{
    int stock = -1;    // the stock weight dragged, by its place in the row; -1 for none
    int fromHole = -1; // the hole whose hanging weight was dragged; -1 for none
    int toHole = -1;   // the hole under the pointer at the release; -1 for none
    bool cancelled = false;
};

class WeightDrag : public QObject
{
    Q_OBJECT
public:
    // The stock weights, the hole targets and the hanging weights, the last two
    // in the same order of the holes; all children of `scene`.
    WeightDrag(std::vector<PictureBox*> stockWeights, std::vector<QWidget*> holeTargets,
               std::vector<PictureBox*> hangingWeights, QWidget* scene);

    bool isDragging() const { return m_phase == Phase::Dragging; }
    // The picture that follows the pointer and the ring at the hole that would
    // take it; hidden but while a drag is under way.
    PictureBox* draggedPicture() const { return m_picture; }
    FocusRing* dropRing() const { return m_ring; }

    std::function<void(const WeightDrop&)> onDrop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox* sourceOf(QObject* watched) const;
    bool mouseEvent(PictureBox* source, QEvent* event);
    bool touchEvent(PictureBox* source, QEvent* event);
    bool keyDuringDrag(QEvent* event);
    void press(PictureBox* source, const QPointF& global, bool byTouch);
    void moveTo(const QPointF& global);
    void release(const QPointF& global);
    void cancel();
    void startDrag();
    void finish(int toHole, bool cancelled);
    int holeAt(const QPoint& inScene) const;

    std::vector<PictureBox*> m_stockWeights;
    std::vector<QWidget*> m_holeTargets;
    std::vector<PictureBox*> m_hangingWeights;
    QWidget* m_scene;
    PictureBox* m_picture;
    FocusRing* m_ring;

    enum class Phase
    {
        Idle,
        Pressed, // not yet moved the start-drag distance: a click so far
        Dragging,
        Cancelled, // the rest of the gesture, up to its release, does nothing
    };
    Phase m_phase = Phase::Idle;
    QPointer<PictureBox> m_source; // the weight pressed
    QPoint m_pressedAt;            // in the scene
    QPoint m_grip;                 // the press point in the source
    bool m_byTouch = false;
    int m_touchPoint = -1; // the id of the finger followed
    int m_target = -1;
};

} // namespace leverlab
