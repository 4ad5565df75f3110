// The results group: the table, the two check buttons with their verdicts and
// the reset button.
#include "layout.h"

namespace leverlab {

namespace {

constexpr FontSpec kVerdictFont{"Times New Roman", 24, true, true};

// Each verdict label shares its top (39 or 69) with a check button and starts 2 px to the right of
// it: the buttons end at 736 + 137 = 873, the labels begin at 875. The tab order is not the order
// on screen: it runs from Button6 to Button7, then SG, and reaches Button11 last.
constexpr ControlSpec kResultsGroup[] = {
    {.kind = ControlKind::Label, .name = "Lbl_prav1", .parent = "GroupBox4", .left = 875,
     .top = 39, .width = 110, .height = 29, .text = "", .font = kVerdictFont, .wordWrap = true},
    {.kind = ControlKind::Label, .name = "Lbl_prav2", .parent = "GroupBox4", .left = 875,
     .top = 69, .width = 110, .height = 29, .text = "", .font = kVerdictFont, .wordWrap = true},
    {.kind = ControlKind::Button, .name = "Button6", .parent = "GroupBox4", .left = 736, .top = 39,
     .width = 137, .height = 28, .text = "Проверить", .font = kArial24, .tabOrder = 0},
    {.kind = ControlKind::Button, .name = "Button7", .parent = "GroupBox4", .left = 1056,
     .top = 39, .width = 120, .height = 25, .text = "Сброс", .font = kArial24, .tabOrder = 1},
    {.kind = ControlKind::Grid, .name = "SG", .parent = "GroupBox4", .left = 16, .top = 8,
     .width = 713, .height = 88, .font = kArial24, .tabOrder = 2},
    {.kind = ControlKind::Button, .name = "Button11", .parent = "GroupBox4", .left = 736,
     .top = 69, .width = 137, .height = 28, .text = "Проверить", .font = kArial24, .tabOrder = 3},
};

} // namespace

LayoutTable resultsGroupLayout()
{
    // The array has static storage, so it outlives every table returned here.
    return kResultsGroup;
}

} // namespace leverlab
