#pragma once
// The lever's view on the experiment page: the scene group with the lever's
// pictures, the stock weights, the hole targets and hanging weights, the status
// text, the keyboard rows and the focus ring, the drag and the names of the
// holes for screen readers. It turns the pupil's clicks, keys and drags into
// the lever model's actions and draws from the model's change signal, once per
// action.

#include "core/lever/leverState.h"
#include "pages/leverModel.h"

#include <QHash>
#include <QImage>
#include <QObject>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QKeyEvent;

namespace leverlab {

class Announcer;
class FocusRing;
class KeyboardRow;
class PictureBox;
class TextLabel;
class WeightDrag;
struct WeightDrop;

class LeverView : public QObject
{
    Q_OBJECT
public:
    LeverView(const QHash<QString, QWidget*>& controls, LeverModel& lever, Announcer& announcer,
              QObject* parent);

    // Shown, the scene is drawn at once; hidden, the bitmap waits until it is
    // shown again (or scene() is asked for).
    void setShown(bool shown);
    // Redraws the scene bitmap from the lever state and the arms check box
    // alone; the words that describe the scene to a screen reader change at once.
    void drawScene();
    // The scene bitmap, 641 x 473, as the scene is now.
    const QImage& scene();
    // The status text, the holes' names and the scene's words again, in the
    // language the program speaks now.
    void retranslate();

protected:
    // Notes whether the pupil last used the keyboard or the mouse, which
    // decides whether the focus ring is shown.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    PictureBox* stockWeight(int newtons) const
    {
        return m_stockWeights.at(static_cast<std::size_t>(newtons - 1));
    }
    PictureBox* holeTarget(Hole h) const { return m_holeTargets[static_cast<std::size_t>(h)]; }
    PictureBox* hangingWeight(Hole h) const
    {
        return m_hangingWeights[static_cast<std::size_t>(h)];
    }

    void connectKeyboardRows();
    bool stockWeightKey(int newtons, const QKeyEvent& key);
    bool holeKey(Hole hole, const QKeyEvent& key);
    void dropWeight(const WeightDrop& drop);
    // Shows what an action of the model changed: the weight picked up; the
    // hanging weights, the status text, the holes and hanging weights moved
    // with the lever's tilt, and the scene.
    void showLever(LeverModel::Changes what);
    void showPickedWeight();
    void showHangingWeights();
    void showBalance();
    void drawSceneBitmap();
    void updateFocusRing();

    LeverModel& m_lever;
    Announcer& m_announcer;
    QGroupBox* m_sceneGroup;
    PictureBox* m_sceneSurface;
    TextLabel* m_statusLabel;
    QCheckBox* m_armsCheckBox;
    // Hidden holders of the lever's pictures in its three positions and of the
    // stock weight's shadow, drawn into the scene.
    PictureBox* m_levelLeverPicture;
    PictureBox* m_leftDownLeverPicture;
    PictureBox* m_rightDownLeverPicture;
    PictureBox* m_shadowPicture;
    // The stock weights of 1 to 4 N; the hole targets (the click areas over
    // the holes) and hanging weights in the order of the holes, L1 to P4.
    std::array<PictureBox*, 4> m_stockWeights{};
    std::array<PictureBox*, 8> m_holeTargets{};
    std::array<PictureBox*, 8> m_hangingWeights{};
    // The keyboard's way through the lever: the row of stock weights and the
    // row of holes in their order on the screen, each one stop of the tab
    // order, and the ring around the control the keyboard has given the focus.
    KeyboardRow* m_stockWeightRow = nullptr;
    KeyboardRow* m_holeRow = nullptr;
    FocusRing* m_focusRing = nullptr;
    WeightDrag* m_weightDrag = nullptr;

    // The weight each hanging weight's picture shows [N], 0 = hidden.
    std::array<std::int32_t, 8> m_hangingShown{};
    QImage m_scene;
    bool m_shown = false;
    bool m_sceneWaits = false;    // drawn while hidden
    bool m_keyboardInUse = false; // the last key or click was a key
};

} // namespace leverlab
