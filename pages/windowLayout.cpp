// The window's own controls: the five command buttons and the three page panels.
#include "pages/layoutTables.h"

#include "ui/calculatorPanel.h"

namespace leverlab {

namespace {

// The entries stand in tab order, which differs from the order on screen: from the top the buttons
// are at 560, 600, 640, 680 and 720, 40 px apart with gaps of 12 px. The three panels share one
// corner, and only experimentPage has a width here; the other two start at 0. The names are lookup
// keys: TitlePage finds its panel as "titlePage", so a rename must be made there too.
// QT_TRANSLATE_NOOP only marks a text for translation and leaves it in Russian, so whoever shows
// it must translate it in the context "Layout".
constexpr ControlSpec kWindow[] = {
    {.kind = ControlKind::Button,
     .name = "procedurePageButton",
     .parent = nullptr,
     .left = 1270,
     .top = 600,
     .width = 200,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Ход работы"),
     .font = kArial24,
     .tabOrder = 0,
     .accessibleDescription =
         QT_TRANSLATE_NOOP("Layout", "Открыть страницу с ходом работы и контрольными вопросами")},
    {.kind = ControlKind::Panel,
     .name = "titlePage",
     .parent = nullptr,
     .left = 8,
     .top = 8,
     .width = 0,
     .height = 745,
     .tabOrder = 1,
     .border = PagePanel::Border::Flat,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Титульная страница")},
    {.kind = ControlKind::Button,
     .name = "experimentPageButton",
     .parent = nullptr,
     .left = 1270,
     .top = 640,
     .width = 200,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Эксперимент"),
     .font = kArial24,
     .tabOrder = 2,
     .accessibleDescription =
         QT_TRANSLATE_NOOP("Layout", "Открыть страницу с рычагом и таблицей результатов")},
    {.kind = ControlKind::Button,
     .name = "calculatorButton",
     .parent = nullptr,
     .left = 1270,
     .top = 680,
     .width = 200,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Калькулятор"),
     .font = kArial24,
     .tabOrder = 3,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Запустить калькулятор")},
    {.kind = ControlKind::Button,
     .name = "titlePageButton",
     .parent = nullptr,
     .left = 1270,
     .top = 560,
     .width = 200,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Заставка"),
     .font = kArial24,
     .tabOrder = 4,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Открыть титульную страницу")},
    {.kind = ControlKind::Button,
     .name = "closeButton",
     .parent = nullptr,
     .left = 1270,
     .top = 720,
     .width = 200,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Закрыть"),
     .font = kArial24,
     .tabOrder = 5,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Закрыть программу")},
    {.kind = ControlKind::Panel,
     .name = "procedurePage",
     .parent = nullptr,
     .left = 8,
     .top = 8,
     .width = 0,
     .height = 745,
     .tabOrder = 6,
     .border = PagePanel::Border::Flat,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Страница хода работы")},
    {.kind = ControlKind::Panel,
     .name = "experimentPage",
     .parent = nullptr,
     .left = 8,
     .top = 8,
     .width = kOpenPageWidth,
     .height = 745,
     .tabOrder = 7,
     .border = PagePanel::Border::Sunken,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Страница эксперимента")},
};

} // namespace

// The table has static storage and lasts as long as the program, so a result that merely refers to
// it stays valid.
LayoutTable windowLayout()
{
    return kWindow;
}

// Gives the top left corner, in the same coordinates as the buttons. A panel of 240 x 300 would
// stand at 1370 - 120 = 1250 and 550 - 300 = 250. The numbers are written out, not read from
// kWindow, so moving the buttons' column or its top button means changing them here as well.
QPoint calculatorPlace()
{
    // Centred over the buttons' column (1270 to 1470), its foot 10 px above
    // "Заставка".
    return {1370 - CalculatorPanel::kWidth / 2, 550 - CalculatorPanel::kHeight};
}

} // namespace leverlab
