// The title page and the procedure page: fixed content, nothing on them takes
// the focus or reacts to the mouse.
#include "pages/layoutTables.h"

namespace leverlab {

namespace {

// Shared by stepsHeading and questionsHeading on the procedure page, so a change here alters both;
// titleHeading uses kArial24 instead.
constexpr FontSpec kHeading{"Arial", 24, false, true};

// The group's row stands before the rows that name it as parent. illustration sits inside
// illustrationFrame with a 5 px border on each side: 80 + 5 = 85, 8 + 5 = 13, 247 - 10 = 237 and
// 160 - 10 = 150. Moving or resizing one of the two means changing the other by hand.
constexpr ControlSpec kTitlePage[] = {
    {.kind = ControlKind::Label,
     .name = "titleHeading",
     .parent = "titlePage",
     .left = 8,
     .top = 8,
     .width = 243,
     .height = 27,
     .text = QT_TRANSLATE_NOOP("Layout", "Лабораторная работа"),
     .font = kArial24,
     .autoSize = true},
    {.kind = ControlKind::GroupBox,
     .name = "titleGroup",
     .parent = "titlePage",
     .left = 8,
     .top = 48,
     .width = 977,
     .height = 385},
    {.kind = ControlKind::Shape,
     .name = "illustrationFrame",
     .parent = "titleGroup",
     .left = 80,
     .top = 8,
     .width = 247,
     .height = 160,
     .colour = Colour::ActiveCaption},
    {.kind = ControlKind::Image,
     .name = "titlePicture",
     .parent = "titleGroup",
     .left = 352,
     .top = 18,
     .width = 355,
     .height = 80,
     .picture = ":/title.pixels",
     .autoSize = true,
     .transparent = true,
     .accessibleName = QT_TRANSLATE_NOOP("Layout", "Проверка правила равновесия рычага")},
    {.kind = ControlKind::Image,
     .name = "illustration",
     .parent = "titleGroup",
     .left = 85,
     .top = 13,
     .width = 237,
     .height = 150,
     .picture = ":/illustration.pixels",
     .autoSize = true,
     .accessibleName =
         QT_TRANSLATE_NOOP("Layout", "Рисунок: рабочие у пирамид поднимают рычагом каменный блок")},
};

// The macro only marks the literal for translation and yields it unchanged, so it wraps the text
// here and not where the table uses the constant. The adjacent literals join into one source
// string, which is the lookup key: editing one character or line break orphans the existing
// translations. Steps 6 and 7 each run over two literals, hence the space that ends the first.
constexpr const char* kProcedureText = QT_TRANSLATE_NOOP(
    "Layout",
    "Цель работы: убедиться в истинности правила моментов.\r\n"
    "Оборудование: рычаг на опоре, набор грузов.\r\n"
    "Размер деления на рычаге соответствует 0,1 м.\r\n"
    "Вес гири указан в Ньютонах.\r\n"
    "Ход работы:\r\n"
    "1.Подвесить в левой и правой части рычага по одной гире.\r\n"
    "2.Если рычаг оказался не уравновешен, то изменить положение гирь или заменить гири.\r\n"
    "3.Записать результаты опыта в таблицу.\r\n"
    "4.Убедиться в равенстве моментов сил, действующих на левое и правое плечи рычага.\r\n"
    "5.Произвести не менее трех опытов.\r\n"
    "6.Выяснить условия при которых рычаг будет находиться в равновесии с использованием "
    "понятия момента силы.\r\n"
    "7.Произвести несколько опытов, располагая на каждом плече рычага произвольное число "
    "гирь.\r\n"
    "8.Убедиться в истинности правила моментов.\r\n"
    "9.Ответить на контрольные вопросы.");

// In question 7, F, H and L are Latin letters and "м" is Cyrillic.
constexpr const char* kQuestionsText =
    QT_TRANSLATE_NOOP("Layout", "1. Что называют рычагом?\r\n"
                                "2. Что называют точкой опоры рычага?\r\n"
                                "3. Что называют плечом рычага?\r\n"
                                "4. Какую линию называют линией действия силы?\r\n"
                                "5. Сформулируйте правило равновесия рычага.\r\n"
                                "6. Сформулируйте правило моментов сил.\r\n"
                                "7. F1=5H;  F2=2H;  L1=0,6м;  L2=1,5м;\r\n"
                                "    Находится ли рычаг в равновесии?");

constexpr ControlSpec kProcedurePage[] = {
    {.kind = ControlKind::GroupBox,
     .name = "procedureGroup",
     .parent = "procedurePage",
     .left = 8,
     .top = 8,
     .width = 1201,
     .height = 729},
    {.kind = ControlKind::Label,
     .name = "stepsHeading",
     .parent = "procedureGroup",
     .left = 16,
     .top = 16,
     .width = 147,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Ход работы:"),
     .font = kHeading,
     .colour = Colour::Blue,
     .autoSize = true},
    {.kind = ControlKind::Label,
     .name = "stepsText",
     .parent = "procedureGroup",
     .left = 8,
     .top = 56,
     .width = 1185,
     .height = 417,
     .text = kProcedureText,
     .font = kArial24,
     .wordWrap = true},
    {.kind = ControlKind::Label,
     .name = "questionsHeading",
     .parent = "procedureGroup",
     .left = 16,
     .top = 472,
     .width = 264,
     .height = 28,
     .text = QT_TRANSLATE_NOOP("Layout", "Контрольные вопросы:"),
     .font = kHeading,
     .colour = Colour::Blue,
     .autoSize = true},
    {.kind = ControlKind::Label,
     .name = "questionsText",
     .parent = "procedureGroup",
     .left = 8,
     .top = 504,
     .width = 953,
     .height = 217,
     .text = kQuestionsText,
     .font = kArial24,
     .wordWrap = true},
};

} // namespace

// The array has static storage, so the result stays usable for as long as a Page keeps it to set
// the texts again.
LayoutTable titlePageLayout()
{
    return kTitlePage;
}

QRect languageChooserPlace()
{
    // In the order x, y, width, height: the place covers x from 8 to 187 and y from 704 to 731.
    return {8, 704, 180, 28};
}

LayoutTable procedurePageLayout()
{
    // The two long texts are reached through pointers in the rows; they are string literals and
    // last as long as the program.
    return kProcedurePage;
}

} // namespace leverlab
