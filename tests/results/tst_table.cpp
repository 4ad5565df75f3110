// The results table of the experiment page, driven as a pupil drives it: weights
// hung by clicks, cells filled by typing and pasting, the buttons clicked. The
// test runs under the program's own application object, so errors that leave a
// handler reach the error box as they do in the program.
#include "tests/support/boxWatch.h"
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "ui/application.h"
#include "ui/messageBoxes.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace leverlab;
using leverlab::testing::BoxSeen;
using leverlab::testing::closeNextBox;
using leverlab::testing::RecordingCalculator;
using leverlab::testing::RecordingDisplayMode;
using leverlab::testing::RecordingMessageBoxes;

namespace {

// One key as the keyboard delivers it: its code and the text it types.
struct Stroke
{
    // Qt's code for the key. It travels apart from the text because keys such as Home or F2 have a
    // code but type no character, and they are sent with an empty text.
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Strokes = QList<Stroke>;

// The strokes that type the text; '\r' is Enter and '\b' is backspace.
Strokes typing(const QString& text)
{
    Strokes out;
    // Qt's codes for Latin letters, digits and punctuation equal the upper-case character, so 'a'
    // goes out as Key_A with the text "a". A Cyrillic letter has no such named code; its Unicode
    // value is cast instead, and the text carries the character that the table's filter has to
    // judge.
    for (QChar c : text) {
        if (c == u'\r')
            out.append({Qt::Key_Return, QStringLiteral("\r")});
        else if (c == u'\b')
            out.append({Qt::Key_Backspace, QStringLiteral("\b")});
        else
            out.append({Qt::Key(c.toUpper().unicode()), QString(c)});
    }
    return out;
}

Strokes press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {{key, QString(), modifiers}};
}

// The left list is taken by value, so the append works on a copy. That lets a test row chain
// typing() and press() into one sequence.
Strokes operator+(Strokes a, const Strokes& b)
{
    a.append(b);
    return a;
}

// For the helpers below: fails the test and returns false from the helper;
// callers wrap the helper in QVERIFY so that the test stops there too.
#define REQUIRE(cond)                                                                              \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, "", __FILE__, __LINE__))               \
            return false;                                                                          \
    } while (false)

// Sends the strokes to the widget with the keyboard focus, as a keyboard does.
[[nodiscard]] bool type(const Strokes& strokes)
{
    for (const Stroke& s : strokes) {
        // The focus is looked up anew for each stroke, because a stroke can move it: with "12" the
        // '1' goes to the table and opens an editor, and the '2' then has to go to that editor. A
        // widget remembered from before the loop would receive the wrong strokes.
        QWidget* target = QApplication::focusWidget();
        REQUIRE(target);
        QTest::sendKeyEvent(QTest::Click, target, s.key, s.text, s.modifiers);
    }
    return true;
}

// The verdict labels' colours are compared with these exactly, so a change of shade in the program
// has to be repeated here.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

} // namespace

// Lets a test data column hold a Strokes value. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace and before the first QFETCH of the type.
Q_DECLARE_METATYPE(Strokes)

using Pastes = QList<QPair<int, QString>>; // column, text

// QTest calls init() before and cleanup() after each data row, so every row works on a window of
// its own with empty box records. The recording objects themselves live as long as the test
// object.
class tst_table : public QObject
{
    Q_OBJECT
public:
    // Keeps a reference, so the boxes must outlive the test object. The window gets the same
    // object through Services, and errors that the application object catches land in it too,
    // which is why one record shows both messages and errors.
    explicit tst_table(RecordingMessageBoxes& boxes) : m_boxes(boxes) {}

private Q_SLOTS:
    void init();
    void cleanup();

    void startState();
    void gridGeometry();
    void keyFilter_data();
    void keyFilter();
    void navigationKeysStillWork();
    void arrowsLeaveAnEditorAtItsEdge_data();
    void arrowsLeaveAnEditorAtItsEdge();
    void editorTextIsTheCellText();
    void check_data();
    void check();
    void eachButtonChecksItsOwnRow();
    void verdictStaysUntilCheckedAgain();
    void emptyCell_data();
    void emptyCell();
    void pasted_data();
    void pasted();
    void pointLocaleAcceptsTypedComma();
    void reset();
    void realBoxes_data();
    void realBoxes();
    void realErrorBoxFromTheButton_data();
    void realErrorBoxFromTheButton();
    void errorLeavingAnyEventReachesTheErrorBox();

private:
    [[nodiscard]] bool makeForm(char32_t separator);
    void hang(const QString& weights);
    [[nodiscard]] bool clickCell(int col, int row);
    [[nodiscard]] bool fillRow(int row, const QStringList& cells);
    [[nodiscard]] bool paste(int col, int row, const QString& text);

    // The window is handed pointers to these three recorders. Members are destroyed in reverse
    // order, so m_form has to stay declared last for the window to go before the objects it points
    // to.
    RecordingMessageBoxes& m_boxes;
    RecordingDisplayMode m_display;
    RecordingCalculator m_calculator;
    std::unique_ptr<LabWindow> m_form;
};

bool tst_table::makeForm(char32_t separator)
{
    // The old window is destroyed before the next one is built. Without this line the assignment
    // below would construct the new window first, and two would exist for a moment and could
    // compete for the focus.
    m_form.reset();
    m_form = std::make_unique<LabWindow>(Services{&m_display, &m_calculator, &m_boxes, separator});
    m_form->show();
    REQUIRE(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    // QApplication::focusWidget() gives null while no window of the program is active, and type()
    // would then fail on its first stroke.
    REQUIRE(QTest::qWaitForWindowActive(m_form.get()));
    QTest::mouseClick(named::experimentPageButton(*m_form), Qt::LeftButton);
    // The width tells that the click really opened the experiment page; reset() checks the same
    // number to show that the page's layout survived.
    REQUIRE(named::experimentPage(*m_form)->width() == 1225);
    return true;
}

void tst_table::init()
{
    // The tests compare the whole lists, so a box left over from an earlier row would fail a later
    // one.
    m_boxes.messages.clear();
    m_boxes.errors.clear();
    QVERIFY(makeForm(U','));
}

void tst_table::cleanup()
{
    m_form.reset();
}

// "2L3 3P2": a 2 N weight into left hole 3, a 3 N weight into right hole 2,
// each by a click on the stock weight and one on the hole target.
void tst_table::hang(const QString& weights)
{
    LabWindow& f = *m_form;
    // Empty parts are skipped, so an empty string hangs nothing and the lever stays bare.
    for (const QString& w : weights.split(u' ', Qt::SkipEmptyParts)) {
        const int newtons = w.left(1).toInt();
        // Targets 0 to 3 are the left holes and 4 to 7 the right ones. "2L3" gives 0 + 3 - 1 = 2
        // and "3P2" gives 4 + 2 - 1 = 5. Weight and hole are one digit each, and a letter other
        // than L counts as right.
        const int hole = (w[1] == u'L' ? 0 : 4) + w.mid(2).toInt() - 1;
        QTest::mouseClick(named::stockWeights(f).at(newtons - 1), Qt::LeftButton);
        QTest::mouseClick(named::holeTargets(f).at(hole), Qt::LeftButton);
    }
}

bool tst_table::clickCell(int col, int row)
{
    // The helpers take column before row, but a Qt model index takes row before column; swapping
    // them here would click the wrong cell.
    const QRect r = named::resultsGrid(*m_form)->visualRect(
        named::resultsGrid(*m_form)->model()->index(row, col));
    // The click goes to the viewport, since visualRect() is in its coordinates and an item view
    // takes its mouse events there.
    QTest::mouseClick(named::resultsGrid(*m_form)->viewport(), Qt::LeftButton, {}, r.center());
    REQUIRE(named::resultsGrid(*m_form)->currentColumn() == col);
    REQUIRE(named::resultsGrid(*m_form)->currentRow() == row);
    return true;
}

// Types the row's entries, each into its cell after a click on it.
bool tst_table::fillRow(int row, const QStringList& cells)
{
    // Column 0 holds the number of the experiment, so entry 0 belongs to column 1. The editor of
    // column 6 is still open on return, which editorTextIsTheCellText() relies on.
    for (int col = 1; col <= 6; ++col) {
        REQUIRE(clickCell(col, row));
        const QString& text = cells[col - 1];
        // Typing an empty text would send no stroke and leave the old content, so an empty entry
        // is a backspace, which clears the cell. Other entries replace the old content with their
        // first stroke.
        REQUIRE(type(typing(text.isEmpty() ? QStringLiteral("\b") : text)));
        // Read while the editor is still open, so this also holds the table to following the
        // editor at each stroke. Entries must be made of digits and commas: "0.3" would come out
        // as "0,3" and fail here.
        REQUIRE(named::resultsGrid(*m_form)->cell(col, row) == text);
    }
    return true;
}

// Pastes the text from the clipboard into the cell's editor with Ctrl+V.
bool tst_table::paste(int col, int row, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    REQUIRE(clickCell(col, row));
    // F2 opens the editor with the cell's present text in it. The next line makes sure that the
    // editor has the focus, as Ctrl+V sent to the table itself would be a different test.
    REQUIRE(type(press(Qt::Key_F2)));
    REQUIRE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // Everything is selected first, so the clipboard replaces the old text instead of being
    // inserted into it.
    REQUIRE(type({{Qt::Key_A, QString(), Qt::ControlModifier},
                  {Qt::Key_V, QString(), Qt::ControlModifier}}));
    // Pasted text has to arrive unchanged: the key filter that turns a typed point into a comma
    // and drops letters does not apply to it. This is how the tests get malformed numbers into a
    // cell.
    REQUIRE(named::resultsGrid(*m_form)->cell(col, row) == text);
    return true;
}

void tst_table::startState()
{
    const TextGrid& sg = *named::resultsGrid(*m_form);
    QCOMPARE(sg.rowCount(), 3);
    QCOMPARE(sg.columnCount(), 7);
    const QStringList headers = {"N опыта", "F1, H",   "L1, м",  "F2, H",
                                 "L2, м",   "M1, Н*м", "M2, Н*м"};
    for (int col = 0; col < 7; ++col)
        QCOMPARE(sg.cell(col, 0), headers[col]);
    QCOMPARE(sg.cell(0, 1), QStringLiteral("1"));
    QCOMPARE(sg.cell(0, 2), QStringLiteral("2"));
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 6; ++col)
            QVERIFY2(sg.cell(col, row).isEmpty(),
                     qPrintable(QStringLiteral("[%1, %2]").arg(col).arg(row)));
    // Latin "H" in the force headers, Cyrillic "Н" and "м" in the others.
    QCOMPARE(sg.cell(1, 0).at(4), QChar(u'H'));
    // These letters look alike in most fonts, so a comparison by eye would not notice a swap; the
    // escapes pin down the code points.
    QCOMPARE(sg.cell(5, 0).at(4), QChar(u'\u041d'));
    QCOMPARE(sg.cell(2, 0).at(4), QChar(u'\u043c'));
    QCOMPARE(sg.currentColumn(), 0);
    QCOMPARE(sg.currentRow(), 0);
    QVERIFY(named::row1Verdict(*m_form)->text().isEmpty());
    QVERIFY(named::row2Verdict(*m_form)->text().isEmpty());

    for (TextLabel* l : {named::row1Verdict(*m_form), named::row2Verdict(*m_form)}) {
        QCOMPARE(l->font().family(), QStringLiteral("Times New Roman"));
        // font() holds the family asked for, QFontInfo the one the system really matched. A
        // machine without the font has to fall back to a family with "Serif" in its name.
        QVERIFY2(QFontInfo(l->font()).family().contains(QStringLiteral("Serif")) ||
                     QFontInfo(l->font()).family() == QStringLiteral("Times New Roman"),
                 qPrintable(QFontInfo(l->font()).family()));
        QCOMPARE(l->font().pixelSize(), 24);
        QVERIFY(l->font().bold());
        QVERIFY(l->font().italic());
        QCOMPARE(l->size(), QSize(110, 29));
        QVERIFY(!l->autoFillBackground());
        QVERIFY(l->testAttribute(Qt::WA_NoSystemBackground));
    }
    // A verdict keeps the label's size.
    named::row1Verdict(*m_form)->setText(QStringLiteral("Неверно!"));
    // The text set above is the longer of the two verdicts, and the label must not grow or shrink
    // to fit it.
    QCOMPARE(named::row1Verdict(*m_form)->size(), QSize(110, 29));
}

void tst_table::gridGeometry()
{
    TextGrid& sg = *named::resultsGrid(*m_form);
    // The frame takes 1 px on each side, leaving 711 x 86. The bottom row starts at 2 * 29 = 58
    // and its 28 px end exactly at 86, so its grid line falls outside the viewport. With so little
    // room, a pixel more in the rows or the frame would cut the row or make the table scroll.
    QCOMPARE(sg.geometry(), QRect(16, 8, 713, 88));
    QCOMPARE(sg.viewport()->size(), QSize(711, 86));
    QVERIFY(sg.horizontalHeader()->isHidden());
    QVERIFY(sg.verticalHeader()->isHidden());
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 7; ++col) {
            const QModelIndex index = sg.model()->index(row, col);
            // Cells repeat every 101 x 29 px but measure 100 x 28; the pixel left over is the grid
            // line.
            QCOMPARE(sg.visualRect(index), QRect(col * 101, row * 29, 100, 28));
            // The headings and the number column can be edited as well; keyFilter() types into
            // both.
            QVERIFY(sg.model()->flags(index) & Qt::ItemIsEditable);
        }
    }
    // The bottom row in its editor scrolls nothing.
    QVERIFY(clickCell(6, 2));
    QVERIFY(type(typing(QStringLiteral("5"))));
    QCOMPARE(sg.verticalScrollBar()->value(), 0);
    QCOMPARE(sg.horizontalScrollBar()->value(), 0);
    QCOMPARE(sg.visualRect(sg.model()->index(0, 0)), QRect(0, 0, 100, 28));
    QVERIFY(!sg.horizontalScrollBar()->isVisible());
    QVERIFY(!sg.verticalScrollBar()->isVisible());

    // Text 2 px in from the cell's left and top, the same in the editor and
    // out of it (the editor's text cursor left out).
    auto inkBox = [&sg](int col, int row, int right) {
        // Grabbing the viewport takes in its child widgets, so an open editor is in the picture as
        // the user sees it.
        const QImage shot = sg.viewport()->grab().toImage();
        const QRect cell = sg.visualRect(sg.model()->index(row, col));
        QRect box;
        // Collects the pixels darker than mid grey into one box, looking at the first "right"
        // columns of the cell. A cell without ink leaves the box invalid.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.left() + right; ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box.translated(-cell.topLeft());
    };
    QVERIFY(clickCell(1, 1));
    QVERIFY(type(typing(QStringLiteral("1"))));
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    const QFontMetrics fm(sg.font());
    // The inset of 2 px plus the width of the "1" is where the text cursor stands; scanning stops
    // one column before it, so a blinking cursor cannot change the result.
    const int cursorLeft = 2 + fm.horizontalAdvance(QStringLiteral("1"));
    const QRect editing = inkBox(1, 1, cursorLeft);
    // The click on another cell closes the editor, so the second box measures the text as the
    // table itself paints it.
    QVERIFY(clickCell(3, 2));
    const QRect shown = inkBox(1, 1, cursorLeft);
    // Without this check two blank pictures would give equal boxes, and the comparison below would
    // pass with nothing drawn.
    QVERIFY(shown.isValid());
    QCOMPARE(editing, shown);
    // The glyph's box is relative to its origin on the baseline, so its top is negative. With an
    // ascent of 14 and a top of -10 the ink would start at 2 + 14 - 10 = 6 px below the cell's
    // top.
    const QRect glyph = fm.boundingRect(u'1');
    // Within a pixel of antialiasing.
    QVERIFY2(qAbs(shown.left() - (2 + glyph.left())) <= 1,
             qPrintable(QString::number(shown.left())));
    QVERIFY2(qAbs(shown.top() - (2 + fm.ascent() + glyph.top())) <= 1,
             qPrintable(QString::number(shown.top())));
}

void tst_table::keyFilter_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("editing");

    QTest::addRow("point becomes comma") << 1 << 1 << typing("0.6") << "0,6" << true;
    QTest::addRow("digits and comma pass") << 2 << 1 << typing("12,05") << "12,05" << true;
    // The exponent letter is dropped when typed, though a pasted one is accepted as part of a
    // number; see pasted_data().
    QTest::addRow("latin letters discarded, exponent too")
        << 3 << 1 << typing("a1bE2e") << "12" << true;
    QTest::addRow("cyrillic discarded") << 4 << 2 << typing("жЖ3ёН") << "3" << true;
    QTest::addRow("space and signs discarded") << 5 << 2 << typing(" -+1 2*/") << "12" << true;
    // Enter neither adds a character nor closes the editor: the '2' after it still lands in the
    // same text.
    QTest::addRow("enter inside an edit discarded") << 6 << 1 << typing("1\r2\r") << "12" << true;
    QTest::addRow("enter alone opens no editor") << 6 << 2 << typing("\r\r") << "" << false;
    // The filter runs before the editor opens, so a refused key leaves the cell as it was, closed
    // and unchanged.
    QTest::addRow("a discarded first key opens no editor") << 1 << 2 << typing("x ") << "" << false;
    // On a closed cell backspace removes the whole text and opens an empty editor. In an open
    // editor it takes one character, as in the row with "0,66".
    QTest::addRow("backspace clears a header") << 1 << 0 << typing("\b") << "" << true;
    QTest::addRow("header cleared, then digits") << 1 << 0 << typing("\b\b7") << "7" << true;
    QTest::addRow("number column edited") << 0 << 2 << typing("\b5.") << "5," << true;
    QTest::addRow("backspace inside an edit") << 2 << 2 << typing("0,66\b") << "0,6" << true;
    QTest::addRow("typing replaces a header's text") << 5 << 0 << typing("9") << "9" << true;
}

void tst_table::keyFilter()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(Strokes, strokes);
    QFETCH(QString, expected);
    QFETCH(bool, editing);

    QVERIFY(clickCell(col, row));
    QVERIFY(type(strokes));
    TextGrid& sg = *named::resultsGrid(*m_form);
    QCOMPARE(sg.cell(col, row), expected);
    QCOMPARE(sg.isEditing(), editing);
    // The cell and its open editor hold the text separately, so both are compared; a filter
    // applied to one of them alone would show here.
    if (editing)
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), expected);
}

void tst_table::navigationKeysStillWork()
{
    TextGrid& sg = *named::resultsGrid(*m_form);
    // Typing into the table right after it gets the focus edits [0, 0].
    sg.setFocus();
    QVERIFY(type(typing("4")));
    QCOMPARE(sg.cell(0, 0), QStringLiteral("4"));
    QVERIFY(type(press(Qt::Key_Escape)));
    QVERIFY(!sg.isEditing());

    // Arrows move the current cell while no editor is open.
    QVERIFY(type(press(Qt::Key_Down) + press(Qt::Key_Right) + press(Qt::Key_Right)));
    // From [0, 0] one step down and two to the right.
    QCOMPARE(sg.currentColumn(), 2);
    QCOMPARE(sg.currentRow(), 1);
    // Home, End, Delete and the arrows work inside the editor.
    QVERIFY(type(typing("123") + press(Qt::Key_Home) + press(Qt::Key_Delete) + press(Qt::Key_End) +
                 press(Qt::Key_Left) + typing(".")));
    // "123" loses its '1' to Home and Delete. End and Left then put the cursor between '2' and
    // '3', where the typed point goes in as a comma.
    QCOMPARE(sg.cell(2, 1), QStringLiteral("2,3"));
    // Tab leaves the editor; the table keeps its text.
    QVERIFY(type(press(Qt::Key_Tab)));
    QCOMPARE(sg.cell(2, 1), QStringLiteral("2,3"));
    // Tab may or may not open an editor in the next cell; both pass, as long as an open one is in
    // column 3 and not still in column 2.
    QVERIFY(!sg.isEditing() || sg.currentColumn() == 3);
}

void tst_table::arrowsLeaveAnEditorAtItsEdge_data()
{
    QTest::addColumn<int>("col"); // the cell clicked, in row 1
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<bool>("editing"); // then
    QTest::addColumn<int>("current");  // the current cell's column then
    QTest::addRow("Right at the end: the next cell")
        << 2 << typing("12") + press(Qt::Key_Right) << false << 3;
    QTest::addRow("Left at the start: the cell before")
        << 2 << typing("12") + press(Qt::Key_Home) + press(Qt::Key_Left) << false << 1;
    // The Right that brings the cursor to the end does not leave yet. It takes another one,
    // pressed when the cursor already stands there.
    QTest::addRow("Right inside the text moves the cursor")
        << 2 << typing("12") + press(Qt::Key_Left) + press(Qt::Key_Right) << true << 2;
    QTest::addRow("Left inside the text moves the cursor")
        << 2 << typing("12") + press(Qt::Key_Left) << true << 2;
    // Shift+End leaves the cursor at the end with "12" selected. Judging by the cursor's position
    // alone would leave the cell here, so the selection has to be looked at too.
    QTest::addRow("Right with the text selected ends the selection")
        << 2
        << typing("12") + press(Qt::Key_Home) + press(Qt::Key_End, Qt::ShiftModifier) +
               press(Qt::Key_Right)
        << true << 2;
    QTest::addRow("Shift+Right at the end selects nothing more")
        << 2 << typing("12") + press(Qt::Key_Right, Qt::ShiftModifier) << true << 2;
    // The editor closes although there is no cell to the right, and the current cell neither wraps
    // round nor moves to the next row.
    QTest::addRow("Right at the end of the last column stays")
        << 6 << typing("12") + press(Qt::Key_Right) << false << 6;
}

// In a cell's editor Left and Right move the cursor through the text; where it
// can go no further, they close the editor with its text and move on to the
// cell beside it, as Up and Down do from anywhere in it.
void tst_table::arrowsLeaveAnEditorAtItsEdge()
{
    QFETCH(int, col);
    QFETCH(Strokes, strokes);
    QFETCH(bool, editing);
    QFETCH(int, current);

    TextGrid& sg = *named::resultsGrid(*m_form);
    QVERIFY(clickCell(col, 1));
    QVERIFY(type(strokes));
    // Whichever way the strokes end, the typed text must be in the table, so closing the editor
    // with an arrow does not discard it.
    QCOMPARE(sg.cell(col, 1), QStringLiteral("12"));
    QCOMPARE(sg.isEditing(), editing);
    QCOMPARE(sg.currentColumn(), current);
    QCOMPARE(sg.currentRow(), 1);
    // The table has the focus exactly when no editor is open; otherwise the next arrow key would
    // go astray.
    QCOMPARE(QApplication::focusWidget() == &sg, !editing);
}

void tst_table::editorTextIsTheCellText()
{
    // Hole n is n * 0.1 m from the axis, so both sides have a moment of 0.3: 3 * 0.1 on the left
    // and 1 * 0.3 on the right.
    hang("3L1 1P3");
    QVERIFY(fillRow(1, {"3", "0,1", "1", "0,3", "0,3", "0,"}));
    // M2 still open in its editor, its text "0,": the check reads what is on screen.
    QVERIFY(named::resultsGrid(*m_form)->isEditing());
    // click() triggers the button without a mouse press, so the focus stays in the editor. The '3'
    // typed afterwards is therefore appended, turning "0," into "0,3".
    named::checkRow1Button(*m_form)->click();
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Неверно!"));
    QVERIFY(type(typing("3")));
    QVERIFY(named::resultsGrid(*m_form)->isEditing());
    named::checkRow1Button(*m_form)->click();
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QVERIFY(m_boxes.messages.isEmpty());
    QVERIFY(m_boxes.errors.isEmpty());
}

void tst_table::check_data()
{
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("correct");

    // The rows are shared with the browser's lesson test (tests/browser).
    QFile file(QStringLiteral(LEVERLAB_CHECK_ROWS));
    QVERIFY2(file.open(QIODevice::ReadOnly), LEVERLAB_CHECK_ROWS);
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).array();
    // Text that is not valid JSON parses to an empty array, which would leave check() without rows
    // and hide the problem.
    QVERIFY(!rows.isEmpty());
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        QStringList cells;
        for (const QJsonValue& cell : row[QStringLiteral("cells")].toArray())
            cells << cell.toString();
        // The name goes through "%s" because addRow() takes a format string; a percent sign in a
        // name would otherwise be read as a directive.
        QTest::addRow("%s", qPrintable(row[QStringLiteral("name")].toString()))
            << row[QStringLiteral("weights")].toString() << cells
            << row[QStringLiteral("correct")].toBool();
    }
}

void tst_table::check()
{
    QFETCH(QString, weights);
    QFETCH(QStringList, cells);
    QFETCH(bool, correct);

    hang(weights);
    // fillRow() fails when a cell does not show what was typed, so the shared rows can use just
    // those characters that pass the key filter.
    QVERIFY(fillRow(1, cells));
    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(*m_form)->text(),
             correct ? QStringLiteral("Верно!") : QStringLiteral("Неверно!"));
    QCOMPARE(named::row1Verdict(*m_form)->colour(), correct ? kGreen : kRed);
    QVERIFY(named::row2Verdict(*m_form)->text().isEmpty());
    QVERIFY(m_boxes.messages.isEmpty());
    QVERIFY(m_boxes.errors.isEmpty());
    // The check writes the label and nothing else.
    for (int col = 1; col <= 6; ++col)
        QCOMPARE(named::resultsGrid(*m_form)->cell(col, 1), cells[col - 1]);
}

void tst_table::eachButtonChecksItsOwnRow()
{
    // Balanced: 2 * 0.3 on the left and 3 * 0.2 on the right, 0.6 each.
    hang("2L3 3P2");
    QVERIFY(fillRow(2, {"2", "0,3", "3", "0,2", "0,6", "0,6"}));
    QTest::mouseClick(named::checkRow2Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row2Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QVERIFY(named::row1Verdict(*m_form)->text().isEmpty());
    QVERIFY(m_boxes.messages.isEmpty());

    // Row 1 is still empty, so its button brings up the message box. Neither label may change, the
    // one of row 2 included.
    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QCOMPARE(m_boxes.messages, QStringList{QStringLiteral("Заполните все поля!")});
    QVERIFY(named::row1Verdict(*m_form)->text().isEmpty());
    QCOMPARE(named::row2Verdict(*m_form)->text(), QStringLiteral("Верно!"));

    // Right but for M2, 0.7 instead of 0.6.
    QVERIFY(fillRow(1, {"2", "0,3", "3", "0,2", "0,6", "0,7"}));
    named::checkRow1Button(*m_form)->setFocus();
    // type() sends to the widget with the focus, which is now the button, and a space presses it.
    QVERIFY(type(typing(" ")));
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Неверно!"));
    QCOMPARE(named::row1Verdict(*m_form)->colour(), kRed);
    QCOMPARE(named::row2Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QCOMPARE(named::row2Verdict(*m_form)->colour(), kGreen);
    QCOMPARE(m_boxes.messages.size(), 1);
}

void tst_table::verdictStaysUntilCheckedAgain()
{
    hang("2L3 3P2");
    QVERIFY(fillRow(1, {"2", "0,3", "3", "0,2", "0,6", "0,6"}));
    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Верно!"));

    // The click takes the weight off the lever. The next lines show that the old verdict stays
    // even though it no longer fits the lever.
    QTest::mouseClick(named::hangingWeight(*m_form, Hole::L3), Qt::LeftButton);
    QCOMPARE(m_form->experiment().lever().state().leftMoment, 0.0);
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QCOMPARE(named::row1Verdict(*m_form)->colour(), kGreen);

    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Неверно!"));
    QCOMPARE(named::row1Verdict(*m_form)->colour(), kRed);

    // 3 N at 0.2 m gives the same 0.6 as the 2 N at 0.3 m in the table. The row counts as right
    // again, so the check goes by the moments and not by which weight hangs in which hole.
    hang("3L2");
    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QCOMPARE(named::row1Verdict(*m_form)->colour(), kGreen);
}

void tst_table::emptyCell_data()
{
    QTest::addColumn<int>("emptyCol");
    for (int col = 1; col <= 6; ++col)
        QTest::addRow("column %d empty", col) << col;
}

void tst_table::emptyCell()
{
    QFETCH(int, emptyCol);
    hang("2L3 3P2");
    QStringList cells{"2", "0,3", "3", "0,2", "0,6", "0,6"};
    QVERIFY(fillRow(2, cells));
    // A right verdict is put up first, so that the later comparison can tell "left alone" from
    // "cleared" or "turned wrong".
    QTest::mouseClick(named::checkRow2Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row2Verdict(*m_form)->text(), QStringLiteral("Верно!"));

    // Even a row that is wrong in every other cell gives the box, not a verdict.
    cells = {"1", "1", "1", "1", "1", "1"};
    // The other five cells stay at 1, which does not fit moments of 0.6. If the cells were judged
    // before looking for empty ones, the label would turn red.
    cells[emptyCol - 1].clear();
    QVERIFY(fillRow(2, cells));
    QTest::mouseClick(named::checkRow2Button(*m_form), Qt::LeftButton);
    QCOMPARE(m_boxes.messages, QStringList{QStringLiteral("Заполните все поля!")});
    QVERIFY(m_boxes.errors.isEmpty());
    QCOMPARE(named::row2Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QCOMPARE(named::row2Verdict(*m_form)->colour(), kGreen);
    for (int col = 1; col <= 6; ++col)
        QCOMPARE(named::resultsGrid(*m_form)->cell(col, 2), cells[col - 1]);
}

void tst_table::pasted_data()
{
    QTest::addColumn<Pastes>("pastes");
    QTest::addColumn<QString>("error"); // empty: accepted, the row is right

    QTest::addRow("spaces around L1 accepted") << Pastes{{2, " 0,3 "}} << "";
    QTest::addRow("spaces around F1 accepted") << Pastes{{1, "  2"}} << "";
    // "+2e0" is 2 and "3E-1" is 0.3, the same values as in the right row, with either case of the
    // exponent letter.
    QTest::addRow("exponent and sign accepted") << Pastes{{1, "+2e0"}, {2, "3E-1"}} << "";
    // The window was made with the comma as separator, so a point that gets past the key filter by
    // pasting is an error.
    QTest::addRow("point in L1") << Pastes{{2, "0.3"}}
                                 << "'0.3' is not a valid floating point value.";
    QTest::addRow("two commas in L1")
        << Pastes{{2, "1,2,3"}} << "'1,2,3' is not a valid floating point value.";
    QTest::addRow("two commas in F1")
        << Pastes{{1, "1,2,3"}} << "'1,2,3' is not a valid floating point value.";
    // L1 is pasted first but F1 is quoted: the cells are converted from left to right and the
    // first bad one ends the check.
    QTest::addRow("bad F1 and L1: F1 is quoted")
        << Pastes{{2, "1,2,3"}, {1, "два"}} << "'два' is not a valid floating point value.";
    // Spaces are not an empty cell. The text goes on to the conversion and fails there, instead of
    // bringing up the message to fill in all fields.
    QTest::addRow("spaces only in M2")
        << Pastes{{6, "   "}} << "'   ' is not a valid floating point value.";
    QTest::addRow("markup in L2 shown as it is")
        << Pastes{{4, "<b>0,2</b>"}} << "'<b>0,2</b>' is not a valid floating point value.";
    // The largest double is about 1.8E308. The text is a well-formed number, so the error is about
    // its size and does not quote it.
    QTest::addRow("M1 beyond the doubles") << Pastes{{5, "1E400"}} << "Floating point overflow.";
    // Each factor fits a double, but their product, 1E400, does not; the overflow is found in the
    // calculation and not in a cell.
    QTest::addRow("product beyond the doubles")
        << Pastes{{1, "1E200"}, {2, "1e200"}} << "Floating point overflow.";
}

void tst_table::pasted()
{
    QFETCH(Pastes, pastes);
    QFETCH(QString, error);

    hang("2L3 3P2");
    const QStringList right{"2", "0,3", "3", "0,2", "0,6", "0,6"};
    // Starts with a wrong verdict, M2 being 0.5. An accepted paste must then turn it right, and an
    // error must leave it visibly as it was.
    QVERIFY(fillRow(1, {"2", "0,3", "3", "0,2", "0,6", "0,5"}));
    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Неверно!"));
    QVERIFY(fillRow(1, right));
    // The pastes go in list order, each into its cell of the otherwise right row.
    for (const auto& [col, text] : pastes)
        QVERIFY(paste(col, 1, text));

    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QVERIFY(m_boxes.messages.isEmpty());
    if (error.isEmpty()) {
        QVERIFY(m_boxes.errors.isEmpty());
        QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Верно!"));
        QCOMPARE(named::row1Verdict(*m_form)->colour(), kGreen);
        return;
    }
    QCOMPARE(m_boxes.errors, QStringList{error});
    // The error leaves the check before the label is written, so the verdict of the first click is
    // still there.
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Неверно!"));
    QCOMPARE(named::row1Verdict(*m_form)->colour(), kRed);

    // The program goes on: the row typed right again is checked as usual.
    QVERIFY(fillRow(1, right));
    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    // The count is still that of the earlier error, so the check just made added none.
    QCOMPARE(m_boxes.errors.size(), 1);
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QCOMPARE(named::row1Verdict(*m_form)->colour(), kGreen);
}

void tst_table::pointLocaleAcceptsTypedComma()
{
    QVERIFY(makeForm(U'.'));
    hang("3L1 1P3");
    // fillRow() compares the cells with commas, so the table shows a comma even when the separator
    // is a point, and the check has to accept it.
    QVERIFY(fillRow(2, {"3", "0,1", "1", "0,3", "0,3", "0,3"}));
    QTest::mouseClick(named::checkRow2Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row2Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    // Both spellings now stand in one row: a point in L1 and commas in the other cells.
    QVERIFY(paste(2, 2, QStringLiteral("0.1")));
    QTest::mouseClick(named::checkRow2Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row2Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    // The second comma makes the text malformed. The message must quote it as the cell shows it,
    // with commas and not with the points of this separator.
    QVERIFY(paste(6, 2, QStringLiteral("0,3,")));
    QTest::mouseClick(named::checkRow2Button(*m_form), Qt::LeftButton);
    QCOMPARE(m_boxes.errors,
             QStringList{QStringLiteral("'0,3,' is not a valid floating point value.")});
    QVERIFY(m_boxes.messages.isEmpty());
}

void tst_table::reset()
{
    LabWindow& f = *m_form;
    // The left side has 0.6 and the right side 0.6 + 1 * 0.4 = 1.0, so the lever is tilted and the
    // reset has a balance to restore.
    hang("2L3 3P2 1P4");
    QVERIFY(fillRow(1, {"2", "0,3", "3", "0,2", "0,6", "0,5"}));
    QVERIFY(fillRow(2, {"1", "1", "1", "1", "1", "2"}));
    QTest::mouseClick(named::checkRow1Button(f), Qt::LeftButton);
    QTest::mouseClick(named::checkRow2Button(f), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(f)->colour(), kRed);
    QCOMPARE(named::row2Verdict(f)->colour(), kRed);
    // From here on the test changes things that a reset must leave alone: a heading, a row's
    // number, the check box and the weight picked up but not yet hung.
    QVERIFY(clickCell(1, 0));
    QVERIFY(type(typing("7")));
    QVERIFY(clickCell(0, 2));
    QVERIFY(type(typing("9")));
    named::armsCheckBox(f)->setChecked(true);
    QTest::mouseClick(named::stockWeight(f, 3), Qt::LeftButton);

    QTest::mouseClick(named::resetButton(f), Qt::LeftButton);

    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 6; ++col)
            QVERIFY(named::resultsGrid(f)->cell(col, row).isEmpty());
    QCOMPARE(named::resultsGrid(f)->cell(1, 0), QStringLiteral("7"));
    QCOMPARE(named::resultsGrid(f)->cell(0, 2), QStringLiteral("9"));
    QCOMPARE(named::resultsGrid(f)->cell(0, 1), QStringLiteral("1"));
    QVERIFY(named::row1Verdict(f)->text().isEmpty());
    QVERIFY(named::row2Verdict(f)->text().isEmpty());
    // The reset empties the text and keeps the colour, so a label cannot be taken for unused by
    // its colour.
    QCOMPARE(named::row1Verdict(f)->colour(), kRed);
    for (PictureBox* w : named::hangingWeights(f))
        QVERIFY(!w->isVisible());
    QVERIFY(allHolesEmpty(f.experiment().lever().state()));
    QCOMPARE(f.experiment().lever().state().leftMoment, 0.0);
    QCOMPARE(f.experiment().lever().state().rightMoment, 0.0);
    QCOMPARE(f.experiment().lever().state().balance, Balance::Level);
    QCOMPARE(named::statusLabel(f)->text(), QStringLiteral("Рычаг находится в равновесии"));
    QVERIFY(named::armsCheckBox(f)->isChecked());
    QCOMPARE(named::experimentPage(f)->width(), 1225);
    QCOMPARE(f.experiment().lever().selectedWeight(), 3);
    QVERIFY(named::stockWeight(f, 3)->isChecked());

    // The weight picked up before the reset is hung by the next hole click,
    // and the next verdict shows in its own colour.
    QTest::mouseClick(named::holeTarget(f, Hole::P1), Qt::LeftButton);
    QCOMPARE(f.experiment().lever().weightAt(Hole::P1), 3);
    QVERIFY(named::hangingWeight(f, Hole::P1)->isVisible());
    QCOMPARE(named::hangingWeight(f, Hole::P1)->picture(), named::stockWeight(f, 3)->picture());
    // 3 N at P1 gives 0.3 on the right, as M2 says. The left side is bare, so an M1 of 0.3 is
    // wrong.
    QVERIFY(fillRow(1, {"0", "0", "3", "0,1", "0,3", "0,3"}));
    QTest::mouseClick(named::checkRow1Button(f), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(f)->text(), QStringLiteral("Неверно!"));
    QCOMPARE(named::row1Verdict(f)->colour(), kRed);
    hang("3L1");
    QTest::mouseClick(named::checkRow1Button(f), Qt::LeftButton);
    // Both moments of the lever are now 0.3, as in the table, yet the row stays wrong: F1 * L1 is
    // 0 * 0 and does not give M1. The cells have to agree with each other as well as with the
    // lever.
    QCOMPARE(named::row1Verdict(f)->colour(), kRed);
    QVERIFY(fillRow(1, {"3", "0,1", "3", "0,1", "0,3", "0,3"}));
    QTest::mouseClick(named::checkRow1Button(f), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(f)->text(), QStringLiteral("Верно!"));
    QCOMPARE(named::row1Verdict(f)->colour(), kGreen);

    // A reset of an empty lever and table ends in the same state.
    QTest::mouseClick(named::resetButton(f), Qt::LeftButton);
    QTest::mouseClick(named::resetButton(f), Qt::LeftButton);
    QVERIFY(allHolesEmpty(f.experiment().lever().state()));
    QCOMPARE(f.experiment().lever().state().balance, Balance::Level);
    QVERIFY(named::row1Verdict(f)->text().isEmpty());
}

void tst_table::realBoxes_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addRow("message box") << false << "Заполните все поля!" << int(QMessageBox::NoIcon);
    QTest::addRow("error box, markup as plain text")
        << true << "'<b>1</b>' is not a valid floating point value." << int(QMessageBox::Critical);
}

void tst_table::realBoxes()
{
    QFETCH(bool, error);
    QFETCH(QString, text);
    QFETCH(int, icon);

    SystemMessageBoxes boxes;
    BoxSeen seen;
    // Has to be arranged before the box opens, since seen must be filled in by the time the call
    // that shows the box returns.
    closeNextBox(seen);
    if (error)
        boxes.showError(text);
    else
        boxes.showMessage(text);
    QVERIFY(seen.found);
    QCOMPARE(seen.title, applicationTitleText());
    QVERIFY(!seen.title.isEmpty());
    QCOMPARE(seen.text, text);
    QCOMPARE(int(seen.icon), icon);
    // With rich text or automatic detection the <b> of the second row would be taken as markup and
    // vanish from the message.
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() rounds down to the last pixel's half, giving 682 for a width of 1366, where
    // half the width is 683. The comparison allows one pixel for such rounding.
    const QPoint screenCentre = screen.topLeft() + QPoint(screen.width() / 2, screen.height() / 2);
    QVERIFY2(
        qAbs(seen.centre.x() - screenCentre.x()) <= 1 &&
            qAbs(seen.centre.y() - screenCentre.y()) <= 1,
        qPrintable(QStringLiteral("box centre %1,%2").arg(seen.centre.x()).arg(seen.centre.y())));
}

void tst_table::realErrorBoxFromTheButton_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addRow("mouse click") << false;
    QTest::addRow("space on the focused button") << true;
}

// The error leaves the click handler, the application object shows the real
// error box, and the window goes on working afterwards.
void tst_table::realErrorBoxFromTheButton()
{
    QFETCH(bool, byKey);
    SystemMessageBoxes real;
    // The cast holds because main() runs the tests under the program's own Application and not a
    // plain QApplication.
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    app->setMessageBoxes(&real);
    // A failing QVERIFY returns at once, so the restoring is left to a guard. It is declared after
    // real and thus runs before real is destroyed, and the application is not left with a dangling
    // pointer.
    const auto restore = qScopeGuard([&] { app->setMessageBoxes(&m_boxes); });

    hang("2L3 3P2");
    QVERIFY(fillRow(1, {"2", "0,3", "3", "0,2", "0,6", "0,6"}));
    QVERIFY(paste(2, 1, QStringLiteral("1,2,3")));
    BoxSeen seen;
    closeNextBox(seen);
    if (byKey) {
        named::checkRow1Button(*m_form)->setFocus();
        QVERIFY(type(typing(" ")));
    } else {
        QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    }
    QVERIFY(seen.found);
    QCOMPARE(seen.text, QStringLiteral("'1,2,3' is not a valid floating point value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(named::row1Verdict(*m_form)->text().isEmpty());
    // The error cuts the click handler short, and the button must not stay drawn as pressed after
    // that.
    QVERIFY(!named::checkRow1Button(*m_form)->isDown());
    // A window manager gives the focus back to the window; the offscreen
    // platform leaves that to us.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    QVERIFY(clickCell(2, 1));
    // The first digit replaces the pasted "1,2,3", so the row is right again without clearing the
    // cell first.
    QVERIFY(type(typing("0,3")));
    QCOMPARE(named::resultsGrid(*m_form)->cell(2, 1), QStringLiteral("0,3"));
    QTest::mouseClick(named::checkRow1Button(*m_form), Qt::LeftButton);
    QCOMPARE(named::row1Verdict(*m_form)->text(), QStringLiteral("Верно!"));
    QTest::mouseClick(named::resetButton(*m_form), Qt::LeftButton);
    QVERIFY(named::resultsGrid(*m_form)->cell(2, 1).isEmpty());
}

namespace {

// A receiver with no tie to the window: it throws from event() itself, so the error passes through
// no button or slot on its way out.
class Throwing : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::overflow_error("Floating point overflow");
        // Other events go to the base class, so that the object behaves normally apart from the
        // one event used here.
        return QObject::event(e);
    }
};

} // namespace

// The net under every handler: an error from any event, not only from the
// check buttons, is shown in the error box and the program goes on.
void tst_table::errorLeavingAnyEventReachesTheErrorBox()
{
    Throwing receiver;
    QEvent e(QEvent::User);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the record can be read on the next line.
    QCoreApplication::sendEvent(&receiver, &e);
    // The box adds the full stop; the text of the exception has none.
    QCOMPARE(m_boxes.errors, QStringList{QStringLiteral("Floating point overflow.")});
    QTest::mouseClick(named::resetButton(*m_form), Qt::LeftButton);
    QCOMPARE(m_boxes.errors.size(), 1);
}

int main(int argc, char** argv)
{
    // QTEST_MAIN would create a plain application object and default-construct the test, but
    // tst_table needs the recording boxes passed to its constructor and the program's Application
    // around it.
    return testing::runUnderProgramApplication<tst_table>(argc, argv);
}

#include "tst_table.moc"
