#pragma once
// The scene of the experiment, drawn anew into a bitmap of 641 x 473 from the
// lever state and the arm check box alone.

#include "core/lever/leverState.h"

#include <QImage>
#include <QString>

namespace leverlab {

inline constexpr int kSceneWidth = 641;
inline constexpr int kSceneHeight = 473;

// Paints the whole of `scene` (kSceneWidth x kSceneHeight) for the state, with
// the lever picture of its tilt and the shadow, each with its black already
// left out.
void renderScene(QImage& scene, const LeverState& s, bool showArms, const QImage& lever,
                 const QImage& shadow);

// "L1" to "L4", "P1" to "P4": the holes in the controls' objectNames.
QString holeName(Hole h);

// The hole as the pupil hears it, in the language the program speaks now
// ("L1" to "P4" in Russian).
QString spokenHoleName(Hole h);

// What the scene shows, in words, for screen readers: the tilt, the weights
// from left to right and, when drawn, the arms with the labels they carry.
QString describeScene(const LeverState& s, bool showArms);

} // namespace leverlab
