// The experiment by keyboard alone, through the real window offscreen: the
// rows of stock weights and holes as tab stops with a roving focus, the keys
// that pick up, hang, take off and put back, and the focus ring, which shows
// only while the keyboard is in use.
#include "tests/experiment/experimentWindow.h"
#include "tests/support/windowControls.h"
#include "ui/focusRing.h"
#include "ui/keyboardRow.h"
#include "ui/textGrid.h"

#include <QAccessible>
#include <QCheckBox>

using namespace leverlab;
using namespace leverlab::test;

namespace {

// Keys by name, as a sequence such as "Tab Right Space": Tab, Backtab, Left,
// Right, Down, Home, End, Space, Enter, Del, Bksp, Esc, F2, the point and the
// digits 1 to 4, each pressed on whatever has the focus.
void pressKeys(LabWindow& form, const QString& keys)
{
    static const QHash<QString, Qt::Key> named = {{"Tab", Qt::Key_Tab},
                                                  {"Backtab", Qt::Key_Backtab},
                                                  {"Left", Qt::Key_Left},
                                                  {"Right", Qt::Key_Right},
                                                  {"Down", Qt::Key_Down},
                                                  {"Home", Qt::Key_Home},
                                                  {"End", Qt::Key_End},
                                                  {"Space", Qt::Key_Space},
                                                  {"Enter", Qt::Key_Return},
                                                  {"Del", Qt::Key_Delete},
                                                  {"Bksp", Qt::Key_Backspace},
                                                  {"Esc", Qt::Key_Escape},
                                                  {"F2", Qt::Key_F2},
                                                  {".", Qt::Key_Period},
                                                  {"1", Qt::Key_1},
                                                  {"2", Qt::Key_2},
                                                  {"3", Qt::Key_3},
                                                  {"4", Qt::Key_4}};
    for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!named.contains(k))
            qFatal("no key %s", qPrintable(k));
        const Qt::Key key = named.value(k);
        QTest::keyClick(form.windowHandle(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

QString focusedName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The window on its experiment page with the focus on "Закрыть", the last
// control before the lever in the tab order.
struct KeyboardWindow : ExperimentWindow
{
    KeyboardWindow()
    {
        form().activateWindow();
        named::closeButton(form())->setFocus(Qt::TabFocusReason);
    }
    void press(const QString& keys) { pressKeys(form(), keys); }
};

} // namespace

class tst_keyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { applyProgramLook(); }
    void keys_data();
    void keys();
    void mouseAndKeysTogether();
    void focusFollowsTheTilt();
    void focusRing();
    void focusActionOnAMember_data();
    void focusActionOnAMember();
    void focusRingPixels();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void collapsedPageTakesNoKeys();
};

void tst_keyboard::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("focus");

    const Weights none{};
    // Tab order and the roving place.
    QTest::addRow("Tab reaches 1 N first") << "Tab" << none << 0 << "stockWeight1";
    QTest::addRow("one Tab passes the stock row") << "Tab Tab" << none << 0 << "holeTargetL4";
    QTest::addRow("one Tab passes the holes") << "Tab Tab Tab" << none << 0 << "checkRow1Button";
    QTest::addRow("the row keeps its place")
        << "Tab Right Right Tab Backtab" << none << 0 << "stockWeight3";
    QTest::addRow("Shift+Tab from the holes")
        << "Tab Tab End Backtab" << none << 0 << "stockWeight1";
    QTest::addRow("back into the holes at their place")
        << "Tab Tab End Tab Backtab" << none << 0 << "holeTargetP4";
    // Moving within a row, without wrapping.
    QTest::addRow("Right to 4 N and no further")
        << "Tab Right Right Right Right" << none << 0 << "stockWeight4";
    QTest::addRow("Left at 1 N stays") << "Tab Left" << none << 0 << "stockWeight1";
    QTest::addRow("End, then Left") << "Tab End Left" << none << 0 << "stockWeight3";
    QTest::addRow("End, then Home") << "Tab End Home" << none << 0 << "stockWeight1";
    QTest::addRow("holes in their order on the screen")
        << "Tab Tab Right Right Right Right" << none << 0 << "holeTargetP1";
    QTest::addRow("Right at P4 stays") << "Tab Tab End Right" << none << 0 << "holeTargetP4";
    // Picking up and hanging.
    QTest::addRow("Space picks up and goes to L4")
        << "Tab Right Space" << none << 2 << "holeTargetL4";
    QTest::addRow("Enter picks up too") << "Tab End Enter" << none << 4 << "holeTargetL4";
    QTest::addRow("Space hangs") << "Tab Right Space Right Space" << only({{Hole::L3, 2}}) << 0
                                 << "holeTargetL3";
    QTest::addRow("Enter hangs") << "Tab Space End Enter" << only({{Hole::P4, 1}}) << 0
                                 << "holeTargetP4";
    QTest::addRow("the pick-up goes to the hole focused last")
        << "Tab Tab End Left Backtab Right Right Space" << none << 3 << "holeTargetP3";
    QTest::addRow("Space with nothing picked up") << "Tab Tab Space" << none << 0 << "holeTargetL4";
    QTest::addRow("hung twice from one pick-up")
        << "Tab Space Space Right Space" << only({{Hole::L4, 1}}) << 0 << "holeTargetL3";
    // Digits, taking off, putting back.
    QTest::addRow("a digit hangs at once")
        << "Tab Tab End 3" << only({{Hole::P4, 3}}) << 0 << "holeTargetP4";
    QTest::addRow("a digit takes the place of the weight there")
        << "Tab Tab 2 4" << only({{Hole::L4, 4}}) << 0 << "holeTargetL4";
    QTest::addRow("a digit replaces a pick-up")
        << "Tab End Space Right 1" << only({{Hole::L3, 1}}) << 0 << "holeTargetL3";
    QTest::addRow("Delete takes off")
        << "Tab Tab 2 Right 3 Del" << only({{Hole::L4, 2}}) << 0 << "holeTargetL3";
    QTest::addRow("Backspace takes off") << "Tab Tab 2 Bksp" << none << 0 << "holeTargetL4";
    QTest::addRow("Delete at an empty hole") << "Tab Tab Del" << none << 0 << "holeTargetL4";
    QTest::addRow("Delete keeps the pick-up")
        << "Tab Tab 2 Backtab Right Space Del" << none << 2 << "holeTargetL4";
    QTest::addRow("Escape puts back") << "Tab Right Space Esc Space" << none << 0 << "holeTargetL4";
    QTest::addRow("Escape on the stock row")
        << "Tab Space Backtab Esc" << none << 0 << "stockWeight1";
    QTest::addRow("2 N at L3 and 3 N at P2")
        << "Tab Right Space Right Space Right Right Right Right 3"
        << only({{Hole::L3, 2}, {Hole::P2, 3}}) << 0 << "holeTargetP2";
}

void tst_keyboard::keys()
{
    QFETCH(QString, keys);
    QFETCH(Weights, weights);
    QFETCH(int, picked);
    QFETCH(QString, focus);

    KeyboardWindow w;
    w.press(keys);
    QCOMPARE(describe(w.weights()), describe(weights));
    QCOMPARE(w->experiment().lever().selectedWeight(), picked);
    QCOMPARE(focusedName(), focus);
    // What the keys did is what clicks would have done.
    ExperimentWindow clicked;
    clicked.hangAll(weights);
    QCOMPARE(w->experiment().lever().state().leftMoment,
             clicked->experiment().lever().state().leftMoment);
    QCOMPARE(w->experiment().lever().state().balance,
             clicked->experiment().lever().state().balance);
    QCOMPARE(named::statusLabel(*w)->text(), named::statusLabel(*clicked)->text());
    QCOMPARE(w->experiment().scene(), clicked->experiment().scene());
    for (Hole h : kAllHoles) {
        QCOMPARE(w.hangingWeight(h)->isVisible(), weights[index(h)] != 0);
        QCOMPARE(w.hangingWeight(h)->geometry(), clicked.hangingWeight(h)->geometry());
        if (weights[index(h)] != 0)
            QCOMPARE(w.hangingWeight(h)->picture(), clicked.hangingWeight(h)->picture());
    }
}

// A weight picked up by mouse is hung by key, and one picked up by key is hung
// by a click: one selection serves both.
void tst_keyboard::mouseAndKeysTogether()
{
    KeyboardWindow w;
    w.pickUp(4);
    w.press("Tab Tab Right Space");
    QCOMPARE(describe(w.weights()), describe(only({{Hole::L3, 4}})));
    w.press("Backtab Right Space");
    QCOMPARE(w->experiment().lever().selectedWeight(), 2);
    w.clickHole(Hole::P1);
    QCOMPARE(describe(w.weights()), describe(only({{Hole::L3, 4}, {Hole::P1, 2}})));
    QCOMPARE(focusedName(), QStringLiteral("holeTargetL3"));
}

// The focused hole moves with the lever's tilt and keeps the focus, and the
// ring follows it.
void tst_keyboard::focusFollowsTheTilt()
{
    KeyboardWindow w;
    w.press("Tab Tab Right 3");
    PictureBox* l3 = w.holeTarget(Hole::L3);
    QCOMPARE(QApplication::focusWidget(), l3);
    QCOMPARE(l3->y(), 130 + 30);
    QCOMPARE(named::focusRing(*w)->geometry(),
             (l3->geometry() | w.hangingWeight(Hole::L3)->geometry()).adjusted(-4, -4, 4, 4));
    w.press("End 4");
    QCOMPARE(QApplication::focusWidget(), w.holeTarget(Hole::P4));
    QCOMPARE(l3->y(), 130 - 30);
    QCOMPARE(named::focusRing(*w)->geometry(),
             (w.holeTarget(Hole::P4)->geometry() | w.hangingWeight(Hole::P4)->geometry())
                 .adjusted(-4, -4, 4, 4));
    w.press("Bksp");
    QCOMPARE(named::focusRing(*w)->geometry(),
             w.holeTarget(Hole::P4)->geometry().adjusted(-4, -4, 4, 4));
}

// The ring shows where the keyboard put the focus, never after a click, and
// comes back with the next key.
void tst_keyboard::focusRing()
{
    KeyboardWindow w;
    FocusRing* ring = named::focusRing(*w);
    QVERIFY(!ring->isVisible());
    w.press("Tab");
    QVERIFY(ring->isVisible());
    QCOMPARE(ring->geometry(), w.stockWeight(1)->geometry().adjusted(-4, -4, 4, 4));
    w.press("Tab");
    QCOMPARE(ring->geometry(), w.holeTarget(Hole::L4)->geometry().adjusted(-4, -4, 4, 4));
    w.pickUp(2); // a click: the ring goes, the focus stays
    QVERIFY(!ring->isVisible());
    QCOMPARE(focusedName(), QStringLiteral("holeTargetL4"));
    w.clickHole(Hole::L2);
    QVERIFY(!ring->isVisible());
    w.press("Right");
    QVERIFY(ring->isVisible());
    QCOMPARE(ring->geometry(), w.holeTarget(Hole::L3)->geometry().adjusted(-4, -4, 4, 4));
    w.press("Tab"); // on to the table: Qt's own focus frame there
    QVERIFY(!ring->isVisible());

    // A lesson by mouse alone never shows it.
    ExperimentWindow mouse;
    mouse.hangAll(only({{Hole::L3, 2}, {Hole::P2, 3}}));
    mouse.takeOff(Hole::L3);
    QVERIFY(!named::focusRing(*mouse)->isVisible());
}

void tst_keyboard::focusActionOnAMember_data()
{
    QTest::addColumn<QString>("keys"); // before the click
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("after");  // the next tab stop
    QTest::addColumn<QString>("before"); // the one before it
    QTest::addRow("stock weight 3 N") << ""
                                      << "stockWeight3"
                                      << "holeTargetL4"
                                      << "closeButton";
    QTest::addRow("stock weight 1 N, the row's first") << ""
                                                       << "stockWeight1"
                                                       << "holeTargetL4"
                                                       << "closeButton";
    QTest::addRow("hole P2") << ""
                             << "holeTargetP2"
                             << "checkRow1Button"
                             << "stockWeight1";
    QTest::addRow("hole P4, the row's last") << ""
                                             << "holeTargetP4"
                                             << "checkRow1Button"
                                             << "stockWeight1";
    QTest::addRow("hole L3, which has the focus already") << "Tab Tab Right"
                                                          << "holeTargetL3"
                                                          << "checkRow1Button"
                                                          << "stockWeight1";
}

// Assistive technology's focus action ("focus this") on any member of a row,
// even after a click: the member has the focus and is the row's current one,
// the ring surrounds it as after a key, and Tab and Shift+Tab leave the row in
// one step and come back to it.
void tst_keyboard::focusActionOnAMember()
{
    QFETCH(QString, keys);
    QFETCH(QString, member);
    QFETCH(QString, after);
    QFETCH(QString, before);

    KeyboardWindow w;
    w.press(keys);
    w.clickHole(Hole::L1); // nothing picked up: the click does nothing but end keyboard use
    QVERIFY(!named::focusRing(*w)->isVisible());
    auto* target = w->findChild<PictureBox*>(member);
    QVERIFY(target);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
    QVERIFY(iface->state().focusable);
    iface->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(focusedName(), member);
    KeyboardRow* row = named::stockWeightRow(*w)->indexOf(target) >= 0 ? named::stockWeightRow(*w)
                                                                       : named::holeRow(*w);
    QCOMPARE(row->currentMember(), target);
    QVERIFY(named::focusRing(*w)->isVisible());
    QCOMPARE(named::focusRing(*w)->geometry(), target->geometry().adjusted(-4, -4, 4, 4));
    w.press("Tab");
    QCOMPARE(focusedName(), after);
    w.press("Backtab");
    QCOMPARE(focusedName(), member);
    w.press("Backtab");
    QCOMPARE(focusedName(), before);
    w.press("Tab");
    QCOMPARE(focusedName(), member);
}

// The ring's two lines, light outside and dark inside, each two pixels wide,
// drawn over the lever; inside it the hole shows as before.
void tst_keyboard::focusRingPixels()
{
    KeyboardWindow w;
    w.press("Tab Tab Right Right 2");
    w.press("Left Right"); // away and back: the same hole
    const QRect target = w.holeTarget(Hole::L2)->geometry() | w.hangingWeight(Hole::L2)->geometry();
    const QImage after =
        named::sceneGroup(*w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage hung = [&] {
        ExperimentWindow clicked;
        clicked.hang(2, Hole::L2);
        return named::sceneGroup(*clicked)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }();
    const QRect outer = target.adjusted(-4, -4, 4, 4);
    for (int x = outer.left(); x <= outer.right(); ++x) {
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            const int edge = std::min(
                {x - outer.left(), outer.right() - x, y - outer.top(), outer.bottom() - y});
            const QRgb expected = edge < 2   ? qRgb(255, 255, 255)
                                  : edge < 4 ? qRgb(0, 0, 0)
                                             : hung.pixel(x, y);
            QVERIFY2(after.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // Outside the ring the group is as the mouse left it.
    for (int x = 0; x < after.width(); x += 3)
        for (int y = 0; y < after.height(); y += 3)
            if (!outer.contains(x, y))
                QVERIFY2(after.pixel(x, y) == hung.pixel(x, y),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void tst_keyboard::tabLeavesTheTable_data()
{
    QTest::addColumn<QString>("keys"); // in the table, from its cell [0, 0]
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("text"); // then in the current cell
    QTest::addColumn<QString>("focus");
    const QString f1 = QStringLiteral("Down Right");
    QTest::addRow("Tab from a cell") << f1 << true << ""
                                     << "checkRow2Button";
    QTest::addRow("Shift+Tab from a cell") << f1 << false << ""
                                           << "resetButton";
    QTest::addRow("Tab while typing") << f1 + " 2 . 4" << true << "2,4"
                                      << "checkRow2Button";
    QTest::addRow("Shift+Tab while typing") << f1 + " 2 . 4" << false << "2,4"
                                            << "resetButton";
    QTest::addRow("Tab after Enter in the editor") << f1 + " 3 Enter" << true << "3"
                                                   << "checkRow2Button";
    QTest::addRow("Tab after a move to the next cell while typing")
        << f1 + " 1 Right 2" << true << "2"
        << "checkRow2Button";
    QTest::addRow("Tab from an editor opened with F2") << "F2" << true << "N опыта"
                                                       << "checkRow2Button";
    QTest::addRow("Shift+Tab after Escape") << f1 + " 4 Esc" << false << "4"
                                            << "resetButton";
}

// Tab and Shift+Tab leave the table in one key from wherever the pupil is in
// it, editing or not; the text typed stays in its cell, and the table, come
// back to, is on the same cell with no editor open.
void tst_keyboard::tabLeavesTheTable()
{
    QFETCH(QString, keys);
    QFETCH(bool, forward);
    QFETCH(QString, text);
    QFETCH(QString, focus);

    KeyboardWindow w;
    w.press("Tab Tab Tab Tab Tab");
    TextGrid* grid = named::resultsGrid(*w);
    QCOMPARE(QApplication::focusWidget(), grid);
    w.press(keys);
    const int col = grid->currentColumn();
    const int row = grid->currentRow();
    w.press(forward ? "Tab" : "Backtab");
    QCOMPARE(focusedName(), focus);
    QVERIFY(!grid->isEditing());
    QCOMPARE(grid->cell(col, row), text);
    w.press(forward ? "Backtab" : "Tab");
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->currentColumn(), col);
    QCOMPARE(grid->currentRow(), row);
    QVERIFY(!grid->isEditing());
}

// A collapsed experiment page takes no focus and no keys: Tab passes from
// "Закрыть" straight round to the first page button.
void tst_keyboard::collapsedPageTakesNoKeys()
{
    KeyboardWindow w;
    w->showPage(LabWindow::Page::Title);
    w.press("Tab");
    QCOMPARE(focusedName(), QStringLiteral("procedurePageButton"));
    w->showPage(LabWindow::Page::Experiment);
    named::closeButton(*w)->setFocus(Qt::TabFocusReason);
    w.press("Tab Right");
    QCOMPARE(focusedName(), QStringLiteral("stockWeight2"));
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
