// The lab's own calculator as a control, offscreen in a window of the lab's
// size: what typed keys, clicks and taps show; Escape and the close box; a
// second opening.
#include "ui/application.h"
#include "ui/calculatorPanel.h"

#include <QApplication>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QTestEventList>

#include <memory>

using namespace leverlab;

namespace {

const QString kByZero = QStringLiteral("На ноль делить нельзя");

// A window of the lab's size with the opener, a button, another, and the
// calculator.
struct Host
{
    Host()
    {
        window.resize(1500, 800);
        opener = new QPushButton(QStringLiteral("Калькулятор"), &window);
        opener->setGeometry(1270, 680, 200, 28);
        // A control made between the opener and the calculator, as the
        // window's other buttons are.
        (new QPushButton(QStringLiteral("Закрыть"), &window))->setGeometry(1270, 720, 200, 28);
        panel = new CalculatorPanel(&window, opener);
        panel->move(1251, 216);
        window.show();
        window.activateWindow();
        exposed = QTest::qWaitForWindowActive(&window);
        panel->open();
    }

    QWidget window;
    QPushButton* opener = nullptr;
    CalculatorPanel* panel = nullptr;
    bool exposed = false;
};

QTestEventList keys(const QString& typed, Qt::Key last = Qt::Key_unknown,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    events.addKeyClicks(typed);
    if (last != Qt::Key_unknown)
        events.addKeyClick(last, modifiers);
    return events;
}

} // namespace

class tst_calculatorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { applyLook(*qApp); }

    void typedKeys_data();
    void typedKeys();
    void clicksAndTaps();
    void closes();
    void openedAgain();
};

void tst_calculatorPanel::typedKeys_data()
{
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expression");

    QTest::addRow("signs and =") << keys("2*0,3=") << "0,6"
                                 << "2 × 0,3 =";
    QTest::addRow("the point as the comma, Enter") << keys("0.3*4", Qt::Key_Return) << "1,2"
                                                   << "0,3 × 4 =";
    QTest::addRow("Enter on the keypad") << keys("7/2", Qt::Key_Enter, Qt::KeypadModifier) << "3,5"
                                         << "7 ÷ 2 =";
    QTest::addRow("Backspace erases") << keys("123", Qt::Key_Backspace) << "12"
                                      << "";
    QTest::addRow("Delete clears") << keys("2+3", Qt::Key_Delete) << "0"
                                   << "";
    QTest::addRow("Ctrl with a digit types nothing")
        << keys("4", Qt::Key_5, Qt::ControlModifier) << "4"
        << "";
    QTest::addRow("letters and spaces type nothing") << keys("1a b") << "1"
                                                     << "";
    QTest::addRow("division by zero") << keys("1/0", Qt::Key_Return) << kByZero << "1 ÷ 0 =";
}

void tst_calculatorPanel::typedKeys()
{
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(QString, expression);

    Host host;
    QVERIFY(host.exposed);
    QVERIFY(host.panel->display()->hasFocus());
    events.simulate(host.panel->display());
    QCOMPARE(host.panel->display()->shown(), shown);
    QCOMPARE(host.panel->display()->expression(), expression);
    QVERIFY(host.panel->isVisible());
}

// A click and a finger's tap press a key where it stands, and leave the keys
// to the calculator even when the focus was elsewhere.
void tst_calculatorPanel::clicksAndTaps()
{
    Host host;
    QVERIFY(host.exposed);
    host.opener->setFocus(Qt::OtherFocusReason);
    for (CalculatorKey key : {CalculatorKey::Digit1, CalculatorKey::Divide, CalculatorKey::Digit3,
                              CalculatorKey::Equals}) {
        QPushButton* button = host.panel->keyButton(key);
        QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&host.window, button->rect().center()));
    }
    QCOMPARE(host.panel->display()->shown(), QStringLiteral("0,33333333333"));
    QCOMPARE(host.panel->display()->expression(), QStringLiteral("1 ÷ 3 ="));
    QVERIFY(host.panel->display()->hasFocus());

    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QPushButton* clear = host.panel->keyButton(CalculatorKey::Clear);
    const QPoint at = clear->mapTo(&host.window, clear->rect().center());
    QTest::touchEvent(host.window.windowHandle(), finger.get()).press(0, at);
    QTest::touchEvent(host.window.windowHandle(), finger.get()).release(0, at);
    QCOMPARE(host.panel->display()->shown(), QStringLiteral("0"));
    QCOMPARE(host.panel->display()->expression(), QString());

    // Typing goes on in the calculator after the tap.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5+"));
    QCOMPARE(host.panel->display()->expression(), QStringLiteral("5 +"));

    // A click on its title bar, too, gives it the keys.
    host.opener->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {},
                      host.panel->mapTo(&host.window, QPoint(40, 10)));
    QVERIFY(host.panel->display()->hasFocus());
}

// Escape and the close box close it, and the keys go back to its opener.
void tst_calculatorPanel::closes()
{
    Host host;
    QVERIFY(host.exposed);
    QTest::keyClick(host.panel->display(), Qt::Key_Escape);
    QVERIFY(!host.panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), host.opener);

    host.panel->open();
    QVERIFY(host.panel->display()->hasFocus());
    QTest::mouseClick(host.panel->closeButton(), Qt::LeftButton);
    QVERIFY(!host.panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), host.opener);
}

// Opened again, it comes above what covered it, takes the keys and shows what
// it showed; in the tab order it follows its opener.
void tst_calculatorPanel::openedAgain()
{
    Host host;
    QVERIFY(host.exposed);
    QTest::keyClicks(host.panel->display(), QStringLiteral("2*3="));
    auto* cover = new QWidget(&host.window);
    cover->setGeometry(host.panel->geometry());
    cover->show();
    host.opener->setFocus(Qt::OtherFocusReason);
    const QPoint middle = host.panel->geometry().center();
    QCOMPARE(host.window.childAt(middle), cover);

    host.panel->open();
    QVERIFY(host.panel->isAncestorOf(host.window.childAt(middle)));
    QVERIFY(host.panel->display()->hasFocus());
    QCOMPARE(host.panel->display()->shown(), QStringLiteral("6"));
    QWidget* next = host.opener->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, host.panel->display());
}

QTEST_MAIN(tst_calculatorPanel)

#include "tst_calculatorPanel.moc"
