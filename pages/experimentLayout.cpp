// The experiment page: the scene group with the scene surface, the stock
// weights, the status label, the hole targets and the hanging weights; the
// hidden picture holders; the instruction texts and the arm check box.
#include "pages/layoutTables.h"

namespace leverlab {

namespace {

// A stock weight: sized to its picture, its weight in newtons in its tag.
// Its place in the tab order follows its weight: the row of stock weights
// comes first in the scene group, then the row of holes.
constexpr ControlSpec stockWeight(const char* name, int left, const char* picture, int tag,
                                  const char* accessibleName)
{
    // The tag must be 1 to 4, because LeverView compares it with the model's selected weight to
    // mark the picked-up one, and 0 there means that none is picked up. Less one, it gives the tab
    // order: tags 1 to 4 take places 0 to 3 and leave 4 onwards to the holes. The name has to end
    // in the same number, since LeverView finds the control as stockWeight followed by the
    // newtons.
    return {.kind = ControlKind::Image,
            .name = name,
            .parent = "sceneGroup",
            .left = left,
            .top = 400,
            .width = 46,
            .height = 72,
            .picture = picture,
            .tag = tag,
            .tabOrder = tag - 1,
            .handCursor = true,
            .autoSize = true,
            .transparent = true,
            .accessibleName = accessibleName,
            .accessibleDescription =
                QT_TRANSLATE_NOOP("Layout", "Взять гирю; затем щелкнуть по отверстию в рычаге")};
}

// A hole target: an invisible 17 x 17 click area over its hole. Its name, which
// says what hangs there, follows the lever state.
constexpr ControlSpec holeTarget(const char* name, int left, int tabOrder,
                                 const char* accessibleDescription)
{
    // LeverView finds the target as holeTarget followed by the hole's name, so the name given here
    // must match. The left edges step by 60 px for each 10 cm of arm: hole k lies at 320 - 60k on
    // the left and 320 + 60k on the right, which puts L4 at 80 and P4 at 560. The top is right for
    // the level lever only; showBalance() moves the target with the tilt, L4 to 170 when the left
    // side is down.
    return {.kind = ControlKind::Image,
            .name = name,
            .parent = "sceneGroup",
            .left = left,
            .top = kLevelHoleTop,
            .width = 17,
            .height = 17,
            .tabOrder = tabOrder,
            .handCursor = true,
            .accessibleDescription = accessibleDescription};
}

// A hanging weight: hidden until a weight is hung in its hole. Its name follows
// the lever state.
constexpr ControlSpec hangingWeight(const char* name, int left)
{
    // No picture is given because showHangingWeights() copies that of the matching stock weight
    // before it shows the control. Hidden has to be the starting state: the view's record of shown
    // weights starts at 0, and a hole that already matches its record is skipped, so a control
    // visible here would not be hidden. Callers pass a left edge 14 px less than the hole's, as 66
    // for the hole at 80, which centres the 46 px weight under the 17 px target to within half a
    // pixel.
    return {.kind = ControlKind::Image,
            .name = name,
            .parent = "sceneGroup",
            .left = left,
            .top = kLevelHoleTop + kHangingBelowHole,
            .width = 46,
            .height = 72,
            .visible = false,
            .handCursor = true,
            .transparent = true,
            .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Щелчок снимает гирю с рычага")};
}

// A hidden image that only holds a picture for drawing or copying elsewhere.
constexpr ControlSpec pictureHolder(const char* name, const char* parent, int left, int top,
                                    int width, int height, const char* picture, bool autoSize)
{
    // Being hidden, a holder shows nothing at its own place, so its position does not affect what
    // the pupil sees. LeverView chooses one of the three lever holders by the balance and draws
    // its picture into the scene bitmap, together with that of shadowPicture. A null picture, as
    // for pickedWeightPicture, names none for the holder to start with.
    return {.kind = ControlKind::Image,
            .name = name,
            .parent = parent,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .picture = picture,
            .visible = false,
            .autoSize = autoSize,
            .transparent = true};
}

// Positions count from the parent named in the entry, and a group stands before the entries placed
// in it. Tab orders count separately within each parent: 0 to 2 on the page, 0 to 11 in the scene
// group, where the holes run as in kHolesOnScreen. They do not follow the order of the table:
// stockWeight1 stands near the end with tab order 0. LeverView looks controls up by these names as
// strings, so a renamed entry still compiles but is no longer found. The contents of resultsGroup
// come from resultsGroupLayout().
constexpr ControlSpec kExperimentPage[] = {
    {.kind = ControlKind::Label,
     .name = "hangHint",
     .parent = "experimentPage",
     .left = 669,
     .top = 164,
     .width = 540,
     .height = 61,
     .text = QT_TRANSLATE_NOOP("Layout",
                               "Подвесить гирю :\r\nщелкнуть по  гире и по отверстию в рычаге."),
     .font = kArial24,
     .colour = Colour::Navy,
     .wordWrap = true},
    pictureHolder("levelLeverPicture", "experimentPage", 724, 373, 37, 92, ":/lever_level.pixels",
                  false),
    pictureHolder("leftDownLeverPicture", "experimentPage", 676, 373, 37, 92, ":/lever_left.pixels",
                  false),
    pictureHolder("rightDownLeverPicture", "experimentPage", 764, 365, 37, 92,
                  ":/lever_right.pixels", false),
    {.kind = ControlKind::Label,
     .name = "takeOffHint",
     .parent = "experimentPage",
     .left = 677,
     .top = 228,
     .width = 540,
     .height = 69,
     .text = QT_TRANSLATE_NOOP("Layout", "Снять гирю :\r\nщелкнуть по  висящей гире."),
     .font = kArial24,
     .colour = Colour::Red,
     .wordWrap = true},
    {.kind = ControlKind::Label,
     .name = "divisionNote",
     .parent = "experimentPage",
     .left = 668,
     .top = 20,
     .width = 384,
     .height = 27,
     .text = QT_TRANSLATE_NOOP("Layout", "Размер деления на рычаге - 10 см"),
     .font = kArial24,
     .autoSize = true},
    {.kind = ControlKind::GroupBox,
     .name = "sceneGroup",
     .parent = "experimentPage",
     .left = 8,
     .top = 8,
     .width = 657,
     .height = 490,
     .tabOrder = 0,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Рычаг с гирями")},
    {.kind = ControlKind::GroupBox,
     .name = "resultsGroup",
     .parent = "experimentPage",
     .left = 8,
     .top = 504,
     .width = 1193,
     .height = 105,
     .tabOrder = 1,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Результаты опытов")},
    {.kind = ControlKind::CheckBox,
     .name = "armsCheckBox",
     .parent = "experimentPage",
     .left = 672,
     .top = 320,
     .width = 305,
     .height = 17,
     .text = QT_TRANSLATE_NOOP("Layout", "Показать плечи рычага"),
     .font = kArial24,
     .tabOrder = 2,
     .accessibleDescription = QT_TRANSLATE_NOOP(
         "Layout", "Нарисовать на рисунке плечи рычага стрелками от опоры до гирь")},

    {.kind = ControlKind::Image,
     .name = "sceneSurface",
     .parent = "sceneGroup",
     .left = 8,
     .top = 16,
     .width = 641,
     .height = 473,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Рисунок рычага")},
    stockWeight("stockWeight2", 436, ":/weight2.pixels", 2,
                QT_TRANSLATE_NOOP("Layout", "Гиря 2 Н")),
    stockWeight("stockWeight3", 506, ":/weight3.pixels", 3,
                QT_TRANSLATE_NOOP("Layout", "Гиря 3 Н")),
    stockWeight("stockWeight4", 576, ":/weight4.pixels", 4,
                QT_TRANSLATE_NOOP("Layout", "Гиря 4 Н")),
    hangingWeight("hangingWeightL4", 66),
    {.kind = ControlKind::Label,
     .name = "statusLabel",
     .parent = "sceneGroup",
     .left = 29,
     .top = 356,
     .width = 344,
     .height = 27,
     .text = QT_TRANSLATE_NOOP("Layout", "Рычаг находится в равновесии"),
     .font = kArial24,
     .autoSize = true,
     .status = true,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Состояние рычага")},
    holeTarget(
        "holeTargetL4", 80, 4,
        QT_TRANSLATE_NOOP("Layout", "Слева, 0,4 м от опоры. Щелчок подвешивает взятую гирю")),
    holeTarget(
        "holeTargetL3", 140, 5,
        QT_TRANSLATE_NOOP("Layout", "Слева, 0,3 м от опоры. Щелчок подвешивает взятую гирю")),
    holeTarget(
        "holeTargetL2", 200, 6,
        QT_TRANSLATE_NOOP("Layout", "Слева, 0,2 м от опоры. Щелчок подвешивает взятую гирю")),
    holeTarget(
        "holeTargetL1", 260, 7,
        QT_TRANSLATE_NOOP("Layout", "Слева, 0,1 м от опоры. Щелчок подвешивает взятую гирю")),
    holeTarget(
        "holeTargetP1", 380, 8,
        QT_TRANSLATE_NOOP("Layout", "Справа, 0,1 м от опоры. Щелчок подвешивает взятую гирю")),
    holeTarget(
        "holeTargetP2", 440, 9,
        QT_TRANSLATE_NOOP("Layout", "Справа, 0,2 м от опоры. Щелчок подвешивает взятую гирю")),
    holeTarget(
        "holeTargetP3", 500, 10,
        QT_TRANSLATE_NOOP("Layout", "Справа, 0,3 м от опоры. Щелчок подвешивает взятую гирю")),
    holeTarget(
        "holeTargetP4", 560, 11,
        QT_TRANSLATE_NOOP("Layout", "Справа, 0,4 м от опоры. Щелчок подвешивает взятую гирю")),
    hangingWeight("hangingWeightL3", 126),
    hangingWeight("hangingWeightL2", 186),
    hangingWeight("hangingWeightL1", 246),
    hangingWeight("hangingWeightP1", 366),
    hangingWeight("hangingWeightP2", 426),
    hangingWeight("hangingWeightP3", 486),
    hangingWeight("hangingWeightP4", 546),
    pictureHolder("shadowPicture", "sceneGroup", 32, 432, 53, 39, ":/shadow.pixels", true),
    stockWeight("stockWeight1", 366, ":/weight1.pixels", 1,
                QT_TRANSLATE_NOOP("Layout", "Гиря 1 Н")),
    pictureHolder("pickedWeightPicture", "sceneGroup", 88, 288, 41, 65, nullptr, false),
};

} // namespace

LayoutTable experimentPageLayout()
{
    // The array has static storage, so it outlives every caller, and its unnamed namespace leaves
    // this function as the way to reach it from other files.
    return kExperimentPage;
}

} // namespace leverlab
