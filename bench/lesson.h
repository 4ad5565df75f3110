#pragma once
// A busy lever for the benchmark: a weight on every hole, through the window's
// own handlers (pick up a stock weight, then click the hole).

#include "ui/widgets.h"
#include "window/mainUnit.h"

namespace leverlab::bench {

inline void hangEverywhere(TmainForm& f)
{
    f.Img_g1Click(f.Img_g1);
    f.Img_L1DClick(f.Img_L1D);
    f.Img_g2Click(f.Img_g2);
    f.Img_L2DClick(f.Img_L2D);
    f.Img_g3Click(f.Img_g3);
    f.Img_L3DClick(f.Img_L3D);
    f.Img_g4Click(f.Img_g4);
    f.Img_L4DClick(f.Img_L4D);
    f.Img_g4Click(f.Img_g4);
    f.Img_P1DClick(f.Img_P1D);
    f.Img_g3Click(f.Img_g3);
    f.Img_P2DClick(f.Img_P2D);
    f.Img_g2Click(f.Img_g2);
    f.Img_P3DClick(f.Img_P3D);
    f.Img_g1Click(f.Img_g1);
    f.Img_P4DClick(f.Img_P4D);
}

} // namespace leverlab::bench
