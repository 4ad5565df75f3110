// The window shell offscreen, built with recording fakes of the display and
// the calculator: the window and its buttons, page navigation, the keyboard at
// start, the display requests of start-up and shutdown, centring, calculator.
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "tests/support/windowSystem.h"
#include "ui/application.h"
#include "ui/calculatorPanel.h"
#include "ui/layout.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace leverlab;
using leverlab::testing::FakeSystem;
using leverlab::testing::installedFamily;
using leverlab::testing::outerFrameOf;

Q_DECLARE_METATYPE(leverlab::ScreenSize)
Q_DECLARE_METATYPE(leverlab::PagePanel::Border)

namespace {

constexpr int kOpen = 1225;

struct Widths
{
    int p1, p2, p3;
    friend bool operator==(const Widths&, const Widths&) = default;
};

Widths widths(const LabWindow& f)
{
    return {named::titlePage(f)->width(), named::procedurePage(f)->width(),
            named::experimentPage(f)->width()};
}

char* toString(const Widths& w)
{
    return QTest::toString(QStringLiteral("P1 %1, P2 %2, P3 %3").arg(w.p1).arg(w.p2).arg(w.p3));
}

// Everything a page switch must leave alone: every named control's geometry
// (the panels' widths aside), visibility, enabled state, text, check state,
// picture, and the cells of the table.
QStringList controlState(LabWindow& f)
{
    QStringList out;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // A label sized to its text is read at the size it is shown at: one
        // not shown yet is measured first, as whatever reads its size does.
        if (auto* l = qobject_cast<TextLabel*>(w))
            l->fitToText();
        // Qt's own parts of a control (a table's viewport) are laid out when
        // first shown, which a page collapsed from the start has not been.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            qobject_cast<const PagePanel*>(w) ||
            qobject_cast<const PagePanel*>(w->parentWidget()) && name == QLatin1String("client"))
            continue;
        QString s = QStringLiteral("%1 %2,%3 %4x%5 visible=%6 enabled=%7")
                        .arg(name)
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        // its own visibility: a collapsed page hides its
                        // controls as a whole and keeps each one's
                        .arg(!w->isHidden())
                        .arg(w->isEnabled());
        if (auto* l = qobject_cast<const TextLabel*>(w))
            s += QStringLiteral(" text=") + l->text() + QStringLiteral(" colour=") +
                 l->colour().name();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            s += QStringLiteral(" text=%1 checked=%2").arg(b->text()).arg(b->isChecked());
        // The scene surface gets its bitmap when the experiment page first
        // opens: what must stay is the scene itself.
        if (w == named::sceneSurface(f)) {
            const QImage& scene = f.experiment().scene();
            s += QStringLiteral(" scene=%1").arg(qHashBits(scene.constBits(), scene.sizeInBytes()));
        } else if (auto* i = qobject_cast<const PictureBox*>(w)) {
            s += QStringLiteral(" picture=%1").arg(i->picture().cacheKey());
        }
        if (auto* g = qobject_cast<const TextGrid*>(w)) {
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    s += QLatin1Char('|') + g->cell(c, r);
        }
        out << s;
    }
    return out;
}

QPushButton* pageButton(const LabWindow& f, int page)
{
    QPushButton* const buttons[] = {named::titlePageButton(f), named::procedurePageButton(f),
                                    named::experimentPageButton(f)};
    return buttons[page];
}

Widths openPage(int page)
{
    return {page == 0 ? kOpen : 0, page == 1 ? kOpen : 0, page == 2 ? kOpen : 0};
}

// A window shown and active, as the user sees it right after start.
struct ShownWindow
{
    explicit ShownWindow(ScreenSize screen = {1600, 900}) : system(screen), form(system.services())
    {
        form.show();
        activated = QTest::qWaitForWindowActive(&form);
    }
    FakeSystem system;
    LabWindow form;
    bool activated = false;
};

} // namespace

class tst_labWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { applyLook(*qApp); }

    void window();
    void buttons_data();
    void buttons();
    void panels_data();
    void panels();
    void collapsedPageDrawsNothing_data();
    void collapsedPageDrawsNothing();

    void navigation_data();
    void navigation();
    void calculatorPresses();
    void ownCalculatorWhereNoneIsFound();

    void keyAtStart_data();
    void keyAtStart();
    void tabOrder();
    void tabPassesOverCollapsedPages();

    void displayRequests_data();
    void displayRequests();
    void centring_data();
    void centring();
    void centredOnlyWhenFirstShown();
};

void tst_labWindow::window()
{
    FakeSystem system;
    LabWindow f(system.services());

    const QString caption = f.windowTitle();
    const QString title = QStringLiteral(" Проверка правила равновесия рычага  ");
    QVERIFY2(caption.startsWith(title + QLatin1Char('(')), qPrintable(caption));
    QVERIFY(caption.endsWith(QLatin1Char(')')));
    QVERIFY(caption.size() > title.size() + 2);

    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(f.minimumSize(), f.maximumSize());

    QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(f.autoFillBackground());
    QCOMPARE(f.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.font().pixelSize(), 11);
    QVERIFY(f.windowIcon().availableSizes().contains(QSize(48, 48)));

    // Created, not yet shown, with the title page open.
    QVERIFY(!f.isVisible());
    QCOMPARE(widths(f), openPage(0));
}

void tst_labWindow::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");

    QTest::addRow("titlePageButton title page") << "titlePageButton"
                                                << "Заставка" << 560;
    QTest::addRow("procedurePageButton procedure page") << "procedurePageButton"
                                                        << "Ход работы" << 600;
    QTest::addRow("experimentPageButton experiment page") << "experimentPageButton"
                                                          << "Эксперимент" << 640;
    QTest::addRow("calculatorButton calculator") << "calculatorButton"
                                                 << "Калькулятор" << 680;
    QTest::addRow("closeButton close") << "closeButton"
                                       << "Закрыть" << 720;
}

void tst_labWindow::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, top);

    FakeSystem system;
    LabWindow f(system.services());
    auto* b = f.findChild<QPushButton*>(name);
    QVERIFY(b);
    QCOMPARE(b->parentWidget(), &f);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), QRect(1270, top, 200, 28));
    QCOMPARE(b->font().family(), QStringLiteral("Arial"));
    QCOMPARE(b->font().pixelSize(), 24);
    QVERIFY(!b->font().bold());
    QVERIFY(!b->font().italic());
    QCOMPARE(QFontInfo(b->font()).family(), installedFamily(QStringLiteral("Arial")));
    QCOMPARE(b->palette().color(QPalette::ButtonText), toQColor(Colour::WindowText));
    QVERIFY(b->isVisibleTo(&f));
    // The caption fits the button.
    QVERIFY(QFontMetrics(b->font()).horizontalAdvance(caption) < b->width() - 8);
}

void tst_labWindow::panels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<PagePanel::Border>("border");
    QTest::addColumn<int>("borderWidth");

    QTest::addRow("title page, flat line") << "titlePage" << PagePanel::Border::Flat << 1;
    QTest::addRow("procedure page, flat line") << "procedurePage" << PagePanel::Border::Flat << 1;
    QTest::addRow("experiment page, sunken edge")
        << "experimentPage" << PagePanel::Border::Sunken << 2;
}

void tst_labWindow::panels()
{
    QFETCH(QString, name);
    QFETCH(PagePanel::Border, border);
    QFETCH(int, borderWidth);

    FakeSystem system;
    LabWindow f(system.services());
    auto* p = f.findChild<PagePanel*>(name);
    QVERIFY(p);
    QCOMPARE(p->parentWidget(), &f);
    QCOMPARE(p->border(), border);
    QCOMPARE(p->pos(), QPoint(8, 8));
    QCOMPARE(p->height(), 745);
    QVERIFY(p->isVisibleTo(&f));

    f.show();
    // Open it and look at its left edge, halfway down: the border's pixels,
    // then the white page showing through the panel.
    p->resize(kOpen, p->height());
    QCOMPARE(p->client()->geometry(),
             QRect(borderWidth, borderWidth, kOpen - 2 * borderWidth, 745 - 2 * borderWidth));
    const QImage shot = f.grab(p->geometry()).toImage();
    const int y = shot.height() / 2;
    for (int x = 0; x < borderWidth; ++x)
        QVERIFY2(shot.pixelColor(x, y) != Qt::white, qPrintable(QString::number(x)));
    QCOMPARE(shot.pixelColor(borderWidth + 1, y), QColor(Qt::white));
    // The raised bevel inside the sunken edge shows its shadow at the right.
    const bool bevel = shot.pixelColor(kOpen - 1 - borderWidth, y) != Qt::white;
    QCOMPARE(bevel, border == PagePanel::Border::Sunken);
}

void tst_labWindow::collapsedPageDrawsNothing_data()
{
    QTest::addColumn<int>("open");
    QTest::addColumn<QString>("collapsed");

    QTest::addRow("procedure page under the title page") << 0 << "procedurePage";
    QTest::addRow("experiment page under the title page") << 0 << "experimentPage";
    QTest::addRow("title page under the experiment page") << 2 << "titlePage";
    QTest::addRow("procedure page under the experiment page") << 2 << "procedurePage";
}

void tst_labWindow::collapsedPageDrawsNothing()
{
    QFETCH(int, open);
    QFETCH(QString, collapsed);

    FakeSystem system;
    LabWindow f(system.services());
    QTest::mouseClick(pageButton(f, open), Qt::LeftButton);
    auto* page = f.findChild<PagePanel*>(collapsed);
    QCOMPARE(page->width(), 0);

    const QImage withPage = f.grab().toImage();
    page->hide();
    const QImage withoutPage = f.grab().toImage();
    page->show();
    QCOMPARE(withPage, withoutPage);
}

void tst_labWindow::navigation_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("pressed");

    const char* const pages[] = {"title", "procedure", "experiment"};
    const char* const buttons[] = {"Заставка", "Ход работы", "Эксперимент"};
    for (int from = 0; from < 3; ++from)
        for (int pressed = 0; pressed < 3; ++pressed)
            QTest::addRow("%s page, %s", pages[from], buttons[pressed]) << from << pressed;
}

void tst_labWindow::navigation()
{
    QFETCH(int, from);
    QFETCH(int, pressed);

    FakeSystem system;
    LabWindow f(system.services());
    f.show();
    // State on the experiment page that a trip through the pages must keep.
    named::resultsGrid(f)->setCell(1, 1, QStringLiteral("2,5"));
    named::armsCheckBox(f)->setChecked(true);
    QTest::mouseClick(pageButton(f, from), Qt::LeftButton);
    QCOMPARE(widths(f), openPage(from));
    const QStringList before = controlState(f);

    QTest::mouseClick(pageButton(f, pressed), Qt::LeftButton);
    QCOMPARE(widths(f), openPage(pressed));
    QCOMPARE(controlState(f), before);
    QCOMPARE(named::resultsGrid(f)->cell(1, 1), QStringLiteral("2,5"));
    QVERIFY(named::armsCheckBox(f)->isChecked());

    // Back to where the trip began: the page shows as it was left.
    QTest::mouseClick(pageButton(f, from), Qt::LeftButton);
    QCOMPARE(widths(f), openPage(from));
    QCOMPARE(controlState(f), before);
    QCOMPARE(system.display.requests.size(), std::size_t(1));
    QCOMPARE(system.calculator.launches, 0);
}

void tst_labWindow::calculatorPresses()
{
    FakeSystem system;
    LabWindow f(system.services());
    f.show();
    QTest::mouseClick(named::experimentPageButton(f), Qt::LeftButton);
    const QStringList before = controlState(f);

    QTest::mouseClick(named::calculatorButton(f), Qt::LeftButton);
    QTest::mouseClick(named::calculatorButton(f), Qt::LeftButton);
    QCOMPARE(system.calculator.launches, 2);
    QCOMPARE(widths(f), openPage(2));
    QCOMPARE(controlState(f), before);
    QVERIFY(f.isVisible());
    QCOMPARE(system.display.requests.size(), std::size_t(1));
    // The system started its calculator: the lab's own stays closed.
    QVERIFY(!named::calculatorPanel(f));
}

// Without a calculator program "Калькулятор" opens the lab's own inside the
// window, over nothing of the lab's; it computes by clicks and keys, comes
// back to the front and the keys when pressed again, and closes with Escape
// and its close box, leaving the lab as it was.
void tst_labWindow::ownCalculatorWhereNoneIsFound()
{
    ShownWindow w;
    QVERIFY(w.activated);
    LabWindow& f = w.form;
    w.system.calculator.found = false;
    QTest::mouseClick(named::experimentPageButton(f), Qt::LeftButton);
    const QStringList before = controlState(f);

    QTest::mouseClick(named::calculatorButton(f), Qt::LeftButton);
    QCOMPARE(w.system.calculator.launches, 1);
    CalculatorPanel* panel = named::calculatorPanel(f);
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->parentWidget(), &f);
    QVERIFY(f.rect().contains(panel->geometry()));
    for (const QWidget* lab : std::initializer_list<const QWidget*>{
             named::experimentPage(f), named::titlePageButton(f), named::procedurePageButton(f),
             named::experimentPageButton(f), named::calculatorButton(f), named::closeButton(f)})
        QVERIFY2(!panel->geometry().intersects(lab->geometry()), qPrintable(lab->objectName()));
    QCOMPARE(QApplication::focusWidget(), panel->display());

    for (CalculatorKey key : {CalculatorKey::Digit2, CalculatorKey::Multiply, CalculatorKey::Comma,
                              CalculatorKey::Digit3, CalculatorKey::Equals})
        QTest::mouseClick(panel->keyButton(key), Qt::LeftButton);
    QCOMPARE(panel->display()->shown(), QStringLiteral("0,6"));
    QCOMPARE(panel->display()->expression(), QStringLiteral("2 × 0,3 ="));
    for (const char c : {'0', '.', '3', '*', '4'})
        QTest::keyClick(f.windowHandle(), c);
    QTest::keyClick(f.windowHandle(), Qt::Key_Return);
    QCOMPARE(panel->display()->shown(), QStringLiteral("1,2"));

    // Open, it is the next stop after its button, and Tab goes on from it.
    QTest::keyClick(f.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), named::calculatorButton(f));
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel->display());
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), named::titlePageButton(f));

    // Pressed again: the same calculator, with the keys.
    QTest::keyClick(f.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(f.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), named::calculatorButton(f));
    QTest::keyClick(f.windowHandle(), Qt::Key_Space);
    QCOMPARE(w.system.calculator.launches, 2);
    QCOMPARE(named::calculatorPanel(f), panel);
    QCOMPARE(QApplication::focusWidget(), panel->display());
    QCOMPARE(panel->display()->shown(), QStringLiteral("1,2"));

    QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), named::calculatorButton(f));
    QTest::mouseClick(named::calculatorButton(f), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());

    // The lab is as it was, and Tab goes round it as before.
    QStringList after = controlState(f);
    after.removeIf([](const QString& s) {
        return s.startsWith(QLatin1String("calculator")) &&
               !s.startsWith(QLatin1String("calculatorButton "));
    });
    QCOMPARE(after, before);
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), named::titlePageButton(f));
    QCOMPARE(w.system.display.requests.size(), std::size_t(1));
}

void tst_labWindow::keyAtStart_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addRow("Space") << Qt::Key_Space;
    QTest::addRow("Enter") << Qt::Key_Return;
    QTest::addRow("Enter on the keypad") << Qt::Key_Enter;
}

void tst_labWindow::keyAtStart()
{
    QFETCH(Qt::Key, key);

    ShownWindow w;
    QVERIFY(w.activated);
    QCOMPARE(QApplication::focusWidget(), named::procedurePageButton(w.form));
    QCOMPARE(widths(w.form), openPage(0));
    QTest::keyClick(w.form.windowHandle(), key);
    QCOMPARE(widths(w.form), openPage(1));
}

void tst_labWindow::tabOrder()
{
    ShownWindow w;
    QVERIFY(w.activated);
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(w.form.windowHandle(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"experimentPageButton", "calculatorButton", "titlePageButton",
                                   "closeButton", "procedurePageButton"}));

    QTest::keyClick(w.form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), named::closeButton(w.form));
}

// A collapsed page keeps its controls enabled, but they take no focus while it
// is collapsed, so Tab does not lead into a page that cannot be seen; opened,
// the page's controls take the focus as before.
void tst_labWindow::tabPassesOverCollapsedPages()
{
    ShownWindow w;
    QVERIFY(w.activated);
    LabWindow& f = w.form;
    const QStringList before = controlState(f);
    QCOMPARE(named::resultsGrid(f)->focusPolicy(), Qt::NoFocus);

    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->parentWidget(), &f);
    }
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(f.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->parentWidget(), &f);
    }
    QCOMPARE(controlState(f), before);

    // With the experiment page open, Tab goes on from "Закрыть" into it.
    f.showPage(LabWindow::Page::Experiment);
    QVERIFY(named::resultsGrid(f)->focusPolicy() & Qt::TabFocus);
    named::closeButton(f)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    QVERIFY(named::experimentPage(f)->isAncestorOf(QApplication::focusWidget()));
}

void tst_labWindow::displayRequests_data()
{
    QTest::addColumn<ScreenSize>("screen");
    QTest::addColumn<int>("savedWidth");
    QTest::addColumn<int>("savedHeight");

    QTest::addRow("1920 x 1080") << ScreenSize{1920, 1080} << 1920 << 1080;
    QTest::addRow("already 1600 x 900") << ScreenSize{1600, 900} << 1600 << 900;
    QTest::addRow("smaller than the window") << ScreenSize{1024, 768} << 1024 << 768;
    QTest::addRow("70000 wide keeps its low 16 bits")
        << ScreenSize{70000, 900} << 70000 - 65536 << 900;
    QTest::addRow("65536 high keeps 0") << ScreenSize{1920, 65536} << 1920 << 0;
}

void tst_labWindow::displayRequests()
{
    QFETCH(ScreenSize, screen);
    QFETCH(int, savedWidth);
    QFETCH(int, savedHeight);

    FakeSystem system(screen);
    auto f = std::make_unique<LabWindow>(system.services());
    QCOMPARE(int(f->savedScreenWidth()), savedWidth);
    QCOMPARE(int(f->savedScreenHeight()), savedHeight);
    QCOMPARE(system.display.requests.size(), std::size_t(1));
    QCOMPARE(system.display.requests[0], makeDisplayModeRecord(1600, 900));

    f->show();
    QTest::mouseClick(named::experimentPageButton(*f), Qt::LeftButton);
    f->hide();
    QCOMPARE(system.display.requests.size(), std::size_t(1));

    f.reset();
    QCOMPARE(system.display.requests.size(), std::size_t(2));
    QCOMPARE(system.display.requests[1],
             makeDisplayModeRecord(std::uint16_t(savedWidth), std::uint16_t(savedHeight)));
}

void tst_labWindow::centring_data()
{
    QTest::addColumn<ScreenSize>("screen");
    QTest::addColumn<QPoint>("topLeft");

    QTest::addRow("1600 x 900") << ScreenSize{1600, 900} << QPoint(50, 50);
    QTest::addRow("1920 x 1080") << ScreenSize{1920, 1080} << QPoint(210, 140);
    QTest::addRow("odd margins round down") << ScreenSize{1601, 901} << QPoint(50, 50);
    QTest::addRow("exactly the window") << ScreenSize{1500, 800} << QPoint(0, 0);
    QTest::addRow("narrower than the window") << ScreenSize{1280, 1024} << QPoint(0, 112);
    QTest::addRow("lower than the window") << ScreenSize{1600, 720} << QPoint(50, 0);
    QTest::addRow("smaller both ways") << ScreenSize{1024, 600} << QPoint(0, 0);
}

// The screen as it is when the window is first shown counts, not the size
// saved at start-up.
void tst_labWindow::centring()
{
    QFETCH(ScreenSize, screen);
    QFETCH(QPoint, topLeft);

    FakeSystem system({1920, 1080});
    LabWindow f(system.services());
    system.display.size = screen;
    f.show();
    QCoreApplication::processEvents();
    QCOMPARE(outerFrameOf(f).topLeft(), topLeft);
    QCOMPARE(outerFrameOf(f).size(), QSize(1500, 800));
}

void tst_labWindow::centredOnlyWhenFirstShown()
{
    FakeSystem system;
    LabWindow f(system.services());
    f.show();
    QCoreApplication::processEvents();
    QCOMPARE(outerFrameOf(f).topLeft(), QPoint(50, 50));
    f.move(120, 30);
    const QPoint moved = outerFrameOf(f).topLeft();
    f.hide();
    system.display.size = {1920, 1080};
    f.show();
    QCoreApplication::processEvents();
    QCOMPARE(outerFrameOf(f).topLeft(), moved);
}

QTEST_MAIN(tst_labWindow)
#include "tst_labWindow.moc"
