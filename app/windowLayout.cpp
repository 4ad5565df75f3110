// The window's own controls: the five command buttons and the three page panels.
#include "layout.h"

namespace leverlab {

namespace {

// The rows stand in tab order, 0 to 7, not in the order seen on screen. The buttons form one
// column at left 1270 with tops 40 pixels apart: Button4 at 560, then Button1, Button2, Button3,
// and Button5 at 720; at height 28 that leaves gaps of 12. The panels share the corner 8, 8 and so
// lie over one another. P1 and P2 have width 0 here, and P3 ends at 8 + 1225 = 1233, 37 pixels
// short of the buttons. A new row must name its fields in the order ControlSpec declares them.
constexpr ControlSpec kWindow[] = {
    {.kind = ControlKind::Button, .name = "Button1", .parent = nullptr, .left = 1270, .top = 600,
     .width = 200, .height = 28, .text = "Ход работы", .font = kArial24, .tabOrder = 0,
     .accessibleDescription = "Открыть страницу с ходом работы и контрольными вопросами"},
    {.kind = ControlKind::Panel, .name = "P1", .parent = nullptr, .left = 8, .top = 8, .width = 0,
     .height = 745, .tabOrder = 1, .border = TPanel::Border::Flat,
     .accessibleName = "Титульная страница"},
    {.kind = ControlKind::Button, .name = "Button2", .parent = nullptr, .left = 1270, .top = 640,
     .width = 200, .height = 28, .text = "Эксперимент", .font = kArial24, .tabOrder = 2,
     .accessibleDescription = "Открыть страницу с рычагом и таблицей результатов"},
    {.kind = ControlKind::Button, .name = "Button3", .parent = nullptr, .left = 1270, .top = 680,
     .width = 200, .height = 28, .text = "Калькулятор", .font = kArial24, .tabOrder = 3,
     .accessibleDescription = "Запустить калькулятор"},
    {.kind = ControlKind::Button, .name = "Button4", .parent = nullptr, .left = 1270, .top = 560,
     .width = 200, .height = 28, .text = "Заставка", .font = kArial24, .tabOrder = 4,
     .accessibleDescription = "Открыть титульную страницу"},
    {.kind = ControlKind::Button, .name = "Button5", .parent = nullptr, .left = 1270, .top = 720,
     .width = 200, .height = 28, .text = "Закрыть", .font = kArial24, .tabOrder = 5,
     .accessibleDescription = "Закрыть программу"},
    {.kind = ControlKind::Panel, .name = "P2", .parent = nullptr, .left = 8, .top = 8, .width = 0,
     .height = 745, .tabOrder = 6, .border = TPanel::Border::Flat,
     .accessibleName = "Страница хода работы"},
    {.kind = ControlKind::Panel, .name = "P3", .parent = nullptr, .left = 8, .top = 8,
     .width = 1225, .height = 745, .tabOrder = 7, .border = TPanel::Border::Sunken,
     .accessibleName = "Страница эксперимента"},
};

} // namespace

LayoutTable windowLayout()
{
    // The array has static storage, so its rows outlive the call.
    return kWindow;
}

} // namespace leverlab
