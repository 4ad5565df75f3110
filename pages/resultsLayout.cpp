// The results group: the table, the two check buttons with their verdicts and
// the reset button.
#include "pages/layoutTables.h"

namespace leverlab {

namespace {

// Used by both verdict labels; their colour is not set here, since ResultsGroup::showVerdict()
// picks green or red with each verdict.
constexpr FontSpec kVerdictFont{"Times New Roman", 24, true, true};

// ResultsGroup looks these controls up by name and type, so renaming a row or changing its kind
// needs the same change in its constructor. Tab order follows the numbers, not the positions:
// check 1, reset, table, check 2. Each verdict starts 2 px right of its button, 736 + 137 + 2 =
// 875, and the second line lies 30 px below the first. Both check buttons bear the same text, so
// only their descriptions tell them apart.
constexpr ControlSpec kResultsGroup[] = {
    {.kind = ControlKind::Label,
     .name = "row1Verdict",
     .parent = "resultsGroup",
     .left = 875,
     .top = 39,
     .width = 110,
     .height = 29,
     .text = "",
     .font = kVerdictFont,
     .wordWrap = true,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Итог проверки опыта 1")},
    {.kind = ControlKind::Label,
     .name = "row2Verdict",
     .parent = "resultsGroup",
     .left = 875,
     .top = 69,
     .width = 110,
     .height = 29,
     .text = "",
     .font = kVerdictFont,
     .wordWrap = true,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Итог проверки опыта 2")},
    {.kind = ControlKind::Button,
     .name = "checkRow1Button",
     .parent = "resultsGroup",
     .left = 736,
     .top = 39,
     .width = 137,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Проверить"),
     .font = kArial24,
     .tabOrder = 0,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Проверить строку 1 таблицы, опыт 1")},
    {.kind = ControlKind::Button,
     .name = "resetButton",
     .parent = "resultsGroup",
     .left = 1056,
     .top = 39,
     .width = 120,
     .height = 25,
     .text = QT_TRANSLATE_NOOP("Layout", "Сброс"),
     .font = kArial24,
     .tabOrder = 1,
     .accessibleDescription =
         QT_TRANSLATE_NOOP("Layout", "Очистить таблицу и снять с рычага все гири")},
    {.kind = ControlKind::Grid,
     .name = "resultsGrid",
     .parent = "resultsGroup",
     .left = 16,
     .top = 8,
     .width = 713,
     .height = 88,
     .font = kArial24,
     .tabOrder = 2,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Таблица результатов"),
     .accessibleDescription = QT_TRANSLATE_NOOP(
         "Layout", "Силы, плечи и моменты двух опытов; вводятся числа с запятой")},
    {.kind = ControlKind::Button,
     .name = "checkRow2Button",
     .parent = "resultsGroup",
     .left = 736,
     .top = 69,
     .width = 137,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Проверить"),
     .font = kArial24,
     .tabOrder = 3,
     .accessibleDescription = QT_TRANSLATE_NOOP("Layout", "Проверить строку 2 таблицы, опыт 2")},
};

} // namespace

// ResultsGroup::showVerdict() builds a check button's accessible name from the button's current
// text, so after a language change the texts of this table must be set before
// ResultsGroup::retranslate() runs.
LayoutTable resultsGroupLayout()
{
    return kResultsGroup;
}

} // namespace leverlab
