// The lever on the experiment page: picking weights up, hanging them and taking
// them off, the equilibrium evaluation and the scene.
#include "window/labWindow.h"

#include "core/lever/evaluation.h"
#include "pages/scene.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/focusRing.h"
#include "ui/keyboardRow.h"
#include "ui/weightDrag.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopeGuard>

#include <optional>

namespace leverlab {

namespace {

constexpr int kLevelTargetTop = 130; // [px] in sceneGroup
constexpr int kHangingBelowTarget = 22;

// Top of the hole target of hole h for the lever state: hole k of the side that
// is down lies 10 k px lower than on the level lever, of the other side higher.
int targetTop(Hole h, Balance balance)
{
    if (balance == Balance::Level)
        return kLevelTargetTop;
    const bool down = isLeft(h) == (balance == Balance::LeftDown);
    const int shift = 10 * holeNumber(h);
    return kLevelTargetTop + (down ? shift : -shift);
}

// The holes in their order on the screen, left to right: the keyboard's order.
constexpr std::array<Hole, 8> kHolesOnScreen = {Hole::L4, Hole::L3, Hole::L2, Hole::L1,
                                                Hole::P1, Hole::P2, Hole::P3, Hole::P4};

// Screen readers name a hole's target and its hanging weight after what hangs
// there. The hole that has the focus also says the lever's status, so that
// a change made there is heard without the focus moving.
void describeHole(PictureBox* target, PictureBox* hanging, Hole h, int weight,
                  const QString& status)
{
    const QString hole = spokenHoleName(h);
    const QString told = status.isEmpty() ? QString() : QStringLiteral(". ") + status;
    if (weight == 0) {
        updateAccessibleName(
            target,
            QCoreApplication::translate("Experiment", "Отверстие %1, пусто").arg(hole) + told);
        updateAccessibleName(
            hanging,
            QCoreApplication::translate("Experiment", "Нет гири в отверстии %1").arg(hole));
        return;
    }
    updateAccessibleName(target,
                         QCoreApplication::translate("Experiment", "Отверстие %1, висит гиря %2 Н")
                                 .arg(hole)
                                 .arg(weight) +
                             told);
    updateAccessibleName(hanging,
                         QCoreApplication::translate("Experiment", "Гиря %1 Н в отверстии %2")
                             .arg(weight)
                             .arg(hole));
}

} // namespace

void LabWindow::connectExperimentHandlers()
{
    for (int newtons = 1; newtons <= 4; ++newtons)
        connect(stockWeight(newtons), &PictureBox::clicked, this,
                [this, newtons] { pickUp(newtons); });
    for (Hole h : kAllHoles)
        connect(holeTarget(h), &PictureBox::clicked, this, [this, h] { hang(h); });
    for (Hole h : kAllHoles)
        connect(hangingWeight(h), &PictureBox::clicked, this, [this, h] { takeOff(h); });

    // Raised whenever the box is ticked or cleared, by mouse or keyboard.
    connect(armsCheckBox, &QCheckBox::toggled, this, &LabWindow::drawScene);
    connectKeyboardRows();
    connectWeightDrag();
}

void LabWindow::connectWeightDrag()
{
    weightDrag = new WeightDrag({stockWeights.begin(), stockWeights.end()},
                                {holeTargets.begin(), holeTargets.end()},
                                {hangingWeights.begin(), hangingWeights.end()}, sceneGroup);
    weightDrag->onDrop = [this](const WeightDrop& drop) { dropWeight(drop); };
}

void LabWindow::dropWeight(const WeightDrop& drop)
{
    // A drop does what the clicks would: a weight let go over a hole is picked
    // up and hung there (off its own hole first), one let go off the lever is
    // taken off; whatever else, nothing stays picked up. The change is said
    // at once, as a key's at a hole.
    const std::optional<Hole> from =
        drop.fromHole >= 0 ? std::optional(static_cast<Hole>(drop.fromHole)) : std::nullopt;
    const std::optional<Hole> to =
        drop.toHole >= 0 ? std::optional(static_cast<Hole>(drop.toHole)) : std::nullopt;
    const int newtons = from ? weightAt(m_lever, *from) : drop.stock + 1;
    putBack();
    if (drop.cancelled || from == to)
        return;
    if (!to) {
        takeOff(*from);
    } else {
        // Moved from hole to hole, the lever is evaluated and drawn once.
        if (from)
            emptyHole(*from);
        pickUp(newtons);
        hang(*to);
    }
    const PictureBox* changed = holeTarget(to ? *to : *from);
    announcer->announce(changed->hasFocus() ? changed->accessibleName()
                                            : changed->accessibleName() + QStringLiteral(". ") +
                                                  statusLabel->text());
}

void LabWindow::connectKeyboardRows()
{
    for (PictureBox* w : stockWeights)
        w->setCheckable(true);
    stockWeightRow = new KeyboardRow({stockWeights.begin(), stockWeights.end()}, this);
    stockWeightRow->onKey = [this](int i, const QKeyEvent& key) {
        return stockWeightKey(i + 1, key);
    };
    std::vector<QWidget*> holes;
    for (Hole h : kHolesOnScreen)
        holes.push_back(holeTarget(h));
    holeRow = new KeyboardRow(std::move(holes), this);
    holeRow->onKey = [this](int i, const QKeyEvent& key) {
        return holeKey(kHolesOnScreen[static_cast<std::size_t>(i)], key);
    };

    focusRing = new FocusRing(sceneGroup);
    focusRing->setObjectName(QStringLiteral("focusRing"));
    announcer = new Announcer(this);
    qApp->installEventFilter(this);
    // Assistive technology that gives a member the focus stands in for the
    // keyboard: the ring shows where it put the focus, as after a key.
    for (KeyboardRow* row : {stockWeightRow, holeRow})
        connect(row, &KeyboardRow::grabbed, this, [this] {
            m_keyboardInUse = true;
            updateFocusRing();
        });
    connect(qApp, &QApplication::focusChanged, this, &LabWindow::updateFocusRing);
}

bool LabWindow::stockWeightKey(int newtons, const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Picked up as by a click, and on to the holes, where it is hung.
        pickUp(newtons);
        holeRow->focusMember(holeRow->current());
        return true;
    case Qt::Key_Escape:
        putBack();
        return true;
    default:
        return false;
    }
}

bool LabWindow::holeKey(Hole hole, const QKeyEvent& key)
{
    // A change of the lever at the hole is said at once: what hangs there now
    // and the lever's status, as the hole's name tells it.
    const std::int32_t before = weightAt(m_lever, hole);
    const auto told = qScopeGuard([this, hole, before] {
        if (weightAt(m_lever, hole) != before)
            announcer->announce(holeTarget(hole)->accessibleName());
    });
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        hang(hole);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // As a click on the weight hanging there; an empty hole has none.
        if (weightAt(m_lever, hole) != 0)
            takeOff(hole);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        // A copy of that stock weight at once, in place of any weight there.
        pickUp(key.key() - Qt::Key_0);
        hang(hole);
        return true;
    case Qt::Key_Escape:
        putBack();
        return true;
    default:
        return false;
    }
}

bool LabWindow::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        m_keyboardInUse = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (m_keyboardInUse) {
            m_keyboardInUse = false;
            updateFocusRing();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

void LabWindow::updateFocusRing()
{
    // Around the stock weight or the hole (with the weight hanging there) that
    // the keyboard has given the focus; nowhere after a click.
    QWidget* const focused = QApplication::focusWidget();
    QRect area;
    if (m_keyboardInUse && focused && focused->isVisible()) {
        const int hole = holeRow->indexOf(focused);
        if (stockWeightRow->indexOf(focused) >= 0) {
            area = focused->geometry();
        } else if (hole >= 0) {
            const Hole h = kHolesOnScreen[static_cast<std::size_t>(hole)];
            area = focused->geometry();
            if (weightAt(m_lever, h) != 0)
                area |= hangingWeight(h)->geometry();
        }
    }
    focusRing->surround(area);
}

void LabWindow::pickUp(int newtons)
{
    m_lever.selectedWeight = stockWeight(newtons)->tag();
    pickedWeightPicture->setPicture(stockWeight(newtons)->picture());
    showPickedWeight();
}

void LabWindow::putBack()
{
    m_lever.selectedWeight = 0;
    showPickedWeight();
}

void LabWindow::showPickedWeight()
{
    // The picked-up stock weight says so to screen readers; the screen shows
    // nothing of it.
    for (PictureBox* w : stockWeights)
        w->setChecked(w->tag() == m_lever.selectedWeight);
}

void LabWindow::hang(Hole hole)
{
    if (m_lever.selectedWeight == 0)
        return;
    weightAt(m_lever, hole) = m_lever.selectedWeight;
    m_lever.selectedWeight = 0;
    showPickedWeight();
    hangingWeight(hole)->setPicture(pickedWeightPicture->picture());
    hangingWeight(hole)->show();
    evaluate();
    drawScene();
}

void LabWindow::takeOff(Hole hole)
{
    emptyHole(hole);
    evaluate();
    drawScene();
}

void LabWindow::emptyHole(Hole hole)
{
    hangingWeight(hole)->hide();
    weightAt(m_lever, hole) = 0;
}

void LabWindow::evaluate()
{
    leverlab::evaluate(m_lever);
    if (m_lever.balance == Balance::Level) {
        statusLabel->setColour(toQColor(Colour::Green));
        statusLabel->setText(
            QCoreApplication::translate("Experiment", "Рычаг находится в равновесии"));
    } else {
        statusLabel->setColour(toQColor(Colour::Red));
        statusLabel->setText(QCoreApplication::translate("Experiment", "Рычаг не уравновешен"));
    }
    for (Hole h : kAllHoles) {
        const int top = targetTop(h, m_lever.balance);
        holeTarget(h)->move(holeTarget(h)->x(), top);
        hangingWeight(h)->move(hangingWeight(h)->x(), top + kHangingBelowTarget);
        describeHole(holeTarget(h), hangingWeight(h), h, weightAt(m_lever, h),
                     holeTarget(h)->hasFocus() ? statusLabel->text() : QString());
    }
    updateFocusRing();
}

void LabWindow::drawScene()
{
    updateAccessibleDescription(sceneSurface, describeScene(m_lever, armsCheckBox->isChecked()));
    // Closed, the page shows no scene: the start-up and the handlers on
    // another page decode no lever and fill no bitmap for it.
    m_sceneWaits = experimentPage->width() == 0;
    if (!m_sceneWaits)
        drawSceneBitmap();
}

const QImage& LabWindow::scene()
{
    if (m_sceneWaits) {
        m_sceneWaits = false;
        drawSceneBitmap();
    }
    return m_scene;
}

void LabWindow::drawSceneBitmap()
{
    if (m_scene.isNull())
        m_scene = QImage(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    // The holders keep their pictures without black, made when first drawn: a
    // tilted lever is decoded only when the lever first tilts.
    const PictureBox* const lever = m_lever.balance == Balance::LeftDown    ? leftDownLeverPicture
                                    : m_lever.balance == Balance::RightDown ? rightDownLeverPicture
                                                                            : levelLeverPicture;
    // sceneSurface lets go of the last scene first, so the bitmap is drawn over in
    // place rather than copied; it shows the new one once the handler returns.
    sceneSurface->setPicture(QImage());
    renderScene(m_scene, m_lever, armsCheckBox->isChecked(), lever->shownPicture(),
                shadowPicture->shownPicture());
    sceneSurface->setPicture(m_scene);
}

} // namespace leverlab
