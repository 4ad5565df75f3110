// Weights dragged through the real window offscreen, with the mouse and with a
// finger on a touchscreen, under the program's application object at the
// scale Qt is given (QT_SCALE_FACTOR of the test's environment, one CTest
// entry per scale): the carried weight is drawn under the pointer, the drop
// does what the clicks would, a short move stays a click, and whatever ends a
// drag leaves no weight half-carried.
#include "tests/experiment/experimentWindow.h"
#include "tests/support/windowControls.h"
#include "ui/announcer.h"
#include "ui/focusRing.h"
#include "ui/weightDrag.h"

#include <QBackingStore>
#include <QPointer>
#include <QPointingDevice>
#include <QStyleHints>

#include <qpa/qplatformbackingstore.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <memory>

using namespace leverlab;
using namespace leverlab::test;

namespace {

enum class Input
{
    Mouse,
    Touch
};

// What ends the gesture after its moves.
enum class Ending
{
    Release,
    Escape,
    TouchCancel,
    WindowDeactivated,
    PageSwitch,
    SecondFinger, // a second finger taps a hole and a stock weight, then the first lets go
};

// One finger or the mouse through the window, at logical points of the window.
class Gesture
{
public:
    // Building a Gesture already sends the press, so the window must be shown and `at` worked out
    // beforehand. A temporary touch sequence is committed when it is destroyed, at the end of its
    // statement.
    Gesture(QWindow* window, QPointingDevice* touchscreen, Input input, QPoint at)
        : m_window(window), m_touchscreen(touchscreen), m_input(input), m_at(at)
    {
        if (input == Input::Mouse)
            QTest::mousePress(window, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(window, touchscreen).press(0, at, window);
    }
    // In steps of a few pixels, as a hand moves.
    void moveTo(QPoint to)
    {
        // Each point is worked out from the fixed start, so rounding never adds up and the last
        // step lands exactly on `to`. A move of 20 px to the right gives 20 / 6 = 3 steps, at 7,
        // 13 and 20 px. The minimum of one step sends an event even for a move shorter than 6 px.
        const QPoint from = m_at;
        const int steps = std::max(1, (to - from).manhattanLength() / 6);
        for (int i = 1; i <= steps; ++i) {
            m_at = from + (to - from) * i / steps;
            if (m_input == Input::Mouse)
                QTest::mouseMove(m_window, m_at);
            else
                QTest::touchEvent(m_window, m_touchscreen).move(0, m_at, m_window);
        }
    }
    // Lets go at the last point a move was sent to, whatever happened to the window since then. A
    // second finger's taps leave m_at alone, so they don't shift it.
    void release()
    {
        if (m_input == Input::Mouse)
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, m_at);
        else
            QTest::touchEvent(m_window, m_touchscreen).release(0, m_at, m_window);
    }
    void secondFingerTap(QPoint at)
    {
        // A touch event describes all the points on the screen, so the first finger is listed as
        // stationary to keep it down while the second one, with id 1, presses and lifts. Nothing
        // here looks at m_input: this is for touch gestures only.
        QTest::touchEvent(m_window, m_touchscreen).stationary(0).press(1, at, m_window);
        QTest::touchEvent(m_window, m_touchscreen).stationary(0).release(1, at, m_window);
    }
    QPoint at() const { return m_at; }

private:
    // Neither pointer is owned; the window and the touchscreen must outlive the gesture.
    QWindow* m_window;
    QPointingDevice* m_touchscreen;
    Input m_input;
    QPoint m_at;
};

QPoint centreIn(const QWidget* window, const QWidget* control)
{
    // For an even size QRect::center() lies half a pixel towards the top left: a control 46 px
    // wide gives x = 22. The carried picture is therefore compared by the same kind of centre.
    return control->mapTo(window, control->rect().center());
}

// What the screen shows, in device pixels: the window's backing store.
QImage shownWindow(QWidget* window)
{
    // Paints still waiting in the event queue have to reach the backing store before it is copied,
    // or the picture would be compared at an earlier place.
    QCoreApplication::processEvents();
    QPaintDevice* store = window->backingStore()->handle()->paintDevice();
    // The cast holds only where the platform's backing store paints into a QImage, as the raster
    // one used offscreen does. The copy is detached, so later painting can't change it.
    QImage shown = static_cast<QImage*>(store)->copy();
    shown.setDevicePixelRatio(1);
    return shown.convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels of the control `like` on the screen that are not
// white and that the control `control` shows alike (each channel within a
// tolerance, for the smoothing at a fractional scale), at the best offset of a
// device pixel: the same picture drawn in both places. A margin of 6 px is
// left out, where a ring may lie over the picture; what lies under the
// picture shows through its smoothed edges.
double drawnAlike(const QImage& shown, QWidget* window, const QWidget* control, const QWidget* like)
{
    // Positions on the window are logical and the screenshot is in device pixels. At a scale of
    // 1.5 a control at x = 35 belongs at 52.5 and is rounded to 53, so two controls can be rounded
    // differently; the search over -1 to 1 in both directions makes up for that.
    const double scale = window->devicePixelRatio();
    const auto onScreen = [&](const QWidget* w) {
        const QPoint at = w->mapTo(window, QPoint());
        return QPoint(qRound(at.x() * scale), qRound(at.y() * scale));
    };
    const QPoint a = onScreen(control);
    const QPoint b = onScreen(like);
    const QSize size = like->size() * scale;
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int drawn = 0, alike = 0;
            // The margin scales with the picture: 6 pixels at scale 1, 9 at 1.5. At scale 1 a
            // control of 46 by 72 px is compared over its inner 34 by 60.
            const int margin = qRound(6 * scale);
            for (int y = margin; y < size.height() - margin; ++y) {
                for (int x = margin; x < size.width() - margin; ++x) {
                    const QRgb c = shown.pixel(b.x() + x, b.y() + y);
                    if (c == qRgb(255, 255, 255))
                        continue;
                    // The trial offset is applied to `control` alone, so the same pixels of `like`
                    // are counted at each of the nine offsets and the shares can be compared.
                    const QRgb d = shown.pixel(a.x() + x + dx, a.y() + y + dy);
                    ++drawn;
                    alike += qAbs(qRed(c) - qRed(d)) <= 48 && qAbs(qGreen(c) - qGreen(d)) <= 48 &&
                             qAbs(qBlue(c) - qBlue(d)) <= 48;
                }
            }
            // If `like` shows nothing but white, the share is 0 and not a division by zero, so an
            // unpainted weight fails the caller's threshold instead of passing it.
            best = std::max(best, drawn ? double(alike) / drawn : 0.0);
        }
    }
    return best;
}

} // namespace

class tst_drag : public QObject
{
    Q_OBJECT
public:
    explicit tst_drag(testing::RecordingMessageBoxes&) {}

private Q_SLOTS:
    void initTestCase();
    void drag_data();
    void drag();

private:
    // One touchscreen serves all the rows. Mouse rows hand it to their Gesture as well, which then
    // makes no use of it.
    std::unique_ptr<QPointingDevice> m_touchscreen;
};

void tst_drag::initTestCase()
{
    m_touchscreen.reset(QTest::createTouchDevice());
}

void tst_drag::drag_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<Weights>("before");
    // The pressed weight and where the pointer is let go, as objectNames; an
    // "offset" moves the pointer that far from the pressed weight's centre
    // instead, in start-drag distances (a fraction stays below it).
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("releasedOver");
    // Rows that name a place to let go give exactly 0.0 here, and drag() takes that as the sign to
    // check the carried weight before the gesture ends. Rows with a distance skip those checks,
    // since some of them never become a drag.
    QTest::addColumn<double>("offset");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Weights>("after");
    QTest::addColumn<int>("pickedUp"); // the weight picked up afterwards [N]
    QTest::addColumn<QString>("told"); // what a screen reader hears; empty for nothing

    const Weights empty{};
    const Weights l2 = only({{Hole::L2, 3}});
    const Weights l2p1 = only({{Hole::L2, 3}, {Hole::P1, 2}});
    // Both inputs get the same rows with the same expectations, so a finger and the mouse can't
    // drift apart. Endings that only a touchscreen can produce are added after the loop.
    for (const Input input : {Input::Mouse, Input::Touch}) {
        const char* by = input == Input::Mouse ? "mouse" : "touch";
        const auto row = [by](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", by, name);
        };
        row("stock to a hole") << input << empty << "stockWeight3"
                               << "holeTargetP2" << 0.0 << Ending::Release << only({{Hole::P2, 3}})
                               << 0
                               << QStringLiteral(
                                      "Отверстие P2, висит гиря 3 Н. Рычаг не уравновешен");
        row("stock to where a weight hangs, which it replaces")
            << input << l2 << "stockWeight1"
            << "hangingWeightL2" << 0.0 << Ending::Release << only({{Hole::L2, 1}}) << 0
            << QStringLiteral("Отверстие L2, висит гиря 1 Н. Рычаг не уравновешен");
        row("hole to an empty hole")
            << input << l2 << "hangingWeightL2"
            << "holeTargetP3" << 0.0 << Ending::Release << only({{Hole::P3, 3}}) << 0
            << QStringLiteral("Отверстие P3, висит гиря 3 Н. Рычаг не уравновешен");
        row("hole to a hole with a weight, which it replaces")
            << input << l2p1 << "hangingWeightP1"
            << "holeTargetL2" << 0.0 << Ending::Release << only({{Hole::L2, 2}}) << 0
            << QStringLiteral("Отверстие L2, висит гиря 2 Н. Рычаг не уравновешен");
        // With L2 emptied only the 2 N at P1 is left, so the announcement names the hole the
        // weight came from, now empty, and the lever is still out of balance.
        row("hole off the lever") << input << l2p1 << "hangingWeightL2"
                                  << "hangHint" << 0.0 << Ending::Release << only({{Hole::P1, 2}})
                                  << 0
                                  << QStringLiteral("Отверстие L2, пусто. Рычаг не уравновешен");
        // A drop on the weight's own hole changes nothing, so nothing may be announced either,
        // although the hole is ringed during the drag like any other.
        row("hole to itself") << input << l2 << "hangingWeightL2"
                              << "holeTargetL2" << 0.0 << Ending::Release << l2 << 0 << QString();
        row("stock to nowhere") << input << l2 << "stockWeight2"
                                << "statusLabel" << 0.0 << Ending::Release << l2 << 0 << QString();
        // With a start-drag distance of 10 px the pointer moves 8 px, and the release still counts
        // as a click that picks up the 4 N. One full distance, in the next row, makes it a drag,
        // which must leave nothing picked up.
        row("stock moved just below the drag distance: a click")
            << input << l2 << "stockWeight4" << QString() << 0.8 << Ending::Release << l2 << 4
            << QString();
        row("stock moved the drag distance: a drag to nowhere")
            << input << l2 << "stockWeight4" << QString() << 1.0 << Ending::Release << l2 << 0
            << QString();
        // A click on a hanging weight takes it off, so the lever ends up empty here, while the
        // next row's slightly longer move has to leave the weight where it was.
        row("hanging weight moved just below the drag distance: a click")
            << input << l2 << "hangingWeightL2" << QString() << 0.8 << Ending::Release << empty << 0
            << QString();
        row("hanging weight moved the drag distance: back to its own hole")
            << input << l2 << "hangingWeightL2" << QString() << 1.0 << Ending::Release << l2 << 0
            << QString();
        row("Escape over a hole") << input << empty << "stockWeight2"
                                  << "holeTargetL1" << 0.0 << Ending::Escape << empty << 0
                                  << QString();
        row("Escape with a hanging weight off the lever")
            << input << l2 << "hangingWeightL2"
            << "hangHint" << 0.0 << Ending::Escape << l2 << 0 << QString();
        row("the window deactivated over a hole")
            << input << l2 << "hangingWeightL2"
            << "holeTargetP4" << 0.0 << Ending::WindowDeactivated << l2 << 0 << QString();
        row("a page switch over a hole")
            << input << empty << "stockWeight3"
            << "holeTargetP1" << 0.0 << Ending::PageSwitch << empty << 0 << QString();
    }
    QTest::addRow("touch: a touch cancel over a hole")
        << Input::Touch << l2 << "hangingWeightL2"
        << "holeTargetP1" << 0.0 << Ending::TouchCancel << l2 << 0 << QString();
    // The taps aim at L1 and at the 4 N stock weight. Had they been taken as clicks, 4 N would be
    // left picked up or hung; only the first finger's 2 N may end up on the lever.
    QTest::addRow("touch: a second finger on a hole and a stock weight")
        << Input::Touch << empty << "stockWeight2"
        << "holeTargetP1" << 0.0 << Ending::SecondFinger << only({{Hole::P1, 2}}) << 0
        << QStringLiteral("Отверстие P1, висит гиря 2 Н. Рычаг не уравновешен");
}

void tst_drag::drag()
{
    QFETCH(Input, input);
    QFETCH(Weights, before);
    QFETCH(QString, pressed);
    QFETCH(QString, releasedOver);
    QFETCH(double, offset);
    QFETCH(Ending, ending);
    QFETCH(Weights, after);
    QFETCH(int, pickedUp);
    QFETCH(QString, told);

    ExperimentWindow w;
    w->activateWindow();
    // The Escape and deactivation rows mean something only if the window is active to begin with.
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    w.hangAll(before);
    QCoreApplication::processEvents();
    LabWindow& form = w.form();
    const WeightDrag* const drag = named::weightDrag(form);
    const auto* const source = form.findChild<PictureBox*>(pressed);
    QVERIFY(source && source->isVisible());
    // Measured after the weights are hung, because the lever tilts and takes its holes and weights
    // with it; points taken on the level lever would miss.
    const QPoint start = centreIn(&form, source);
    QPoint end = start;
    if (releasedOver.isEmpty()) {
        end.rx() += qRound(offset * QGuiApplication::styleHints()->startDragDistance());
    } else {
        const auto* over = form.findChild<QWidget*>(releasedOver);
        QVERIFY(over);
        end = centreIn(&form, over);
    }
    const QString status = named::statusLabel(form)->text();
    // The baseline for the announcement. A QPointer turns null if the old notice is deleted, so a
    // new one that happens to get the same address can't be mistaken for it.
    const QPointer<QObject> lastNotice = form.findChild<Notice*>();

    Gesture gesture(form.windowHandle(), m_touchscreen.get(), input, start);
    gesture.moveTo(end);
    if (offset == 0) {
        // Carried: the picture under the pointer, held where it was pressed;
        // the hole that would take it ringed; the lever as it was.
        QVERIFY(drag->isDragging());
        const QRect carried = drag->draggedPicture()->geometry();
        // The picture's geometry is in its parent's coordinates, so the pointer is mapped there
        // first. The press was at the source's centre, so the picture's centre should lie under
        // the pointer, give or take a pixel of rounding.
        const QPoint held = drag->draggedPicture()->parentWidget()->mapFrom(&form, end);
        QVERIFY2(qAbs(carried.center().x() - held.x()) <= 1 &&
                     qAbs(carried.center().y() - held.y()) <= 1,
                 qPrintable(QStringLiteral("picture at %1,%2, pointer at %3,%4")
                                .arg(carried.center().x())
                                .arg(carried.center().y())
                                .arg(held.x())
                                .arg(held.y())));
        const auto hanging = named::hangingWeights(form);
        // A stock weight carries its newtons as its tag. For a hanging weight they are looked up
        // in `before` by its position in the list, which relies on the list being in the order of
        // the Hole values.
        const int newtons =
            source->objectName().startsWith(QLatin1String("stock"))
                ? source->tag()
                : before[index(static_cast<Hole>(
                      int(std::find(hanging.begin(), hanging.end(), source) - hanging.begin())))];
        // The stock weight of the same newtons, lying on the page in the same screenshot, serves
        // as the reference, so no image file is needed and the scale is the same for both.
        const double alike =
            drawnAlike(shownWindow(&form), &form, drag->draggedPicture(), w.stockWeight(newtons));
        QVERIFY2(alike >= 0.8, qPrintable(QStringLiteral("%1 alike").arg(alike)));
        if (releasedOver.startsWith(QLatin1String("holeTarget")) ||
            releasedOver.startsWith(QLatin1String("hangingWeight"))) {
            // The last two characters name the hole: "hangingWeightL2" leads to "holeTargetL2".
            // The ring has to surround the hole target even when the pointer is over the weight
            // hanging from it.
            const auto* hole =
                form.findChild<QWidget*>(QStringLiteral("holeTarget") + releasedOver.right(2));
            QVERIFY(drag->dropRing()->isVisible());
            const QRect place = QRect(hole->mapTo(&form, QPoint()), hole->size());
            QVERIFY(drag->dropRing()->geometry().contains(place));
        } else {
            QVERIFY(!drag->dropRing()->isVisible());
        }
        // Until the drop, carrying is only a picture: neither the weights, nor the status text,
        // nor the pick-up may change. Otherwise a cancelled drag would have something to undo.
        QCOMPARE(w.weights(), before);
        QCOMPARE(named::statusLabel(form)->text(), status);
        QCOMPARE(form.experiment().lever().selectedWeight(), 0);
    }

    switch (ending) {
    case Ending::Release:
        gesture.release();
        break;
    case Ending::Escape:
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        // The button or finger is still down after Escape. Its release must not be taken for a
        // click or a drop at the place where the drag was given up.
        gesture.release();
        break;
    case Ending::TouchCancel:
        // The cancel takes the place of a release, so none is sent. The event may wait in the
        // window system queue, hence the processEvents() right after it.
        QWindowSystemInterface::handleTouchCancelEvent(form.windowHandle(), m_touchscreen.get());
        QCoreApplication::processEvents();
        break;
    case Ending::WindowDeactivated: {
        QWidget other;
        other.setGeometry(0, 0, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The release reaches the form while the other window is active. The form is made active
        // again before `other` goes out of scope, so the checks below run on an active window.
        gesture.release();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        break;
    }
    case Ending::PageSwitch:
        form.showPage(LabWindow::Page::Title);
        // The finger or button is let go on the title page, away from the holes, and the
        // experiment page is then shown again so that the visibility checks below apply.
        gesture.release();
        form.showPage(LabWindow::Page::Experiment);
        break;
    case Ending::SecondFinger:
        gesture.secondFingerTap(centreIn(&form, named::holeTarget(form, Hole::L1)));
        gesture.secondFingerTap(centreIn(&form, named::stockWeight(form, 4)));
        gesture.release();
        break;
    }
    QCoreApplication::processEvents();

    // From here on the checks are the same for all endings: whether the drag was dropped,
    // cancelled or was only a click, no picture, ring or lifted weight may be left over.
    QVERIFY(!drag->isDragging());
    QVERIFY(!drag->draggedPicture()->isVisible());
    QVERIFY(!drag->dropRing()->isVisible());
    QCOMPARE(w.weights(), after);
    QCOMPARE(form.experiment().lever().selectedWeight(), pickedUp);
    for (int i = 0; i < 8; ++i) {
        const PictureBox* hanging = named::hangingWeight(form, kHoles[i]);
        QCOMPARE(hanging->isVisible(), after[i] != 0);
        QVERIFY(!hanging->isLifted());
        if (after[i] != 0)
            QCOMPARE(hanging->picture(), named::stockWeight(form, after[i])->picture());
    }
    const Notice* notice = form.findChild<Notice*>();
    if (told.isEmpty()) {
        QCOMPARE(notice, lastNotice.data());
    } else {
        // The notice must be a new object and not merely have the right text, or an announcement
        // left from hanging the first weights could pass for this one.
        QVERIFY(notice && notice != lastNotice.data());
        QCOMPARE(notice->accessibleName(), told);
    }

    // The weights take clicks as before.
    w.pickUp(1);
    // L4 is empty at the end of each row, so 1 N there can come only from this click. In the row
    // that leaves 4 N picked up, the new pick-up has to replace it first.
    w.clickHole(Hole::L4);
    QCOMPARE(form.experiment().lever().weightAt(Hole::L4), 1);
}

int main(int argc, char** argv)
{
    return testing::runUnderProgramApplication<tst_drag>(argc, argv);
}

#include "tst_drag.moc"
