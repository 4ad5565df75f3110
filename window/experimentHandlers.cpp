// The lever on the experiment page: picking weights up, hanging them and taking
// them off, the equilibrium evaluation and the scene.
#include "window/mainUnit.h"

#include "core/lever/evaluation.h"
#include "pages/scene.h"
#include "ui/accessibility.h"
#include "ui/widgets.h"

#include <QCheckBox>

namespace leverlab {

namespace {

constexpr int kLevelTargetTop = 130; // [px] in GroupBox3
constexpr int kHangingBelowTarget = 22;

// Top of the hole target of hole h for the lever state: hole k of the side that
// is down lies 10 k px lower than on the level lever, of the other side higher.
int targetTop(Hole h, std::int32_t ravn)
{
    if (ravn == kBalanced)
        return kLevelTargetTop;
    const bool down = isLeft(h) == (ravn == kLeftDown);
    const int shift = 10 * holeNumber(h);
    return kLevelTargetTop + (down ? shift : -shift);
}

// Screen readers name a hole's target and its hanging weight after what hangs
// there.
void describeHole(TImage* target, TImage* hanging, Hole h, int weight)
{
    const QString hole = holeName(h);
    if (weight == 0) {
        updateAccessibleName(target, QStringLiteral("Отверстие %1, пусто").arg(hole));
        updateAccessibleName(hanging, QStringLiteral("Нет гири в отверстии %1").arg(hole));
        return;
    }
    updateAccessibleName(target,
                         QStringLiteral("Отверстие %1, висит гиря %2 Н").arg(hole).arg(weight));
    updateAccessibleName(hanging, QStringLiteral("Гиря %1 Н в отверстии %2").arg(weight).arg(hole));
}

} // namespace

void TmainForm::connectExperimentHandlers()
{
    // One handler per family; the named handlers stay for callers that name
    // one control.
    for (TImage* stockWeight : stockWeights)
        connect(stockWeight, &TImage::clicked, this, [this, stockWeight] { pickUp(stockWeight); });
    for (Hole h : kAllHoles)
        connect(holeTarget(h), &TImage::clicked, this, [this, h] { hang(h); });
    for (Hole h : kAllHoles)
        connect(hangingWeight(h), &TImage::clicked, this, [this, h] { takeOff(h); });

    // Raised whenever the box is ticked or cleared, by mouse or keyboard.
    connect(CB, &QCheckBox::toggled, this, [this] { CBClick(CB); });
}

void TmainForm::pickUp(TImage* stockWeight)
{
    m_lever.gir_vyb = stockWeight->tag();
    Img_vyb->setPicture(stockWeight->picture());
}

void TmainForm::hang(Hole hole)
{
    if (m_lever.gir_vyb == 0)
        return;
    weightAt(m_lever, hole) = m_lever.gir_vyb;
    m_lever.gir_vyb = 0;
    hangingWeight(hole)->setPicture(Img_vyb->picture());
    hangingWeight(hole)->show();
    proverka();
    paint_st();
}

void TmainForm::takeOff(Hole hole)
{
    hangingWeight(hole)->hide();
    weightAt(m_lever, hole) = 0;
    proverka();
    paint_st();
}

void TmainForm::Img_g1Click(QObject* Sender)
{
    pickUp(static_cast<TImage*>(Sender));
}
void TmainForm::Img_g2Click(QObject* Sender)
{
    pickUp(static_cast<TImage*>(Sender));
}
void TmainForm::Img_g3Click(QObject* Sender)
{
    pickUp(static_cast<TImage*>(Sender));
}
void TmainForm::Img_g4Click(QObject* Sender)
{
    pickUp(static_cast<TImage*>(Sender));
}

void TmainForm::Img_L1DClick(QObject*)
{
    hang(Hole::L1);
}
void TmainForm::Img_L2DClick(QObject*)
{
    hang(Hole::L2);
}
void TmainForm::Img_L3DClick(QObject*)
{
    hang(Hole::L3);
}
void TmainForm::Img_L4DClick(QObject*)
{
    hang(Hole::L4);
}
void TmainForm::Img_P1DClick(QObject*)
{
    hang(Hole::P1);
}
void TmainForm::Img_P2DClick(QObject*)
{
    hang(Hole::P2);
}
void TmainForm::Img_P3DClick(QObject*)
{
    hang(Hole::P3);
}
void TmainForm::Img_P4DClick(QObject*)
{
    hang(Hole::P4);
}

void TmainForm::Img_L1Click(QObject*)
{
    takeOff(Hole::L1);
}
void TmainForm::Img_L2Click(QObject*)
{
    takeOff(Hole::L2);
}
void TmainForm::Img_L3Click(QObject*)
{
    takeOff(Hole::L3);
}
void TmainForm::Img_L4Click(QObject*)
{
    takeOff(Hole::L4);
}
void TmainForm::Img_P1Click(QObject*)
{
    takeOff(Hole::P1);
}
void TmainForm::Img_P2Click(QObject*)
{
    takeOff(Hole::P2);
}
void TmainForm::Img_P3Click(QObject*)
{
    takeOff(Hole::P3);
}
void TmainForm::Img_P4Click(QObject*)
{
    takeOff(Hole::P4);
}

void TmainForm::CBClick(QObject*)
{
    paint_st();
}

void TmainForm::proverka()
{
    evaluate(m_lever);
    if (m_lever.ravn == kBalanced) {
        Lbl_ravn->setColour(toQColor(Colour::Green));
        Lbl_ravn->setText(QStringLiteral("Рычаг находится в равновесии"));
    } else {
        Lbl_ravn->setColour(toQColor(Colour::Red));
        Lbl_ravn->setText(QStringLiteral("Рычаг не уравновешен"));
    }
    for (Hole h : kAllHoles) {
        const int top = targetTop(h, m_lever.ravn);
        holeTarget(h)->move(holeTarget(h)->x(), top);
        hangingWeight(h)->move(hangingWeight(h)->x(), top + kHangingBelowTarget);
        describeHole(holeTarget(h), hangingWeight(h), h, weightAt(m_lever, h));
    }
}

void TmainForm::paint_st()
{
    if (m_scene.isNull())
        m_scene = QImage(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    // The holders keep their pictures without black, made when first drawn: a
    // tilted lever is decoded only when the lever first tilts.
    const TImage* const lever = m_lever.ravn == kLeftDown    ? Img_r_left
                                : m_lever.ravn == kRightDown ? Img_r_right
                                                             : Img_r_ravn;
    // Img_osn lets go of the last scene first, so the bitmap is drawn over in
    // place rather than copied; it shows the new one once the handler returns.
    Img_osn->setPicture(QImage());
    drawScene(m_scene, m_lever, CB->isChecked(), lever->shownPicture(), Img_ten->shownPicture());
    Img_osn->setPicture(m_scene);
    updateAccessibleDescription(Img_osn, describeScene(m_lever, CB->isChecked()));
}

} // namespace leverlab
