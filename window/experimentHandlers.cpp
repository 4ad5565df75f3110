// The lever on the experiment page: picking weights up, hanging them and taking
// them off, the equilibrium evaluation and the scene.
#include "window/labWindow.h"

#include "core/lever/evaluation.h"
#include "pages/scene.h"
#include "ui/accessibility.h"
#include "ui/widgets.h"

#include <QCheckBox>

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

// Screen readers name a hole's target and its hanging weight after what hangs
// there.
void describeHole(PictureBox* target, PictureBox* hanging, Hole h, int weight)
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
}

void LabWindow::pickUp(int newtons)
{
    m_lever.selectedWeight = stockWeight(newtons)->tag();
    pickedWeightPicture->setPicture(stockWeight(newtons)->picture());
}

void LabWindow::hang(Hole hole)
{
    if (m_lever.selectedWeight == 0)
        return;
    weightAt(m_lever, hole) = m_lever.selectedWeight;
    m_lever.selectedWeight = 0;
    hangingWeight(hole)->setPicture(pickedWeightPicture->picture());
    hangingWeight(hole)->show();
    evaluate();
    drawScene();
}

void LabWindow::takeOff(Hole hole)
{
    hangingWeight(hole)->hide();
    weightAt(m_lever, hole) = 0;
    evaluate();
    drawScene();
}

void LabWindow::evaluate()
{
    leverlab::evaluate(m_lever);
    if (m_lever.balance == Balance::Level) {
        statusLabel->setColour(toQColor(Colour::Green));
        statusLabel->setText(QStringLiteral("Рычаг находится в равновесии"));
    } else {
        statusLabel->setColour(toQColor(Colour::Red));
        statusLabel->setText(QStringLiteral("Рычаг не уравновешен"));
    }
    for (Hole h : kAllHoles) {
        const int top = targetTop(h, m_lever.balance);
        holeTarget(h)->move(holeTarget(h)->x(), top);
        hangingWeight(h)->move(hangingWeight(h)->x(), top + kHangingBelowTarget);
        describeHole(holeTarget(h), hangingWeight(h), h, weightAt(m_lever, h));
    }
}

void LabWindow::drawScene()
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
    updateAccessibleDescription(sceneSurface, describeScene(m_lever, armsCheckBox->isChecked()));
}

} // namespace leverlab
