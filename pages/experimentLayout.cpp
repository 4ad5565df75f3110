// The experiment page: the scene group with the scene surface, the stock
// weights, the status label, the hole targets and the hanging weights; the
// hidden picture holders; the instruction texts and the arm check box.
#include "pages/layoutTables.h"

namespace leverlab {

namespace {

// A stock weight: sized to its picture, its weight in newtons in its tag.
constexpr ControlSpec stockWeight(const char* name, int left, const char* picture, int tag,
                                  const char* accessibleName)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .parent = "GroupBox3",
            .left = left,
            .top = 400,
            .width = 46,
            .height = 72,
            .picture = picture,
            .tag = tag,
            .handCursor = true,
            .autoSize = true,
            .transparent = true,
            .accessibleName = accessibleName,
            .accessibleDescription = "Взять гирю; затем щелкнуть по отверстию в рычаге"};
}

// A hole target: an invisible 17 x 17 click area over its hole. Its name, which
// says what hangs there, follows the lever state.
constexpr ControlSpec holeTarget(const char* name, int left, const char* accessibleDescription)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .parent = "GroupBox3",
            .left = left,
            .top = 130,
            .width = 17,
            .height = 17,
            .handCursor = true,
            .accessibleDescription = accessibleDescription};
}

// A hanging weight: hidden until a weight is hung in its hole. Its name follows
// the lever state.
constexpr ControlSpec hangingWeight(const char* name, int left)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .parent = "GroupBox3",
            .left = left,
            .top = 152,
            .width = 46,
            .height = 72,
            .visible = false,
            .handCursor = true,
            .transparent = true,
            .accessibleDescription = "Щелчок снимает гирю с рычага"};
}

// A hidden image that only holds a picture for drawing or copying elsewhere.
constexpr ControlSpec pictureHolder(const char* name, const char* parent, int left, int top,
                                    int width, int height, const char* picture, bool autoSize)
{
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

constexpr ControlSpec kExperimentPage[] = {
    {.kind = ControlKind::Label,
     .name = "Label8",
     .parent = "P3",
     .left = 669,
     .top = 164,
     .width = 540,
     .height = 61,
     .text = "Подвесить гирю :\r\nщелкнуть по  гире и по отверстию в рычаге.",
     .font = kArial24,
     .colour = Colour::Navy,
     .wordWrap = true},
    pictureHolder("Img_r_ravn", "P3", 724, 373, 37, 92, ":/lever_level.gif", false),
    pictureHolder("Img_r_left", "P3", 676, 373, 37, 92, ":/lever_left.gif", false),
    pictureHolder("Img_r_right", "P3", 764, 365, 37, 92, ":/lever_right.gif", false),
    {.kind = ControlKind::Label,
     .name = "Label2",
     .parent = "P3",
     .left = 677,
     .top = 228,
     .width = 540,
     .height = 69,
     .text = "Снять гирю :\r\nщелкнуть по  висящей гире.",
     .font = kArial24,
     .colour = Colour::Red,
     .wordWrap = true},
    {.kind = ControlKind::Label,
     .name = "Label4",
     .parent = "P3",
     .left = 668,
     .top = 20,
     .width = 384,
     .height = 27,
     .text = "Размер деления на рычаге - 10 см",
     .font = kArial24,
     .autoSize = true},
    {.kind = ControlKind::GroupBox,
     .name = "GroupBox3",
     .parent = "P3",
     .left = 8,
     .top = 8,
     .width = 657,
     .height = 490,
     .tabOrder = 0,
     .accessibleName = "Рычаг с гирями"},
    {.kind = ControlKind::GroupBox,
     .name = "GroupBox4",
     .parent = "P3",
     .left = 8,
     .top = 504,
     .width = 1193,
     .height = 105,
     .tabOrder = 1,
     .accessibleName = "Результаты опытов"},
    {.kind = ControlKind::CheckBox,
     .name = "CB",
     .parent = "P3",
     .left = 672,
     .top = 320,
     .width = 305,
     .height = 17,
     .text = "Показать плечи рычага",
     .font = kArial24,
     .tabOrder = 2,
     .accessibleDescription = "Нарисовать на рисунке плечи рычага стрелками от опоры до гирь"},

    {.kind = ControlKind::Image,
     .name = "Img_osn",
     .parent = "GroupBox3",
     .left = 8,
     .top = 16,
     .width = 641,
     .height = 473,
     .accessibleName = "Рисунок рычага"},
    stockWeight("Img_g2", 436, ":/weight2.gif", 2, "Гиря 2 Н"),
    stockWeight("Img_g3", 506, ":/weight3.gif", 3, "Гиря 3 Н"),
    stockWeight("Img_g4", 576, ":/weight4.gif", 4, "Гиря 4 Н"),
    hangingWeight("Img_L4", 66),
    {.kind = ControlKind::Label,
     .name = "Lbl_ravn",
     .parent = "GroupBox3",
     .left = 29,
     .top = 356,
     .width = 344,
     .height = 27,
     .text = "Рычаг находится в равновесии",
     .font = kArial24,
     .autoSize = true,
     .accessibleDescription = "Состояние рычага"},
    holeTarget("Img_L4D", 80, "Слева, 0,4 м от опоры. Щелчок подвешивает взятую гирю"),
    holeTarget("Img_L3D", 140, "Слева, 0,3 м от опоры. Щелчок подвешивает взятую гирю"),
    holeTarget("Img_L2D", 200, "Слева, 0,2 м от опоры. Щелчок подвешивает взятую гирю"),
    holeTarget("Img_L1D", 260, "Слева, 0,1 м от опоры. Щелчок подвешивает взятую гирю"),
    holeTarget("Img_P1D", 380, "Справа, 0,1 м от опоры. Щелчок подвешивает взятую гирю"),
    holeTarget("Img_P2D", 440, "Справа, 0,2 м от опоры. Щелчок подвешивает взятую гирю"),
    holeTarget("Img_P3D", 500, "Справа, 0,3 м от опоры. Щелчок подвешивает взятую гирю"),
    holeTarget("Img_P4D", 560, "Справа, 0,4 м от опоры. Щелчок подвешивает взятую гирю"),
    hangingWeight("Img_L3", 126),
    hangingWeight("Img_L2", 186),
    hangingWeight("Img_L1", 246),
    hangingWeight("Img_P1", 366),
    hangingWeight("Img_P2", 426),
    hangingWeight("Img_P3", 486),
    hangingWeight("Img_P4", 546),
    pictureHolder("Img_ten", "GroupBox3", 32, 432, 53, 39, ":/shadow.gif", true),
    stockWeight("Img_g1", 366, ":/weight1.gif", 1, "Гиря 1 Н"),
    pictureHolder("Img_vyb", "GroupBox3", 88, 288, 41, 65, nullptr, false),
};

} // namespace

LayoutTable experimentPageLayout()
{
    return kExperimentPage;
}

} // namespace leverlab
