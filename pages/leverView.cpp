#include "pages/leverView.h"

#include "pages/layoutTables.h"
#include "pages/scene.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/focusRing.h"
#include "ui/keyboardRow.h"
#include "ui/layout.h"
#include "ui/weightDrag.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScopeGuard>

#include <optional>

namespace leverlab {

namespace {

// What the status text says of the balance.
QString statusText(Balance balance)
{
    return balance == Balance::Level
               ? QCoreApplication::translate("Experiment", "Рычаг находится в равновесии")
               : QCoreApplication::translate("Experiment", "Рычаг не уравновешен");
}

// What a hole says of itself: what hangs there, and after it the lever's
// status where one is given.
QString holeText(Hole h, int weight, const QString& status)
{
    const QString hole = spokenHoleName(h);
    const QString told = status.isEmpty() ? QString() : QStringLiteral(". ") + status;
    if (weight == 0)
        return QCoreApplication::translate("Experiment", "Отверстие %1, пусто").arg(hole) + told;
    return QCoreApplication::translate("Experiment", "Отверстие %1, висит гиря %2 Н")
               .arg(hole)
               .arg(weight) +
           told;
}

// Screen readers name a hole's target and its hanging weight after what hangs
// there. The hole that has the focus also says the lever's status, so that
// a change made there is heard without the focus moving.
void describeHole(PictureBox* target, PictureBox* hanging, Hole h, int weight,
                  const QString& status)
{
    updateAccessibleName(target, holeText(h, weight, status));
    const QString hole = spokenHoleName(h);
    updateAccessibleName(
        hanging,
        weight == 0 ? QCoreApplication::translate("Experiment", "Нет гири в отверстии %1").arg(hole)
                    : QCoreApplication::translate("Experiment", "Гиря %1 Н в отверстии %2")
                          .arg(weight)
                          .arg(hole));
}

} // namespace

LeverView::LeverView(const QHash<QString, QWidget*>& controls, LeverModel& lever,
                     Announcer& announcer, QObject* parent)
    : QObject(parent), m_lever(lever), m_announcer(announcer),
      m_sceneGroup(layoutControl<QGroupBox>(controls, QStringLiteral("sceneGroup"))),
      m_sceneSurface(layoutControl<PictureBox>(controls, QStringLiteral("sceneSurface"))),
      m_statusLabel(layoutControl<TextLabel>(controls, QStringLiteral("statusLabel"))),
      m_armsCheckBox(layoutControl<QCheckBox>(controls, QStringLiteral("armsCheckBox"))),
      m_levelLeverPicture(layoutControl<PictureBox>(controls, QStringLiteral("levelLeverPicture"))),
      m_leftDownLeverPicture(
          layoutControl<PictureBox>(controls, QStringLiteral("leftDownLeverPicture"))),
      m_rightDownLeverPicture(
          layoutControl<PictureBox>(controls, QStringLiteral("rightDownLeverPicture"))),
      m_shadowPicture(layoutControl<PictureBox>(controls, QStringLiteral("shadowPicture")))
{
    // The families are named by what each one holds: stockWeight1 to 4,
    // holeTargetL1 to P4, hangingWeightL1 to P4.
    for (int newtons = 1; newtons <= 4; ++newtons)
        m_stockWeights[newtons - 1] =
            layoutControl<PictureBox>(controls, QStringLiteral("stockWeight%1").arg(newtons));
    for (Hole h : kAllHoles) {
        const auto i = static_cast<std::size_t>(h);
        m_holeTargets[i] =
            layoutControl<PictureBox>(controls, QStringLiteral("holeTarget") + holeName(h));
        m_hangingWeights[i] =
            layoutControl<PictureBox>(controls, QStringLiteral("hangingWeight") + holeName(h));
    }

    for (int newtons = 1; newtons <= 4; ++newtons)
        connect(stockWeight(newtons), &PictureBox::clicked, &m_lever,
                [this, newtons] { m_lever.pickUp(newtons); });
    for (Hole h : kAllHoles)
        connect(holeTarget(h), &PictureBox::clicked, &m_lever, [this, h] { m_lever.hang(h); });
    for (Hole h : kAllHoles)
        connect(hangingWeight(h), &PictureBox::clicked, &m_lever,
                [this, h] { m_lever.takeOff(h); });
    connect(&m_lever, &LeverModel::changed, this, &LeverView::showLever);
    // Raised whenever the box is ticked or cleared, by mouse or keyboard.
    connect(m_armsCheckBox, &QCheckBox::toggled, this, &LeverView::drawScene);
    connectKeyboardRows();

    m_weightDrag = new WeightDrag({m_stockWeights.begin(), m_stockWeights.end()},
                                  {m_holeTargets.begin(), m_holeTargets.end()},
                                  {m_hangingWeights.begin(), m_hangingWeights.end()}, m_sceneGroup);
    m_weightDrag->setObjectName(QStringLiteral("weightDrag"));
    m_weightDrag->onDrop = [this](const WeightDrop& drop) { dropWeight(drop); };

    // The first picture shows the lever as the model starts it: empty, level.
    showLever(LeverModel::Change::Selection | LeverModel::Change::Weights);
}

void LeverView::dropWeight(const WeightDrop& drop)
{
    // A drop does what the clicks would: a weight let go over a hole is picked
    // up and hung there (off its own hole first), one let go off the lever is
    // taken off; whatever else, nothing stays picked up. The change is said
    // at once, as a key's at a hole.
    const std::optional<Hole> from =
        drop.fromHole >= 0 ? std::optional(static_cast<Hole>(drop.fromHole)) : std::nullopt;
    const std::optional<Hole> to =
        drop.toHole >= 0 ? std::optional(static_cast<Hole>(drop.toHole)) : std::nullopt;
    m_lever.putBack();
    if (drop.cancelled || from == to)
        return;
    if (!to) {
        m_lever.takeOff(*from);
    } else if (from) {
        m_lever.move(*from, *to);
    } else {
        m_lever.pickUp(drop.stock + 1);
        m_lever.hang(*to);
    }
    const Hole changed = to ? *to : *from;
    m_announcer.announce(
        holeText(changed, m_lever.weightAt(changed), statusText(m_lever.state().balance)));
}

void LeverView::connectKeyboardRows()
{
    for (PictureBox* w : m_stockWeights)
        w->setCheckable(true);
    m_stockWeightRow = new KeyboardRow({m_stockWeights.begin(), m_stockWeights.end()}, this);
    m_stockWeightRow->setObjectName(QStringLiteral("stockWeightRow"));
    m_stockWeightRow->onKey = [this](int i, const QKeyEvent& key) {
        return stockWeightKey(i + 1, key);
    };
    std::vector<QWidget*> holes;
    for (Hole h : kHolesOnScreen)
        holes.push_back(holeTarget(h));
    m_holeRow = new KeyboardRow(std::move(holes), this);
    m_holeRow->setObjectName(QStringLiteral("holeRow"));
    m_holeRow->onKey = [this](int i, const QKeyEvent& key) {
        return holeKey(kHolesOnScreen[static_cast<std::size_t>(i)], key);
    };

    m_focusRing = new FocusRing(m_sceneGroup);
    m_focusRing->setObjectName(QStringLiteral("focusRing"));
    qApp->installEventFilter(this);
    // Assistive technology that gives a member the focus stands in for the
    // keyboard: the ring shows where it put the focus, as after a key.
    for (KeyboardRow* row : {m_stockWeightRow, m_holeRow})
        connect(row, &KeyboardRow::grabbed, this, [this] {
            m_keyboardInUse = true;
            updateFocusRing();
        });
    connect(qApp, &QApplication::focusChanged, this, &LeverView::updateFocusRing);
}

bool LeverView::stockWeightKey(int newtons, const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Picked up as by a click, and on to the holes, where it is hung.
        m_lever.pickUp(newtons);
        m_holeRow->focusMember(m_holeRow->current());
        return true;
    case Qt::Key_Escape:
        m_lever.putBack();
        return true;
    default:
        return false;
    }
}

bool LeverView::holeKey(Hole hole, const QKeyEvent& key)
{
    // A change of the lever at the hole is said at once: what hangs there now
    // and the lever's status, as the hole's name tells it.
    const std::int32_t before = m_lever.weightAt(hole);
    const auto told = qScopeGuard([this, hole, before] {
        if (m_lever.weightAt(hole) != before)
            m_announcer.announce(
                holeText(hole, m_lever.weightAt(hole), statusText(m_lever.state().balance)));
    });
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_lever.hang(hole);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // As a click on the weight hanging there; an empty hole has none.
        if (m_lever.weightAt(hole) != 0)
            m_lever.takeOff(hole);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        // A copy of that stock weight at once, in place of any weight there.
        m_lever.pickUp(key.key() - Qt::Key_0);
        m_lever.hang(hole);
        return true;
    case Qt::Key_Escape:
        m_lever.putBack();
        return true;
    default:
        return false;
    }
}

bool LeverView::eventFilter(QObject* watched, QEvent* e)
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
    return QObject::eventFilter(watched, e);
}

void LeverView::updateFocusRing()
{
    // Around the stock weight or the hole (with the weight hanging there) that
    // the keyboard has given the focus; nowhere after a click.
    QWidget* const focused = QApplication::focusWidget();
    QRect area;
    if (m_keyboardInUse && focused && focused->isVisible()) {
        const int hole = m_holeRow->indexOf(focused);
        if (m_stockWeightRow->indexOf(focused) >= 0) {
            area = focused->geometry();
        } else if (hole >= 0) {
            const Hole h = kHolesOnScreen[static_cast<std::size_t>(hole)];
            area = focused->geometry();
            if (m_lever.weightAt(h) != 0)
                area |= hangingWeight(h)->geometry();
        }
    }
    m_focusRing->surround(area);
}

void LeverView::showLever(LeverModel::Changes what)
{
    if (what & LeverModel::Change::Selection)
        showPickedWeight();
    if (what & LeverModel::Change::Weights) {
        showHangingWeights();
        showBalance();
        drawScene();
    }
}

void LeverView::showPickedWeight()
{
    // The picked-up stock weight says so to screen readers; the screen shows
    // nothing of it.
    for (PictureBox* w : m_stockWeights)
        w->setChecked(w->tag() == m_lever.selectedWeight());
}

void LeverView::showHangingWeights()
{
    // A hanging weight shows a copy of the stock weight's picture.
    for (Hole h : kAllHoles) {
        const std::int32_t weight = m_lever.weightAt(h);
        auto& shown = m_hangingShown[static_cast<std::size_t>(h)];
        if (weight == shown)
            continue;
        shown = weight;
        if (weight == 0) {
            hangingWeight(h)->hide();
            continue;
        }
        hangingWeight(h)->setPicture(stockWeight(weight)->picture());
        hangingWeight(h)->show();
    }
}

void LeverView::showBalance()
{
    // The status text, and the holes and hanging weights at the lever's tilt.
    const Balance balance = m_lever.state().balance;
    m_statusLabel->setColour(toQColor(balance == Balance::Level ? Colour::Green : Colour::Red));
    m_statusLabel->setText(statusText(balance));
    for (Hole h : kAllHoles) {
        const int top = holeTop(h, balance);
        holeTarget(h)->move(holeTarget(h)->x(), top);
        hangingWeight(h)->move(hangingWeight(h)->x(), top + kHangingBelowHole);
        describeHole(holeTarget(h), hangingWeight(h), h, m_lever.weightAt(h),
                     holeTarget(h)->hasFocus() ? statusText(balance) : QString());
    }
    updateFocusRing();
}

void LeverView::retranslate()
{
    // The status text, the holes' names and the scene's words, from the
    // model's state as it is.
    showBalance();
    drawScene();
}

void LeverView::setShown(bool shown)
{
    m_shown = shown;
    if (shown)
        scene();
}

void LeverView::drawScene()
{
    updateAccessibleDescription(m_sceneSurface,
                                describeScene(m_lever.state(), m_armsCheckBox->isChecked()));
    // Hidden, the page shows no scene: the start-up and the actions on another
    // page decode no lever and fill no bitmap for it.
    m_sceneWaits = !m_shown;
    if (!m_sceneWaits)
        drawSceneBitmap();
}

const QImage& LeverView::scene()
{
    if (m_sceneWaits) {
        m_sceneWaits = false;
        drawSceneBitmap();
    }
    return m_scene;
}

void LeverView::drawSceneBitmap()
{
    if (m_scene.isNull())
        m_scene = QImage(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    // The holders keep their pictures without black, made when first drawn: a
    // tilted lever is decoded only when the lever first tilts.
    const Balance balance = m_lever.state().balance;
    const PictureBox* const lever = balance == Balance::LeftDown    ? m_leftDownLeverPicture
                                    : balance == Balance::RightDown ? m_rightDownLeverPicture
                                                                    : m_levelLeverPicture;
    // The scene surface lets go of the last scene first, so the bitmap is drawn
    // over in place rather than copied; it shows the new one once the handler
    // returns.
    m_sceneSurface->setPicture(QImage());
    renderScene(m_scene, m_lever.state(), m_armsCheckBox->isChecked(), lever->shownPicture(),
                m_shadowPicture->shownPicture());
    m_sceneSurface->setPicture(m_scene);
}

} // namespace leverlab
