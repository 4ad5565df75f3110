#pragma once
// The scene of the experiment, drawn anew into a bitmap of 641 x 473 from the
// lever state and the arm check box alone.

#include "leverState.h"

#include <QImage>
#include <QString>

namespace leverlab {

inline constexpr int kSceneWidth = 641;
inline constexpr int kSceneHeight = 473;

// The pictures the scene draws, each with its black already left out. Made
// once from the picture holders; every redraw reuses them.
struct ScenePictures
{
    QImage leverLevel;
    QImage leverLeftDown;
    QImage leverRightDown;
    QImage shadow;
};

ScenePictures makeScenePictures(const QImage& leverLevel, const QImage& leverLeftDown,
                                const QImage& leverRightDown, const QImage& shadow);

// Paints the whole of `scene` (kSceneWidth x kSceneHeight) for the state;
// counts the arm labels in s.n_pl and returns it to 0.
void drawScene(QImage& scene, TLeverState& s, bool showArms, const ScenePictures& pictures);

// "L1" to "L4", "P1" to "P4".
QString holeName(Hole h);

// What the scene shows, in words, for screen readers: the tilt, the weights
// from left to right and, when drawn, the arms with the labels they carry.
QString describeScene(const TLeverState& s, bool showArms);

} // namespace leverlab
