// What a screen reader finds in the real window, read through Qt's
// accessibility interfaces: the names, descriptions and roles of the controls,
// the names of holes and hanging weights as the lever changes, the words for
// the scene, the cells of the table, the events that announce a new status
// text or verdict (and their absence when nothing changed), and a tab order
// that the accessibility left as it was.
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "ui/application.h"
#include "ui/calculatorPanel.h"
#include "ui/focusRing.h"
#include "ui/keyboardRow.h"
#include "ui/layout.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <vector>

using namespace leverlab;
using leverlab::testing::FakeSystem;

namespace {

struct RecordedEvent
{
    QAccessible::Event type;
    QObject* object;
    QString name; // the object's accessible name when the event was raised
};

std::vector<RecordedEvent> g_events;

// Weights to hang, each with the hole it goes into.
using Hung = QList<QPair<int, QString>>;

void recordEvent(QAccessibleEvent* e)
{
    QAccessibleInterface* iface = e->accessibleInterface();
    g_events.push_back(
        {e->type(), e->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

// The names announced as changed, object by object, since the last clear.
QStringList nameChanges()
{
    QStringList out;
    for (const RecordedEvent& e : g_events) {
        if (e.type == QAccessible::NameChanged)
            out << e.object->objectName() + QStringLiteral(": ") + e.name;
    }
    return out;
}

QAccessibleInterface* accessible(QObject* o)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

QString nameOf(QObject* o)
{
    return accessible(o)->text(QAccessible::Name);
}

// The real window, shown offscreen on its experiment page.
struct ExperimentWindow
{
    ExperimentWindow() : form(system.services())
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window is not exposed");
        form.showPage(LabWindow::Page::Experiment);
        g_events.clear();
    }

    QWidget* control(const QString& name) { return form.findChild<QWidget*>(name); }
    PictureBox* image(const QString& name) { return form.findChild<PictureBox*>(name); }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void hang(int newtons, const QString& hole)
    {
        click(image(QStringLiteral("stockWeight%1").arg(newtons)));
        click(image(QStringLiteral("holeTarget%1").arg(hole)));
    }

    // The lab's own calculator opened, as where no calculator program is found.
    CalculatorPanel* openOwnCalculator()
    {
        system.calculator.found = false;
        form.activateWindow();
        click(named::calculatorButton(form));
        g_events.clear();
        return named::calculatorPanel(form);
    }

    FakeSystem system;
    LabWindow form;
};

const QStringList kHoles = {"L1", "L2", "L3", "L4", "P1", "P2", "P3", "P4"};

} // namespace

class tst_accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void controls_data();
    void controls();
    void holesFollowTheLever_data();
    void holesFollowTheLever();
    void pressActions();
    void scene_data();
    void scene();
    void tableCells_data();
    void tableCells();
    void cellNameFollowsTyping();

    void statusAnnounced_data();
    void statusAnnounced();
    void verdictAnnounced();
    void tabOrder();
    void focusRingOutOfTheTree();
    void collapsedPagesHidden_data();
    void collapsedPagesHidden();
    void keyboardChangesTold();
    void checkBoxOverItsWholeRectangle();
    void calculatorToldAsTyped();
};

void tst_accessibility::initTestCase()
{
    applyLook(*qApp);
    QAccessible::installUpdateHandler(recordEvent);
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void tst_accessibility::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    using A = QAccessible;
    QTest::addRow("page button Ход работы")
        << "procedurePageButton" << A::Button << "Ход работы"
        << "Открыть страницу с ходом работы и контрольными вопросами";
    QTest::addRow("page button Эксперимент") << "experimentPageButton" << A::Button << "Эксперимент"
                                             << "Открыть страницу с рычагом и таблицей результатов";
    QTest::addRow("calculator") << "calculatorButton" << A::Button << "Калькулятор"
                                << "Запустить калькулятор";
    QTest::addRow("page button Заставка") << "titlePageButton" << A::Button << "Заставка"
                                          << "Открыть титульную страницу";
    QTest::addRow("close") << "closeButton" << A::Button << "Закрыть"
                           << "Закрыть программу";
    QTest::addRow("check row 1") << "checkRow1Button" << A::Button << "Проверить"
                                 << "Проверить строку 1 таблицы, опыт 1";
    QTest::addRow("check row 2") << "checkRow2Button" << A::Button << "Проверить"
                                 << "Проверить строку 2 таблицы, опыт 2";
    QTest::addRow("reset") << "resetButton" << A::Button << "Сброс"
                           << "Очистить таблицу и снять с рычага все гири";
    QTest::addRow("arm check box")
        << "armsCheckBox" << A::CheckBox << "Показать плечи рычага"
        << "Нарисовать на рисунке плечи рычага стрелками от опоры до гирь";
    QTest::addRow("table") << "resultsGrid" << A::Table << "Таблица результатов"
                           << "Силы, плечи и моменты двух опытов; вводятся числа с запятой";
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("stock weight %d N", n) << QStringLiteral("stockWeight%1").arg(n) << A::Button
                                              << QStringLiteral("Гиря %1 Н").arg(n)
                                              << "Взять гирю; затем щелкнуть по отверстию в рычаге";
    QTest::addRow("hole target L4, empty")
        << "holeTargetL4" << A::Button << "Отверстие L4, пусто"
        << "Слева, 0,4 м от опоры. Щелчок подвешивает взятую гирю";
    QTest::addRow("hole target P1, empty")
        << "holeTargetP1" << A::Button << "Отверстие P1, пусто"
        << "Справа, 0,1 м от опоры. Щелчок подвешивает взятую гирю";
    QTest::addRow("hanging weight, hidden")
        << "hangingWeightP2" << A::Button << "Нет гири в отверстии P2"
        << "Щелчок снимает гирю с рычага";
    QTest::addRow("status text") << "statusLabel" << A::StatusBar << "Рычаг находится в равновесии"
                                 << "Состояние рычага";
    QTest::addRow("verdict, empty") << "row1Verdict" << A::StaticText << ""
                                    << "Итог проверки опыта 1";
    QTest::addRow("scene") << "sceneSurface" << A::Graphic << "Рисунок рычага"
                           << "Рычаг в равновесии. Гирь на рычаге нет.";
    QTest::addRow("scene group") << "sceneGroup" << A::Grouping << "Рычаг с гирями"
                                 << "";
    QTest::addRow("results group") << "resultsGroup" << A::Grouping << "Результаты опытов"
                                   << "";
    QTest::addRow("instruction of two lines")
        << "hangHint" << A::StaticText
        << "Подвесить гирю :\nщелкнуть по  гире и по отверстию в рычаге."
        << "";
    QTest::addRow("division label")
        << "divisionNote" << A::StaticText << "Размер деления на рычаге - 10 см"
        << "";
    QTest::addRow("title label") << "titleHeading" << A::StaticText << "Лабораторная работа"
                                 << "";
    QTest::addRow("procedure heading") << "stepsHeading" << A::StaticText << "Ход работы:"
                                       << "";
    QTest::addRow("title picture")
        << "titlePicture" << A::Graphic << "Проверка правила равновесия рычага"
        << "";
    QTest::addRow("illustration") << "illustration" << A::Graphic
                                  << "Рисунок: рабочие у пирамид поднимают рычагом каменный блок"
                                  << "";
    QTest::addRow("picture holder") << "levelLeverPicture" << A::Graphic << ""
                                    << "";
    QTest::addRow("experiment page") << "experimentPage" << A::Client << "Страница эксперимента"
                                     << "";
    // The lab's own calculator: its keys say their keyboard key.
    QTest::addRow("calculator") << "calculatorPanel" << A::Grouping << "Калькулятор"
                                << "";
    QTest::addRow("calculator display") << "calculatorDisplay" << A::StaticText << "0"
                                        << "Табло калькулятора";
    QTest::addRow("calculator digit") << "calculatorDigit7" << A::Button << "7"
                                      << "";
    QTest::addRow("calculator comma") << "calculatorComma" << A::Button << "Запятая"
                                      << "Клавиша запятой или точки";
    QTest::addRow("calculator multiply") << "calculatorMultiply" << A::Button << "Умножить"
                                         << "Клавиша *";
    QTest::addRow("calculator equals") << "calculatorEquals" << A::Button << "Равно"
                                       << "Клавиша Enter или =";
    QTest::addRow("calculator clear") << "calculatorClear" << A::Button << "Очистить"
                                      << "Клавиша Delete";
    QTest::addRow("calculator erase") << "calculatorErase" << A::Button << "Стереть последний знак"
                                      << "Клавиша Backspace";
    QTest::addRow("calculator close box")
        << "calculatorCloseButton" << A::Button << "Закрыть калькулятор"
        << "Клавиша Escape";
}

void tst_accessibility::controls()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    ExperimentWindow w;
    // The calculator's controls are made when it first opens.
    if (control.startsWith(QLatin1String("calculator")) &&
        control != QLatin1String("calculatorButton"))
        QVERIFY(w.openOwnCalculator());
    QWidget* c = w.control(control);
    QVERIFY(c);
    QAccessibleInterface* iface = accessible(c);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void tst_accessibility::holesFollowTheLever_data()
{
    QTest::addColumn<QString>("hole");
    for (const QString& h : kHoles)
        QTest::addRow("%s", qPrintable(h)) << h;
}

// Hanging, replacing and taking off a weight renames the hole's target and
// hanging weight, and nothing else but the status text.
void tst_accessibility::holesFollowTheLever()
{
    QFETCH(QString, hole);

    ExperimentWindow w;
    PictureBox* target = w.image(QStringLiteral("holeTarget%1").arg(hole));
    PictureBox* hanging = w.image(QStringLiteral("hangingWeight%1").arg(hole));
    const auto statusChange = [&](const char* text) {
        return QStringList{QStringLiteral("statusLabel: ") + QString::fromUtf8(text)};
    };

    w.hang(2, hole);
    QCOMPARE(nameOf(target), QStringLiteral("Отверстие %1, висит гиря 2 Н").arg(hole));
    QCOMPARE(nameOf(hanging), QStringLiteral("Гиря 2 Н в отверстии %1").arg(hole));
    QVERIFY(!accessible(hanging)->state().invisible);
    const QStringList hungChanges =
        statusChange("Рычаг не уравновешен") +
        QStringList{QStringLiteral("holeTarget%1: ").arg(hole) + nameOf(target),
                    QStringLiteral("hangingWeight%1: ").arg(hole) + nameOf(hanging)};
    QCOMPARE(nameChanges(), hungChanges);
    for (const QString& other : kHoles) {
        if (other != hole)
            QCOMPARE(nameOf(w.image(QStringLiteral("holeTarget%1").arg(other))),
                     QStringLiteral("Отверстие %1, пусто").arg(other));
    }

    g_events.clear();
    w.hang(4, hole);
    QCOMPARE(nameOf(target), QStringLiteral("Отверстие %1, висит гиря 4 Н").arg(hole));
    QCOMPARE(nameOf(hanging), QStringLiteral("Гиря 4 Н в отверстии %1").arg(hole));
    QCOMPARE(nameChanges().size(), 2);

    g_events.clear();
    ExperimentWindow::click(hanging);
    QCOMPARE(nameOf(target), QStringLiteral("Отверстие %1, пусто").arg(hole));
    QCOMPARE(nameOf(hanging), QStringLiteral("Нет гири в отверстии %1").arg(hole));
    QVERIFY(accessible(hanging)->state().invisible);
    QCOMPARE(nameChanges().first(), statusChange("Рычаг находится в равновесии").first());
    QCOMPARE(nameChanges().size(), 3);
}

// A screen reader presses a clickable image through its press action, which
// does what a click does; a hidden image and a picture holder offer none.
void tst_accessibility::pressActions()
{
    ExperimentWindow w;
    const QString press = QAccessibleActionInterface::pressAction();
    auto actions = [](QWidget* c) { return accessible(c)->actionInterface()->actionNames(); };

    QVERIFY(actions(named::stockWeight(w.form, 3)).contains(press));
    QVERIFY(actions(named::holeTarget(w.form, Hole::L2)).contains(press));
    QVERIFY(!actions(named::hangingWeight(w.form, Hole::L2)).contains(press));
    QVERIFY(!actions(named::pickedWeightPicture(w.form)).contains(press));
    QVERIFY(!actions(named::sceneSurface(w.form)).contains(press));

    accessible(named::stockWeight(w.form, 3))->actionInterface()->doAction(press);
    // The picked-up weight, and it alone, is checked, and says so.
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(accessible(named::stockWeight(w.form, n))->state().checkable);
        QCOMPARE(accessible(named::stockWeight(w.form, n))->state().checked, n == 3);
    }
    QVERIFY(std::any_of(g_events.begin(), g_events.end(), [&](const RecordedEvent& e) {
        return e.type == QAccessible::StateChanged && e.object == named::stockWeight(w.form, 3);
    }));
    accessible(named::holeTarget(w.form, Hole::L2))->actionInterface()->doAction(press);
    QVERIFY(!accessible(named::stockWeight(w.form, 3))->state().checked);
    QCOMPARE(w.form.experiment().lever().weightAt(Hole::L2), 3);
    QVERIFY(named::hangingWeight(w.form, Hole::L2)->isVisible());
    QVERIFY(actions(named::hangingWeight(w.form, Hole::L2)).contains(press));

    accessible(named::hangingWeight(w.form, Hole::L2))->actionInterface()->doAction(press);
    QCOMPARE(w.form.experiment().lever().weightAt(Hole::L2), 0);
    QVERIFY(!named::hangingWeight(w.form, Hole::L2)->isVisible());
    accessible(named::hangingWeight(w.form, Hole::L2))
        ->actionInterface()
        ->doAction(press); // hidden: no click
    QCOMPARE(nameOf(named::statusLabel(w.form)), QStringLiteral("Рычаг находится в равновесии"));

    // On a collapsed page nothing is pressed and nothing counts as shown.
    w.form.showPage(LabWindow::Page::Title);
    QVERIFY(!actions(named::stockWeight(w.form, 1)).contains(press));
    QVERIFY(accessible(named::stockWeight(w.form, 1))->state().invisible);
    QVERIFY(accessible(named::statusLabel(w.form))->state().invisible);
    QVERIFY(!accessible(named::titleHeading(w.form))->state().invisible);
}

void tst_accessibility::scene_data()
{
    QTest::addColumn<Hung>("weights");
    QTest::addColumn<bool>("arms");
    QTest::addColumn<QString>("description");

    using W = Hung;
    QTest::addRow("empty, arms asked for")
        << W{} << true << "Рычаг в равновесии. Гирь на рычаге нет.";
    QTest::addRow("3 N in L2") << W{{3, "L2"}} << false
                               << "Рычаг опущен влево. Висят: в отверстии L2 гиря 3 Н.";
    QTest::addRow("4 N in P1, 1 N in P4, left to right")
        << W{{4, "P1"}, {1, "P4"}} << false
        << "Рычаг опущен вправо. Висят: в отверстии P1 гиря 4 Н, в отверстии P4 гиря 1 Н.";
    QTest::addRow("balanced, with arms numbered as drawn")
        << W{{2, "P3"}, {3, "L2"}} << true
        << "Рычаг в равновесии. Висят: в отверстии L2 гиря 3 Н, в отверстии P3 гиря 2 Н. "
           "Показаны плечи: L1 до отверстия L2, L2 до отверстия P3.";
}

void tst_accessibility::scene()
{
    QFETCH(Hung, weights);
    QFETCH(bool, arms);
    QFETCH(QString, description);

    ExperimentWindow w;
    for (const auto& [newtons, hole] : weights)
        w.hang(newtons, hole);
    named::armsCheckBox(w.form)->setChecked(arms);
    QCOMPARE(accessible(named::sceneSurface(w.form))->text(QAccessible::Description), description);

    // Clearing the box drops the arms from the words, as from the picture.
    named::armsCheckBox(w.form)->setChecked(false);
    const QString cleared = accessible(named::sceneSurface(w.form))->text(QAccessible::Description);
    QVERIFY(!cleared.contains(QStringLiteral("плечи")));
}

void tst_accessibility::tableCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("columnHeader");

    QTest::addRow("F1 of experiment 1") << 1 << 1 << ""
                                        << "F1, H, опыт 1"
                                        << "F1, H";
    QTest::addRow("L2 of experiment 2") << 2 << 4 << ""
                                        << "L2, м, опыт 2"
                                        << "L2, м";
    QTest::addRow("M2 of experiment 2") << 2 << 6 << ""
                                        << "M2, Н*м, опыт 2"
                                        << "M2, Н*м";
    QTest::addRow("heading M1") << 0 << 5 << "M1, Н*м"
                                << "Заголовок столбца"
                                << "M1, Н*м";
    QTest::addRow("heading N опыта") << 0 << 0 << "N опыта"
                                     << "Заголовок столбца"
                                     << "N опыта";
    QTest::addRow("number of experiment 2") << 2 << 0 << "2"
                                            << "Номер опыта"
                                            << "N опыта";
}

void tst_accessibility::tableCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, columnHeader);

    ExperimentWindow w;
    QAccessibleTableInterface* table = accessible(named::resultsGrid(w.form))->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 7);
    QAccessibleInterface* cell = table->cellAt(row, column);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->text(QAccessible::Description), description);
    // Qt makes the header cells anew for each call and leaves them to the caller;
    // handed to the accessibility cache, they are deleted through it.
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    const QString header =
        headers.size() == 1 ? headers.first()->text(QAccessible::Name) : QString();
    for (QAccessibleInterface* h : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(h));
    QCOMPARE(headers.size(), 1);
    QCOMPARE(header, columnHeader);
}

// A cell reads as what it holds: typing changes its name, not its description.
void tst_accessibility::cellNameFollowsTyping()
{
    ExperimentWindow w;
    named::resultsGrid(w.form)->setFocus();
    named::resultsGrid(w.form)->setCurrentCell(1, 5);
    for (const char c : {'0', '.', '6'}) // each to the focus, as a keyboard sends them
        QTest::keyClick(QApplication::focusWidget(), c);
    QAccessibleInterface* cell =
        accessible(named::resultsGrid(w.form))->tableInterface()->cellAt(1, 5);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("0,6"));
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("M1, Н*м, опыт 1"));
}

void tst_accessibility::statusAnnounced_data()
{
    QTest::addColumn<Hung>("before");
    QTest::addColumn<int>("newtons"); // 0: reset with "Сброс"
    QTest::addColumn<QString>("hole");
    QTest::addColumn<QStringList>("announced");

    using W = Hung;
    const QString tilted = QStringLiteral("statusLabel: Рычаг не уравновешен");
    const QString balanced = QStringLiteral("statusLabel: Рычаг находится в равновесии");
    QTest::addRow("level lever tilts") << W{} << 3 << "L2" << QStringList{tilted};
    QTest::addRow("tilted lever comes level") << W{{3, "L2"}} << 2 << "P3" << QStringList{balanced};
    QTest::addRow("tilts the other way, same text") << W{{3, "L2"}} << 4 << "P4" << QStringList{};
    QTest::addRow("stays tilted") << W{{3, "L2"}} << 1 << "L1" << QStringList{};
    QTest::addRow("reset of a tilted lever: eight evaluations, one announcement")
        << W{{3, "L2"}, {1, "P4"}} << 0 << "" << QStringList{balanced};
    QTest::addRow("reset of an empty lever") << W{} << 0 << "" << QStringList{};
    QTest::addRow("click on a hole with nothing picked up") << W{} << -1 << "P2" << QStringList{};
}

// A new status text is announced once, by a name change of the status label;
// an evaluation that leaves the text as it was announces nothing.
void tst_accessibility::statusAnnounced()
{
    QFETCH(Hung, before);
    QFETCH(int, newtons);
    QFETCH(QString, hole);
    QFETCH(QStringList, announced);

    ExperimentWindow w;
    for (const auto& [n, h] : before)
        w.hang(n, h);
    g_events.clear();
    if (newtons == 0)
        ExperimentWindow::click(named::resetButton(w.form));
    else if (newtons < 0)
        ExperimentWindow::click(w.image(QStringLiteral("holeTarget%1").arg(hole)));
    else
        w.hang(newtons, hole);

    QStringList status;
    for (const QString& change : nameChanges()) {
        if (change.startsWith(QLatin1String("statusLabel:")))
            status << change;
    }
    QCOMPARE(status, announced);
    if (newtons <= 0 && announced.isEmpty())
        QCOMPARE(nameChanges(), QStringList{});
}

// The names shown as notices since the last clear: what screen readers say at
// once.
QStringList notices()
{
    QStringList out;
    for (const RecordedEvent& e : g_events) {
        if (e.type == QAccessible::ObjectShow &&
            QAccessible::queryAccessibleInterface(e.object)->role() == QAccessible::Notification)
            out << e.name;
    }
    return out;
}

// The verdict of a check is announced like the status, and said at once as a
// notice, each time the row is checked; a check that ends in a message box
// leaves the verdict, and the event log, alone.
void tst_accessibility::verdictAnnounced()
{
    ExperimentWindow w;
    w.hang(3, "L2");
    w.hang(2, "P3");
    const QStringList row = {"3", "0,2", "2", "0,3", "0,6", "0,6"};
    for (int col = 1; col <= 6; ++col)
        named::resultsGrid(w.form)->setCell(col, 1, row[col - 1]);
    g_events.clear();
    ExperimentWindow::click(named::checkRow1Button(w.form));
    QCOMPARE(nameChanges().filter(QRegularExpression(QStringLiteral("^(?!notice)"))),
             (QStringList{QStringLiteral("row1Verdict: Верно!"),
                          QStringLiteral("checkRow1Button: Проверить. Верно!")}));
    QCOMPARE(notices(), QStringList{QStringLiteral("Верно!")});

    g_events.clear();
    ExperimentWindow::click(named::checkRow1Button(w.form));
    QCOMPARE(nameChanges().filter(QRegularExpression(QStringLiteral("^(?!notice)"))),
             QStringList{});
    QCOMPARE(notices(), QStringList{QStringLiteral("Верно!")});

    g_events.clear();
    ExperimentWindow::click(named::checkRow2Button(w.form));
    QCOMPARE(w.system.boxes.messages, QStringList{QStringLiteral("Заполните все поля!")});
    QCOMPARE(nameChanges(), QStringList{});
    QCOMPARE(notices(), QStringList{});
}

// The window's tab chain, with the experiment page open, as laid out: the row
// of stock weights and the row of holes are one stop each, in the scene
// group's place; every member of the two rows reports itself focusable and
// offers the focus action, and no other image and no label takes the focus.
void tst_accessibility::tabOrder()
{
    ExperimentWindow w;
    QStringList chain;
    QWidget* at = nullptr;
    for (int i = 0; i < 13; ++i) {
        at = nextTabStop(&w.form, at, true);
        QVERIFY(at);
        chain << at->objectName();
    }
    QCOMPARE(chain, (QStringList{"procedurePageButton", "experimentPageButton", "calculatorButton",
                                 "titlePageButton", "closeButton", "stockWeight1", "holeTargetL4",
                                 "checkRow1Button", "resetButton", "resultsGrid", "checkRow2Button",
                                 "armsCheckBox", "procedurePageButton"}));
    const QString setFocus = QAccessibleActionInterface::setFocusAction();
    const auto stock = named::stockWeights(w.form);
    const auto holes = named::holeTargets(w.form);
    std::vector<QWidget*> members(stock.begin(), stock.end());
    members.insert(members.end(), holes.begin(), holes.end());
    for (QWidget* c : members) {
        QVERIFY2(accessible(c)->state().focusable, qPrintable(c->objectName()));
        QVERIFY2(accessible(c)->actionInterface()->actionNames().contains(setFocus),
                 qPrintable(c->objectName()));
    }
    for (QWidget* c : w.form.findChildren<QWidget*>()) {
        if ((qobject_cast<PictureBox*>(c) || qobject_cast<TextLabel*>(c)) &&
            std::find(members.begin(), members.end(), c) == members.end()) {
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
            QVERIFY2(!accessible(c)->state().focusable, qPrintable(c->objectName()));
        }
    }
}

// The focus ring is drawing, not a control: while it is shown around a
// member of a row, nothing in the accessibility tree is the ring, and the
// scene group counts only its own controls.
void tst_accessibility::focusRingOutOfTheTree()
{
    ExperimentWindow w;
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    named::closeButton(w.form)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.form.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), named::stockWeight(w.form, 1));
    QVERIFY(named::focusRing(w.form)->isVisible());

    std::vector<QAccessibleInterface*> tree = {accessible(&w.form)};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        QAccessibleInterface* node = tree[i];
        QVERIFY(node->object() != named::focusRing(w.form));
        for (int k = 0; k < node->childCount(); ++k) {
            QAccessibleInterface* child = node->child(k);
            QVERIFY(child);
            tree.push_back(child);
        }
    }
    QVERIFY(tree.size() > 50);
    QAccessibleInterface* group = accessible(named::sceneGroup(w.form));
    int controls = 0;
    for (QObject* o : named::sceneGroup(w.form)->children())
        controls += o->isWidgetType() && o != named::focusRing(w.form);
    QCOMPARE(group->childCount(), controls);
}

void tst_accessibility::collapsedPagesHidden_data()
{
    QTest::addColumn<bool>("openedOnce");
    QTest::addRow("the page opened and closed again") << true;
    QTest::addRow("the page never opened") << false;
}

// While another page is open, nothing of the experiment page reports itself as
// shown or focusable, down to the table's cells; opened again, it does.
void tst_accessibility::collapsedPagesHidden()
{
    QFETCH(bool, openedOnce);
    FakeSystem system;
    LabWindow form(system.services());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (openedOnce)
        form.showPage(LabWindow::Page::Experiment);
    form.showPage(LabWindow::Page::Title);
    QList<QAccessibleInterface*> controls;
    for (QWidget* c : named::experimentPage(form)->findChildren<QWidget*>())
        controls << accessible(c);
    QAccessibleInterface* table = accessible(named::resultsGrid(form));
    // Qt's table always reports the button in the corner of its headers as
    // shown (its headers are hidden here); it names nothing and does nothing.
    for (int i = 0; i < table->childCount(); ++i) {
        if (table->child(i)->role() != QAccessible::Pane)
            controls << table->child(i);
    }
    for (QAccessibleInterface* c : controls) {
        const QString name = c->object() ? c->object()->objectName() : c->text(QAccessible::Name);
        QVERIFY2(c->state().invisible, qPrintable(name));
        QVERIFY2(!c->state().focusable, qPrintable(name));
    }
    form.showPage(LabWindow::Page::Experiment);
    QVERIFY(!accessible(named::checkRow1Button(form))->state().invisible);
    QVERIFY(accessible(named::checkRow1Button(form))->state().focusable);
    QAccessibleInterface* lastCell = table->child(table->childCount() - 1);
    QVERIFY(!lastCell->state().invisible);
    QVERIFY(lastCell->state().focusable);
}

// A change of the lever made by a key at a hole is told by the hole's own name
// (with the lever's status), so that it is heard without the focus moving.
void tst_accessibility::keyboardChangesTold()
{
    ExperimentWindow w;
    w.form.activateWindow();
    named::holeRow(w.form)->focusMember(5); // P2
    QVERIFY(named::holeTarget(w.form, Hole::P2)->hasFocus());
    w.hang(2, "L3");
    g_events.clear();
    QTest::keyClick(named::holeTarget(w.form, Hole::P2), Qt::Key_3);
    QVERIFY(named::holeTarget(w.form, Hole::P2)->hasFocus());
    QCOMPARE(nameChanges().filter(QStringLiteral("holeTargetP2")),
             QStringList{QStringLiteral(
                 "holeTargetP2: Отверстие P2, висит гиря 3 Н. Рычаг находится в равновесии")});
    QVERIFY(nameChanges().contains(QStringLiteral("statusLabel: Рычаг находится в равновесии")));

    // Taken off: the hole says it is empty, and what the lever does now.
    g_events.clear();
    QTest::keyClick(named::holeTarget(w.form, Hole::P2), Qt::Key_Delete);
    QCOMPARE(
        nameChanges().filter(QStringLiteral("holeTargetP2")),
        QStringList{QStringLiteral("holeTargetP2: Отверстие P2, пусто. Рычаг не уравновешен")});
    // Holes without the focus keep their short names.
    QCOMPARE(nameOf(named::holeTarget(w.form, Hole::L3)),
             QStringLiteral("Отверстие L3, висит гиря 2 Н"));

    QCOMPARE(notices(), QStringList{QStringLiteral("Отверстие P2, пусто. Рычаг не уравновешен")});
    // A key that does nothing tells nothing.
    g_events.clear();
    QTest::keyClick(named::holeTarget(w.form, Hole::P2), Qt::Key_Delete);
    QTest::keyClick(named::holeTarget(w.form, Hole::P2), Qt::Key_Space);
    QCOMPARE(nameChanges(), QStringList{});
    QCOMPARE(notices(), QStringList{});

    // "Проверить" pressed from the keyboard tells its verdict through its name;
    // "Сброс" takes the verdict back.
    const QStringList row = {"2", "0,3", "3", "0,2", "0,6", "0,6"};
    QTest::keyClick(named::holeTarget(w.form, Hole::P2), Qt::Key_3);
    for (int col = 1; col <= 6; ++col)
        named::resultsGrid(w.form)->setCell(col, 1, row[col - 1]);
    named::checkRow1Button(w.form)->setFocus(Qt::TabFocusReason);
    g_events.clear();
    QTest::keyClick(named::checkRow1Button(w.form), Qt::Key_Space);
    QVERIFY(named::checkRow1Button(w.form)->hasFocus());
    QVERIFY(nameChanges().contains(QStringLiteral("checkRow1Button: Проверить. Верно!")));
    ExperimentWindow::click(named::resetButton(w.form));
    QCOMPARE(nameOf(named::checkRow1Button(w.form)), QStringLiteral("Проверить"));
}

// The arms check box reports its whole rectangle as its place, and a click
// anywhere in it, or its toggle action, ticks it.
void tst_accessibility::checkBoxOverItsWholeRectangle()
{
    ExperimentWindow w;
    QCheckBox* box = named::armsCheckBox(w.form);
    QCOMPARE(box->size(), QSize(305, 17));
    QCOMPARE(accessible(box)->rect(), QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    QVERIFY(box->isChecked());
    QAccessibleActionInterface* actions = accessible(box)->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!box->isChecked());
}

// What the display shows is its name, told at every change: the operation
// alone while it waits for its second number, then the whole line.
void tst_accessibility::calculatorToldAsTyped()
{
    ExperimentWindow w;
    CalculatorPanel* panel = w.openOwnCalculator();
    QVERIFY(panel && panel->isVisible());
    QVERIFY(accessible(panel->display())->state().focused);
    QVERIFY(!accessible(panel)->state().focused);
    QTest::keyClicks(panel->display(), QStringLiteral("2*0,3="));
    QCOMPARE(nameChanges(),
             (QStringList{"calculatorDisplay: 2", "calculatorDisplay: 2 ×",
                          "calculatorDisplay: 2 × 0", "calculatorDisplay: 2 × 0,",
                          "calculatorDisplay: 2 × 0,3", "calculatorDisplay: 2 × 0,3 = 0,6"}));
    g_events.clear();
    QTest::keyClicks(panel->display(), QStringLiteral("/0="));
    QCOMPARE(nameChanges().last(),
             QStringLiteral("calculatorDisplay: 0,6 ÷ 0 = На ноль делить нельзя"));
    // A key that changes nothing tells nothing.
    g_events.clear();
    QTest::keyClick(panel->display(), Qt::Key_Plus);
    QCOMPARE(nameChanges(), QStringList{});

    // A key's press action presses it (as Qt's animated click, a moment later).
    accessible(panel->keyButton(CalculatorKey::Digit7))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(nameOf(panel->display()), QStringLiteral("7"));
    // Opened, the calculator is the stop after its button; closed, nothing of
    // it is shown.
    QCOMPARE(nextTabStop(&w.form, named::calculatorButton(w.form), true), panel->display());
    panel->close();
    for (QWidget* c : {static_cast<QWidget*>(panel), static_cast<QWidget*>(panel->display()),
                       static_cast<QWidget*>(panel->keyButton(CalculatorKey::Equals))})
        QVERIFY2(accessible(c)->state().invisible, qPrintable(c->objectName()));
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
