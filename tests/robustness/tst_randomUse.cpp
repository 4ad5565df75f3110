// Random use of the whole window: long sequences of the pupil's real events
// (clicks through the window, typed and pasted cell texts, the keys of the
// lever's rows, weights dragged by the mouse and by a finger) from fixed seeds.
// A small model of what each event must do runs beside the window, and after
// every event everything that follows from the weights, the selection, the
// check box, the page and the verdicts is compared with it.
#include "core/answer/rowVerdict.h"
#include "core/lever/leverState.h"
#include "core/number/textToNumber.h"
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "ui/application.h"
#include "ui/focusRing.h"
#include "ui/textGrid.h"
#include "ui/weightDrag.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace leverlab;
using leverlab::testing::FakeSystem;
using leverlab::testing::RecordingMessageBoxes;

namespace {

// For the helpers below: fails the test and returns false from the helper;
// callers wrap the helper in QVERIFY so that the test stops there too.
#define REQUIRE(cond)                                                                              \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, "", __FILE__, __LINE__))               \
            return false;                                                                          \
    } while (false)

#define REQUIRE2(cond, what)                                                                       \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, qPrintable(what), __FILE__, __LINE__)) \
            return false;                                                                          \
    } while (false)

enum Kind
{
    StockWeight,
    HoleTarget,
    HangingWeight,
    HiddenWeight,
    CheckBoxClick,
    CheckBoxSpace,
    Reset,
    PageButton,
    TypedText,
    PastedText,
    CheckRow1,
    CheckRow2,
    ClosedPageClick,
    LeverKey,
    Drag,
    kKinds
};
constexpr const char* kKindNames[kKinds] = {"stock weight",
                                            "hole target",
                                            "hanging weight",
                                            "hidden hanging weight",
                                            "check box click",
                                            "check box space",
                                            "reset",
                                            "page button",
                                            "typed text",
                                            "pasted text",
                                            "check row 1",
                                            "check row 2",
                                            "click on a closed page",
                                            "key on the lever",
                                            "drag"};

enum Outcome
{
    Correct,
    Wrong,
    Incomplete,
    NoNumber,
    Overflow,
    kOutcomes
};
constexpr const char* kOutcomeNames[kOutcomes] = {"Верно!", "Неверно!", "empty cell", "no number",
                                                  "overflow"};

// The holes in the keyboard's order, on the screen from left to right, as
// indices of L1 ... P4.
constexpr int kHoleOnScreen[8] = {3, 2, 1, 0, 4, 5, 6, 7};

// Holes L1 ... P4: scene x of the hole and the top end of its string for balance 0, 1, 2.
constexpr int kHoleX[8] = {260, 200, 140, 80, 380, 440, 500, 560};
constexpr int kStringTop[8][3] = {{123, 133, 113}, {123, 143, 103}, {123, 153, 93}, {123, 163, 83},
                                  {123, 113, 133}, {123, 103, 143}, {123, 93, 153}, {123, 83, 163}};
constexpr int kTargetLefts[8] = {260, 200, 140, 80, 380, 440, 500, 560};
constexpr int kWeightLefts[8] = {246, 186, 126, 66, 366, 426, 486, 546};

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kSilver = qRgb(192, 192, 192);
const QString kBalancedText = QStringLiteral("Рычаг находится в равновесии");
const QString kUnbalancedText = QStringLiteral("Рычаг не уравновешен");
const QString kFillAll = QStringLiteral("Заполните все поля!");

// Top of the hole target of hole i (L1 ... P4) for the lever state.
int expectedTargetTop(int i, int balance)
{
    if (balance == int(Balance::Level))
        return 130;
    const bool left = i < 4;
    const bool down = left == (balance == int(Balance::LeftDown));
    const int k = i % 4 + 1;
    return 130 + (down ? 10 * k : -10 * k);
}

// What the window must show, kept by the test from the events alone.
struct Model
{
    std::array<int, 8> weights{}; // L1 ... P4 [N]
    int picked = 0;
    bool arms = false;
    int page = 0; // 0 title, 1 procedure, 2 experiment
    QString verdict[2];
    QColor verdictColour[2];
    QStringList messages;
    QStringList errors;
    // The keyboard in the lever's rows: where each row's focus stands (a
    // stock weight 0 ... 3, a hole in the screen's order 0 ... 7), and which
    // row has the focus after a key there (none after any other event).
    int stockAt = 0;
    int holeAt = 0;
    enum class Row
    {
        None,
        Stock,
        Holes
    } row = Row::None;

    int leftMoment() const { return weights[0] + 2 * weights[1] + 3 * weights[2] + 4 * weights[3]; }
    int rightMoment() const
    {
        return weights[4] + 2 * weights[5] + 3 * weights[6] + 4 * weights[7];
    }
    int balance() const
    {
        const int l = leftMoment();
        const int r = rightMoment();
        return l == r ? 0 : l > r ? 1 : 2;
    }
};

// One key as the keyboard delivers it.
struct Stroke
{
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

using Cells = std::array<std::array<QString, TextGrid::kColumns>, TextGrid::kRows>;

// A character that no typed key may bring into a cell: everything but digits
// and the comma.
bool filteredOut(QChar c)
{
    return !(c.isDigit() && c.unicode() < 0x80) && c != u',';
}

} // namespace

class tst_randomUse : public QObject
{
    Q_OBJECT
public:
    explicit tst_randomUse(RecordingMessageBoxes& boxes) : m_boxes(boxes) {}

private Q_SLOTS:
    void randomUse_data();
    void randomUse();
    void cleanup();

private:
    [[nodiscard]] bool makeForm();
    [[nodiscard]] bool runEvent(Kind kind, int event);
    [[nodiscard]] bool verify();
    [[nodiscard]] bool clickCell(int col, int row);
    [[nodiscard]] bool type(const Stroke& s);
    [[nodiscard]] bool typeText();
    [[nodiscard]] bool pasteText();
    [[nodiscard]] bool checkRow(int row);
    [[nodiscard]] bool leverKey();
    [[nodiscard]] bool drag();
    Kind nextKind();
    QString randomPaste(int col);
    QString rightText(int col);
    std::pair<int, int> cellToFill();
    bool isRight(int col, const QString& text) const;
    QString momentText();
    Cells cells() const;

    std::uint32_t pick(std::uint32_t n) { return m_rng() % n; }
    bool chance(int percent) { return pick(100) < std::uint32_t(percent); }
    void note(const QString& what);

    PictureBox* stock(int n) const;
    PictureBox* target(int i) const;
    PictureBox* hanging(int i) const;
    PagePanel* panel(int page) const;

    RecordingMessageBoxes& m_boxes;
    FakeSystem m_system;
    std::unique_ptr<LabWindow> m_form;
    Model m_model;
    std::mt19937 m_rng;
    std::array<int, kKinds> m_kinds{};
    std::array<int, kOutcomes> m_outcomes{};
    std::deque<QString> m_recent; // the last events, for the report of a failure
    const std::unique_ptr<QPointingDevice> m_touchscreen{QTest::createTouchDevice()};
};

PictureBox* tst_randomUse::stock(int n) const
{
    return named::stockWeights(*m_form).at(n - 1);
}

PictureBox* tst_randomUse::target(int i) const
{
    return named::holeTargets(*m_form).at(i);
}

PictureBox* tst_randomUse::hanging(int i) const
{
    return named::hangingWeights(*m_form).at(i);
}

PagePanel* tst_randomUse::panel(int page) const
{
    PagePanel* const p[] = {named::titlePage(*m_form), named::procedurePage(*m_form),
                            named::experimentPage(*m_form)};
    return p[page];
}

void tst_randomUse::note(const QString& what)
{
    m_recent.push_back(what);
    if (m_recent.size() > 40)
        m_recent.pop_front();
}

Cells tst_randomUse::cells() const
{
    Cells out;
    for (int row = 0; row < TextGrid::kRows; ++row)
        for (int col = 0; col < TextGrid::kColumns; ++col)
            out[row][col] = named::resultsGrid(*m_form)->cell(col, row);
    return out;
}

bool tst_randomUse::makeForm()
{
    m_form.reset();
    m_boxes.messages.clear();
    m_boxes.errors.clear();
    m_form = std::make_unique<LabWindow>(
        Services{&m_system.display, &m_system.calculator, &m_boxes, U','});
    m_form->show();
    REQUIRE(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    REQUIRE(QTest::qWaitForWindowActive(m_form.get()));
    m_model = Model{};
    for (QColor& c : m_model.verdictColour)
        c = named::row1Verdict(*m_form)->colour();
    return true;
}

void tst_randomUse::cleanup()
{
    m_form.reset();
}

// A click through the window at the centre of the control: the window's
// hit-testing decides which control gets it.
static void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

bool tst_randomUse::clickCell(int col, int row)
{
    const QRect r = named::resultsGrid(*m_form)->visualRect(
        named::resultsGrid(*m_form)->model()->index(row, col));
    QTest::mouseClick(named::resultsGrid(*m_form)->viewport(), Qt::LeftButton, {}, r.center());
    REQUIRE(named::resultsGrid(*m_form)->currentColumn() == col);
    REQUIRE(named::resultsGrid(*m_form)->currentRow() == row);
    return true;
}

// Sends one key to the widget with the keyboard focus. Enter is discarded by
// the key filter: it neither opens nor closes an editor, nor changes a text.
bool tst_randomUse::type(const Stroke& s)
{
    QWidget* focus = QApplication::focusWidget();
    REQUIRE(focus);
    const bool editing = named::resultsGrid(*m_form)->isEditing();
    const Cells before = s.key == Qt::Key_Return ? cells() : Cells{};
    QTest::sendKeyEvent(QTest::Click, focus, s.key, s.text, s.modifiers);
    if (s.key == Qt::Key_Return) {
        REQUIRE(named::resultsGrid(*m_form)->isEditing() == editing);
        REQUIRE(cells() == before);
    }
    // A cell follows its editor with every change.
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        REQUIRE(line->text() ==
                named::resultsGrid(*m_form)->cell(named::resultsGrid(*m_form)->currentColumn(),
                                                  named::resultsGrid(*m_form)->currentRow()));
    return true;
}

bool tst_randomUse::typeText()
{
    static const QString latin = QStringLiteral("abexzEHOP");
    static const QString cyrillic = QStringLiteral("аджмнорыяБДЖМНЯ");
    const bool number = chance(50);
    const auto [col, row] =
        number ? cellToFill()
               : std::pair{chance(85) ? 1 + int(pick(6)) : 0, chance(85) ? 1 + int(pick(2)) : 0};
    REQUIRE(clickCell(col, row));
    if (number) {
        // A number over the whole text of the cell's editor; a point types a comma.
        QString number = chance(85) ? rightText(col)
                                    : QString::number(pick(5)) + u',' + QString::number(pick(10));
        if (chance(30))
            number.replace(u',', u'.');
        note(QStringLiteral("typed \"%1\" over [%2, %3]").arg(number).arg(col).arg(row));
        REQUIRE(type({Qt::Key_F2, QString()}));
        REQUIRE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        REQUIRE(type({Qt::Key_A, QString(), Qt::ControlModifier}));
        for (QChar c : number)
            REQUIRE(type({c.isDigit() ? Qt::Key(c.unicode())
                          : c == u',' ? Qt::Key_Comma
                                      : Qt::Key_Period,
                          QString(c)}));
        const QString now = named::resultsGrid(*m_form)->cell(col, row);
        REQUIRE2(now == QString(number).replace(u'.', u','), now);
        return true;
    }
    const Cells before = cells();
    const int length = 1 + int(pick(8));
    QString shown;
    for (int i = 0; i < length; ++i) {
        Stroke s{Qt::Key_unknown, QString()};
        switch (pick(12)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const char d = char('0' + pick(10));
            s = {Qt::Key(Qt::Key_0 + (d - '0')), QString(QChar(d))};
            break;
        }
        case 4:
            s = {Qt::Key_Comma, QStringLiteral(",")};
            break;
        case 5:
            s = {Qt::Key_Period, QStringLiteral(".")};
            break;
        case 6: {
            const QChar c = latin[pick(latin.size())];
            s = {Qt::Key(c.toUpper().unicode()), QString(c)};
            break;
        }
        case 7: {
            const QChar c = cyrillic[pick(cyrillic.size())];
            s = {Qt::Key(c.toUpper().unicode()), QString(c)};
            break;
        }
        case 8: {
            const Stroke signs[] = {{Qt::Key_Space, QStringLiteral(" ")},
                                    {Qt::Key_Plus, QStringLiteral("+")},
                                    {Qt::Key_Minus, QStringLiteral("-")}};
            s = signs[pick(3)];
            break;
        }
        case 9:
            s = {Qt::Key_Backspace, QStringLiteral("\b")};
            break;
        case 10:
            s = {Qt::Key_Return, QStringLiteral("\r")};
            break;
        default: {
            const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            s = {arrows[pick(4)], QString()};
            break;
        }
        }
        shown += s.text.isEmpty()  ? QStringLiteral("<arrow>")
                 : s.text == u'\b' ? QStringLiteral("<bs>")
                 : s.text == u'\r' ? QStringLiteral("<cr>")
                                   : s.text;
        REQUIRE(type(s));
    }
    note(QStringLiteral("typed \"%1\" at [%2, %3]").arg(shown).arg(col).arg(row));
    // Typing brings nothing but digits and commas into any cell.
    const Cells after = cells();
    for (int r = 0; r < TextGrid::kRows; ++r)
        for (int c = 0; c < TextGrid::kColumns; ++c)
            for (QChar ch : after[r][c])
                if (filteredOut(ch))
                    REQUIRE2(after[r][c].count(ch) <= before[r][c].count(ch),
                             QStringLiteral("[%1, %2] \"%3\" was \"%4\"")
                                 .arg(c)
                                 .arg(r)
                                 .arg(after[r][c], before[r][c]));
    return true;
}

// The moment of the left arm as a pupil might write it.
QString tst_randomUse::momentText()
{
    const int n = m_model.leftMoment();
    const QString whole = QString::number(n / 10);
    const QString tenth = QString::number(n % 10);
    switch (pick(4)) {
    case 0:
        return n % 10 == 0 ? whole : whole + u',' + tenth;
    case 1:
        return whole + u',' + tenth + u'0';
    case 2:
        return n < 10 ? u',' + tenth : whole + u',' + tenth;
    default:
        return u' ' + whole + u',' + tenth + u' ';
    }
}

// Whether the cell's text is what rightText gives for the present lever.
bool tst_randomUse::isRight(int col, const QString& text) const
{
    try {
        const double value = roundToDouble(textToNumber(text.toStdString(), U','));
        return value == (col == 1 || col == 3 ? 1.0 : double(m_model.leftMoment()) / 10);
    } catch (const std::exception&) {
        return false;
    }
}

// An entry cell, mostly the first of a row that is not yet right, so that
// rows get full and some of them right.
std::pair<int, int> tst_randomUse::cellToFill()
{
    const int row = 1 + int(pick(2));
    if (chance(85))
        for (int col = 1; col <= 6; ++col)
            if (!isRight(col, named::resultsGrid(*m_form)->cell(col, row)))
                return {col, row};
    return {1 + int(pick(6)), row};
}

// What makes the row right for the present lever: 1 N at the arm of the left
// moment, and that moment twice.
QString tst_randomUse::rightText(int col)
{
    if (col == 1 || col == 3)
        return chance(50) ? QStringLiteral("1") : QStringLiteral("1,0");
    return momentText().trimmed();
}

QString tst_randomUse::randomPaste(int col)
{
    switch (pick(16)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return col == 1 || col == 3 ? rightText(col) : momentText();
    case 6:
        return QString::number(pick(5)) + u',' + QString::number(pick(10));
    case 7: {
        const QString forms[] = {"+2e0", "3E-1", ",5", "3,",     ",",
                                 "0",    "  2",  "-0", "1e-400", "4,0E0"};
        return forms[pick(10)];
    }
    case 8:
        return QStringLiteral("1,2,3");
    case 9:
        return chance(50) ? QStringLiteral("1E400") : QStringLiteral("-1e4000");
    case 10: {
        QString digits;
        const int n = 1 + int(pick(400));
        for (int i = 0; i < n; ++i)
            digits += QChar(u'1' + char16_t(pick(9)));
        return digits;
    }
    case 11:
        return QStringLiteral("<b>0,2</b>");
    case 12:
        return QString();
    case 13:
        return chance(50) ? QStringLiteral("0.3") : QStringLiteral("   ");
    case 14: {
        const QString junk[] = {"два", "1 2", "e5", "+", "-,", "1e", "NaN", "inf", "0x10", "١٢"};
        return junk[pick(10)];
    }
    default: {
        static const QString alphabet = QStringLiteral("0123456789,.eE+- жЖ");
        QString s;
        const int n = int(pick(12));
        for (int i = 0; i < n; ++i)
            s += alphabet[pick(alphabet.size())];
        return s;
    }
    }
}

// The clipboard's text into the editor of a cell with Ctrl+V, over the whole
// old text (Ctrl+A first) or at the cursor.
bool tst_randomUse::pasteText()
{
    const auto [col, row] = chance(10) ? std::pair{int(pick(7)), int(pick(3))} : cellToFill();
    const QString text = randomPaste(col);
    const bool whole = chance(80);
    note(QStringLiteral("pasted \"%1\" at [%2, %3]%4")
             .arg(text.size() > 60
                      ? text.left(20) + QStringLiteral("...(%1 chars)").arg(text.size())
                      : text)
             .arg(col)
             .arg(row)
             .arg(whole ? "" : " at the cursor"));
    QGuiApplication::clipboard()->setText(text);
    REQUIRE(clickCell(col, row));
    REQUIRE(type({Qt::Key_F2, QString()}));
    REQUIRE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    if (whole)
        REQUIRE(type({Qt::Key_A, QString(), Qt::ControlModifier}));
    REQUIRE(type({Qt::Key_V, QString(), Qt::ControlModifier}));
    const QString now = named::resultsGrid(*m_form)->cell(col, row);
    if (whole)
        REQUIRE2(now == text, now);
    else
        REQUIRE2(now.contains(text), now);
    return true;
}

// The outcome of a check worked out by the results core from the cell texts
// as they stand, against the left moment of the model's weights.
bool tst_randomUse::checkRow(int row)
{
    const Cells before = cells();
    std::array<std::string, 6> texts;
    for (int col = 1; col <= 6; ++col)
        texts[col - 1] = before[row][col].toStdString();
    const double leftMoment = double(m_model.leftMoment()) / 10;
    try {
        switch (leverlab::checkRow(texts, leftMoment, U',')) {
        case Verdict::Incomplete:
            m_model.messages << kFillAll;
            ++m_outcomes[Incomplete];
            break;
        case Verdict::Correct:
            m_model.verdict[row - 1] = QStringLiteral("Верно!");
            m_model.verdictColour[row - 1] = kGreen;
            ++m_outcomes[Correct];
            break;
        case Verdict::Wrong:
            m_model.verdict[row - 1] = QStringLiteral("Неверно!");
            m_model.verdictColour[row - 1] = kRed;
            ++m_outcomes[Wrong];
            break;
        }
    } catch (const std::exception& e) {
        const QString message = errorBoxMessage(e);
        m_model.errors << message;
        ++m_outcomes[message == QStringLiteral("Floating point overflow.") ? Overflow : NoNumber];
    }
    note(QStringLiteral("check of row %1: %2")
             .arg(row)
             .arg(QStringList(before[row].begin() + 1, before[row].end()).join(u'|').left(200)));
    click(row == 1 ? named::checkRow1Button(*m_form) : named::checkRow2Button(*m_form));
    // The check writes no cell.
    REQUIRE(cells() == before);
    return true;
}

// One of the keys of the lever's rows, pressed on the member that has the
// focus; the focus is first brought into the rows by Tab from "Закрыть".
bool tst_randomUse::leverKey()
{
    using Row = Model::Row;
    Model& m = m_model;
    if (m.row == Row::None) {
        named::closeButton(*m_form)->setFocus(Qt::TabFocusReason);
        REQUIRE(type({Qt::Key_Tab, QString()}));
        m.row = Row::Stock;
        if (chance(50)) {
            REQUIRE(type({Qt::Key_Tab, QString()}));
            m.row = Row::Holes;
        }
    }
    static const Stroke keys[] = {{Qt::Key_Tab, QString()},
                                  {Qt::Key_Backtab, QString(), Qt::ShiftModifier},
                                  {Qt::Key_Left, QString()},
                                  {Qt::Key_Right, QString()},
                                  {Qt::Key_Home, QString()},
                                  {Qt::Key_End, QString()},
                                  {Qt::Key_Space, QStringLiteral(" ")},
                                  {Qt::Key_Return, QStringLiteral("\r")},
                                  {Qt::Key_Delete, QString()},
                                  {Qt::Key_Backspace, QStringLiteral("\b")},
                                  {Qt::Key_Escape, QString()},
                                  {Qt::Key_1, QStringLiteral("1")},
                                  {Qt::Key_2, QStringLiteral("2")},
                                  {Qt::Key_3, QStringLiteral("3")},
                                  {Qt::Key_4, QStringLiteral("4")}};
    const Stroke& key = keys[pick(std::size(keys))];
    note(QStringLiteral("key %1 in the %2 row at %3")
             .arg(QKeySequence(key.key).toString())
             .arg(m.row == Row::Stock ? "stock" : "hole")
             .arg(m.row == Row::Stock ? m.stockAt : m.holeAt));
    REQUIRE(type(key));

    int& at = m.row == Row::Stock ? m.stockAt : m.holeAt;
    const int last = m.row == Row::Stock ? 3 : 7;
    const int hole = kHoleOnScreen[m.holeAt];
    switch (key.key) {
    case Qt::Key_Tab:
        m.row = m.row == Row::Stock ? Row::Holes : Row::None;
        break;
    case Qt::Key_Backtab:
        m.row = m.row == Row::Holes ? Row::Stock : Row::None;
        break;
    case Qt::Key_Left:
        at = std::max(at - 1, 0);
        break;
    case Qt::Key_Right:
        at = std::min(at + 1, last);
        break;
    case Qt::Key_Home:
        at = 0;
        break;
    case Qt::Key_End:
        at = last;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
        if (m.row == Row::Stock) {
            m.picked = m.stockAt + 1;
            m.row = Row::Holes;
        } else if (m.picked != 0) {
            m.weights[hole] = m.picked;
            m.picked = 0;
        }
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (m.row == Row::Holes)
            m.weights[hole] = 0;
        break;
    case Qt::Key_Escape:
        m.picked = 0;
        break;
    default: // a digit
        if (m.row == Row::Holes) {
            m.weights[hole] = key.key - Qt::Key_0;
            m.picked = 0;
        }
        break;
    }
    return true;
}

Kind tst_randomUse::nextKind()
{
    if (m_model.page != 2)
        return chance(40) ? PageButton : ClosedPageClick;
    struct Share
    {
        Kind kind;
        int weight;
    };
    static constexpr Share shares[] = {{StockWeight, 14},  {HoleTarget, 14},   {HangingWeight, 14},
                                       {CheckBoxClick, 3}, {CheckBoxSpace, 2}, {Reset, 1},
                                       {PageButton, 3},    {TypedText, 14},    {PastedText, 14},
                                       {CheckRow1, 6},     {CheckRow2, 6},     {LeverKey, 14},
                                       {Drag, 10}};
    int total = 0;
    for (const Share& s : shares)
        total += s.weight;
    int at = int(pick(std::uint32_t(total)));
    for (const Share& s : shares) {
        if (at < s.weight)
            return s.kind;
        at -= s.weight;
    }
    return StockWeight;
}

// A stock weight or a hanging weight pressed and carried, by the mouse or a
// finger, to a hole's target, to where a weight hangs (its own place too), off
// the lever or less than the start-drag distance (a click), and let go or
// cancelled with Escape.
bool tst_randomUse::drag()
{
    LabWindow& f = *m_form;
    QWindow* const window = f.windowHandle();
    const auto inWindow = [&f](const QWidget* w, QPoint at) { return w->mapTo(&f, at); };
    std::vector<int> hung;
    for (int h = 0; h < 8; ++h)
        if (m_model.weights[h] != 0)
            hung.push_back(h);
    const bool fromStock = hung.empty() || chance(50);
    const int from = fromStock ? 1 + int(pick(4)) : hung[pick(std::uint32_t(hung.size()))];
    QWidget* const source = fromStock ? stock(from) : hanging(from);
    const QPoint start = inWindow(source, source->rect().center());

    int to = -1; // a hole; -1 off the lever
    QPoint end;
    switch (pick(5)) {
    case 0:
    case 1:
        to = int(pick(8));
        end = inWindow(target(to), target(to)->rect().center());
        break;
    case 2:
        to = int(pick(8));
        end = named::sceneGroup(f)->mapTo(&f, hanging(to)->geometry().topLeft() +
                                                  QPoint(int(pick(46)), int(pick(72))));
        break;
    case 3:
        end = inWindow(named::sceneGroup(f), QPoint(int(pick(640)), 275 + int(pick(75))));
        break;
    default:
        end = start + QPoint(int(pick(QApplication::startDragDistance())), 0);
        break;
    }
    const bool click = (end - start).manhattanLength() < QApplication::startDragDistance();
    const bool touch = chance(40);
    const bool escape = !click && chance(10);
    note(QStringLiteral("drag by %1 of %2 %3 to %4 %5, %6")
             .arg(touch ? "touch" : "mouse", fromStock ? "stock weight" : "hanging weight")
             .arg(from)
             .arg(click    ? "a short move"
                  : to < 0 ? "off the lever"
                           : "hole")
             .arg(to)
             .arg(escape ? "Escape" : "released"));

    if (touch) {
        QTest::touchEvent(window, m_touchscreen.get()).press(0, start, window);
        QTest::touchEvent(window, m_touchscreen.get()).move(0, (start + end) / 2, window);
        QTest::touchEvent(window, m_touchscreen.get()).move(0, end, window);
    } else {
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, (start + end) / 2);
        QTest::mouseMove(window, end);
    }
    REQUIRE2(named::weightDrag(f)->isDragging() == !click, m_recent.back());
    if (escape)
        QTest::keyClick(window, Qt::Key_Escape);
    if (touch)
        QTest::touchEvent(window, m_touchscreen.get()).release(0, end, window);
    else
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);

    if (click) {
        if (fromStock)
            m_model.picked = from;
        else
            m_model.weights[from] = 0;
        return true;
    }
    m_model.picked = 0;
    if (escape)
        return true;
    if (fromStock) {
        if (to >= 0)
            m_model.weights[to] = from;
    } else if (to != from) {
        if (to >= 0)
            m_model.weights[to] = m_model.weights[from];
        m_model.weights[from] = 0;
    }
    return true;
}

bool tst_randomUse::runEvent(Kind kind, int event)
{
    LabWindow& f = *m_form;
    switch (kind) {
    case StockWeight: {
        const int n = 1 + int(pick(4));
        note(QStringLiteral("stock weight %1 N").arg(n));
        click(stock(n));
        m_model.picked = n;
        break;
    }
    case HoleTarget: {
        const int i = int(pick(8));
        note(QStringLiteral("hole target %1").arg(i));
        click(target(i));
        if (m_model.picked != 0) {
            m_model.weights[i] = m_model.picked;
            m_model.picked = 0;
        }
        break;
    }
    case HangingWeight:
    case HiddenWeight: {
        // Mostly one that hangs, now and then a hidden one.
        std::vector<int> hung;
        for (int h = 0; h < 8; ++h)
            if (m_model.weights[h] != 0)
                hung.push_back(h);
        const int i =
            !hung.empty() && chance(70) ? hung[pick(std::uint32_t(hung.size()))] : int(pick(8));
        kind = m_model.weights[i] != 0 ? HangingWeight : HiddenWeight;
        note(QStringLiteral("hanging weight %1 (%2)")
                 .arg(i)
                 .arg(m_model.weights[i] ? "shown" : "hidden"));
        click(hanging(i));
        m_model.weights[i] = 0; // a click on a hidden one does nothing: it is 0 already
        break;
    }
    case CheckBoxClick:
        note(QStringLiteral("check box click"));
        click(named::armsCheckBox(f));
        m_model.arms = !m_model.arms;
        break;
    case CheckBoxSpace:
        note(QStringLiteral("check box space"));
        named::armsCheckBox(f)->setFocus(Qt::TabFocusReason);
        REQUIRE(QApplication::focusWidget() == named::armsCheckBox(f));
        REQUIRE(type({Qt::Key_Space, QStringLiteral(" ")}));
        m_model.arms = !m_model.arms;
        break;
    case Reset:
        note(QStringLiteral("reset"));
        click(named::resetButton(f));
        m_model.weights = {};
        m_model.verdict[0].clear();
        m_model.verdict[1].clear();
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 6; ++col)
                REQUIRE(named::resultsGrid(f)->cell(col, row).isEmpty());
        break;
    case PageButton: {
        // Mostly to the experiment page, which the other kinds need open.
        const int page = chance(60) ? 2 : int(pick(2));
        QPushButton* const buttons[] = {named::titlePageButton(f), named::procedurePageButton(f),
                                        named::experimentPageButton(f)};
        note(QStringLiteral("page %1").arg(page));
        click(buttons[page]);
        m_model.page = page;
        break;
    }
    case TypedText:
        REQUIRE(typeText());
        break;
    case PastedText:
        REQUIRE(pasteText());
        break;
    case CheckRow1:
    case CheckRow2:
        REQUIRE(checkRow(kind == CheckRow1 ? 1 : 2));
        break;
    case ClosedPageClick: {
        // A click where a control of the collapsed experiment page stands.
        QWidget* const controls[] = {stock(1 + int(pick(4))),   target(int(pick(8))),
                                     hanging(int(pick(8))),     named::armsCheckBox(f),
                                     named::checkRow1Button(f), named::resetButton(f),
                                     named::checkRow2Button(f), named::resultsGrid(f)->viewport()};
        QWidget* w = controls[pick(8)];
        const Cells before = cells();
        note(QStringLiteral("click on the closed page at %1").arg(w->objectName()));
        click(w);
        REQUIRE(cells() == before);
        break;
    }
    case LeverKey:
        REQUIRE(leverKey());
        break;
    case Drag:
        REQUIRE(drag());
        break;
    case kKinds:
        break;
    }
    if (kind != LeverKey)
        m_model.row = Model::Row::None;
    ++m_kinds[kind];
    if (!verify()) {
        qWarning("after event %d (%s); the last events:", event, kKindNames[kind]);
        for (const QString& e : m_recent)
            qWarning("  %s", qPrintable(e));
        return false;
    }
    return true;
}

bool tst_randomUse::verify()
{
    LabWindow& f = *m_form;
    const Model& m = m_model;
    const LeverState& s = f.experiment().lever().state();

    std::array<int, 8> weights{};
    for (int i = 0; i < 8; ++i)
        weights[i] = weightAt(s, kAllHoles[i]);
    REQUIRE(weights == m.weights);
    REQUIRE(s.selectedWeight == m.picked);
    // The stock weight picked up says so, and none other.
    for (int n = 1; n <= 4; ++n)
        REQUIRE(stock(n)->isChecked() == (n == m.picked));

    const int balance = m.balance();
    REQUIRE(int(s.balance) == balance);
    // The doubles nearest to n/10: a correctly rounded division of small integers.
    REQUIRE(s.leftMoment == double(m.leftMoment()) / 10);
    REQUIRE(s.rightMoment == double(m.rightMoment()) / 10);
    REQUIRE(named::statusLabel(f)->text() == (balance == 0 ? kBalancedText : kUnbalancedText));
    REQUIRE(named::statusLabel(f)->colour() == (balance == 0 ? kGreen : kRed));

    const QImage& scene = f.experiment().scene();
    for (int i = 0; i < 8; ++i) {
        const QString hole = QStringLiteral("hole %1").arg(i);
        const int top = expectedTargetTop(i, balance);
        REQUIRE2(target(i)->geometry() == QRect(kTargetLefts[i], top, 17, 17), hole);
        REQUIRE2(hanging(i)->geometry() == QRect(kWeightLefts[i], top + 22, 46, 72), hole);
        const bool hung = m.weights[i] != 0;
        REQUIRE2(hanging(i)->isVisibleTo(named::sceneGroup(f)) == hung, hole);
        if (hung)
            REQUIRE2(hanging(i)->picture() == stock(m.weights[i])->picture(), hole);
        // The string hangs from the hole's centre down to the hook.
        const int y1 = kStringTop[i][balance];
        for (int dy : {3, 10, 17})
            REQUIRE2((scene.pixel(kHoleX[i], y1 + dy) == kBlack) == hung, hole);
    }
    // The axis of the arms is drawn exactly when they are asked for and a weight hangs.
    const bool axis = m.arms && m.leftMoment() + m.rightMoment() != 0;
    REQUIRE(scene.pixel(320, 50) == (axis ? kSilver : kWhite));

    REQUIRE(named::armsCheckBox(f)->isChecked() == m.arms);
    for (int page = 0; page < 3; ++page)
        REQUIRE(panel(page)->width() == (page == m.page ? 1225 : 0));
    TextLabel* const verdicts[] = {named::row1Verdict(f), named::row2Verdict(f)};
    for (int row = 0; row < 2; ++row) {
        REQUIRE(verdicts[row]->text() == m.verdict[row]);
        REQUIRE(verdicts[row]->colour() == m.verdictColour[row]);
    }
    // The keyboard's focus, and the ring that shows it after a key alone.
    const QWidget* focus = QApplication::focusWidget();
    if (m.row == Model::Row::Stock)
        REQUIRE(focus == stock(m.stockAt + 1));
    if (m.row == Model::Row::Holes)
        REQUIRE(focus == target(kHoleOnScreen[m.holeAt]));
    REQUIRE(named::focusRing(f)->isVisible() == (m.row != Model::Row::None));
    // No weight is left on its way.
    REQUIRE(!named::weightDrag(f)->isDragging());
    REQUIRE(!named::weightDrag(f)->draggedPicture()->isVisible());
    REQUIRE(!named::weightDrag(f)->dropRing()->isVisible());
    for (int i = 0; i < 8; ++i)
        REQUIRE(!hanging(i)->isLifted());

    // What screen readers are told: every hole and hanging weight named after
    // what hangs there (a hole with the lever's status too, once a key changed
    // the lever there), the picked-up stock weight checked.
    for (int i = 0; i < 8; ++i) {
        const QString hole = QString::fromLatin1(i < 4 ? "L%1" : "P%1").arg(i % 4 + 1);
        const QString named =
            m.weights[i] == 0
                ? QStringLiteral("Отверстие %1, пусто").arg(hole)
                : QStringLiteral("Отверстие %1, висит гиря %2 Н").arg(hole).arg(m.weights[i]);
        const QString name = target(i)->accessibleName();
        REQUIRE2(name == named ||
                     name == named + QStringLiteral(". ") + named::statusLabel(f)->text(),
                 name);
        REQUIRE2(hanging(i)->accessibleName() ==
                     (m.weights[i] == 0
                          ? QStringLiteral("Нет гири в отверстии %1").arg(hole)
                          : QStringLiteral("Гиря %1 Н в отверстии %2").arg(m.weights[i]).arg(hole)),
                 hanging(i)->accessibleName());
    }
    for (int n = 1; n <= 4; ++n)
        REQUIRE(stock(n)->isChecked() == (m.picked == n));

    REQUIRE2(m_boxes.messages == m.messages, m_boxes.messages.join(u'\n'));
    REQUIRE2(m_boxes.errors == m.errors, m_boxes.errors.join(u'\n'));
    return true;
}

void tst_randomUse::randomUse_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {1u, 7u, 42u, 2024u, 31337u, 65521u, 271828u, 3141592u})
        QTest::addRow("seed %u", seed) << seed;
}

// Each seed plays its own sequence in a window of its own.
void tst_randomUse::randomUse()
{
    QFETCH(std::uint32_t, seed);
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("LEVERLAB_RANDOM_EVENTS_PER_SEED", &ok);
    const int count = ok && events > 0 ? events : 12500;

    QVERIFY(makeForm());
    m_rng.seed(seed);
    m_kinds = {};
    m_outcomes = {};
    m_recent.clear();
    QVERIFY(verify());
    for (int event = 0; event < count; ++event) {
        const Kind kind = nextKind();
        QVERIFY(runEvent(kind, event));
    }

    QStringList counts;
    for (int k = 0; k < kKinds; ++k)
        counts << QStringLiteral("%1 %2").arg(kKindNames[k]).arg(m_kinds[k]);
    QStringList outcomes;
    for (int o = 0; o < kOutcomes; ++o)
        outcomes << QStringLiteral("%1 %2").arg(kOutcomeNames[o]).arg(m_outcomes[o]);
    qInfo("%d events: %s", count, qPrintable(counts.join(QStringLiteral(", "))));
    qInfo("checks: %s", qPrintable(outcomes.join(QStringLiteral(", "))));
    for (int k = 0; k < kKinds; ++k)
        QVERIFY2(m_kinds[k] > 0, kKindNames[k]);
    for (int o = 0; o < kOutcomes; ++o)
        QVERIFY2(m_outcomes[o] > 0, kOutcomeNames[o]);
}

int main(int argc, char** argv)
{
    return testing::runUnderProgramApplication<tst_randomUse>(argc, argv);
}

#include "tst_randomUse.moc"
