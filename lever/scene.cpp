/*
 * Repaints the whole image from white, so nothing of an earlier state remains, and draws the
 * shadows before the lever, which covers them where they overlap.
 */
#include "scene.h"

#include <QPainter>

namespace leverlab {

void drawScene(QImage& scene, TLeverState& s, bool showArms, const ScenePictures& pictures)
{
    Q_UNUSED(showArms);
    QPainter p(&scene);
    p.fillRect(scene.rect(), Qt::white);
    // Any state other than these two shows the right side down.
    const QImage& lever = s.ravn == kBalanced  ? pictures.leverLevel
                          : s.ravn == kLeftDown ? pictures.leverLeftDown
                                                : pictures.leverRightDown;
    for (int x : {590, 520, 450, 380})
        p.drawImage(x, 422, pictures.shadow);
    p.drawImage(70, 70, lever);
    s.n_pl = 0;
}

} // namespace leverlab
