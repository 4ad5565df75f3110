// The window shell offscreen, built with recording fakes of the display and
// the calculator: the window and its buttons, page navigation, the keyboard at
// start, the display requests of start-up and shutdown, centring, calculator.
#include "tests/support/fakes.h"
#include "ui/application.h"
#include "ui/layout.h"
#include "ui/stringGrid.h"
#include "ui/widgets.h"
#include "window/mainUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace leverlab;
using leverlab::testing::FakeSystem;

// QTest::addColumn and QFETCH carry these types through a QVariant, which needs them declared as
// metatypes. The macro has to stand at global scope, so the names are written in full.
Q_DECLARE_METATYPE(leverlab::ScreenSize)
Q_DECLARE_METATYPE(leverlab::TPanel::Border)

namespace {

// Width of the open page; a collapsed page has width 0. With the left edge at 8 an open page ends
// at 1233, short of the button column at 1270.
constexpr int kOpen = 1225;

// The three panel widths are compared as one value, so a check covers both that the wanted page is
// open and that the other two are collapsed.
struct Widths
{
    int p1, p2, p3;
    friend bool operator==(const Widths&, const Widths&) = default;
};

Widths widths(const TmainForm& f)
{
    return {f.P1->width(), f.P2->width(), f.P3->width()};
}

// QCOMPARE finds this overload through the type of its argument and prints the result on a
// failure, for example "P1 0, P2 1225, P3 0". The returned array is allocated on the heap and is
// freed by QTest.
char* toString(const Widths& w)
{
    return QTest::toString(QStringLiteral("P1 %1, P2 %2, P3 %3").arg(w.p1).arg(w.p2).arg(w.p3));
}

// Everything a page switch must leave alone: every named control's geometry
// (the panels' widths aside), visibility, enabled state, text, check state,
// picture, and the cells of the table.
QStringList controlState(const TmainForm& f)
{
    QStringList out;
    // findChildren goes through the whole tree, so controls inside the panels are recorded too.
    // The list keeps the order of the walk, which lets two snapshots be compared entry by entry.
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // && binds tighter than ||, so three kinds are skipped: unnamed widgets, the panels, and a
        // widget named "client" directly inside a panel. The last two change width on a page
        // switch and would make every comparison fail.
        if (name.isEmpty() || qobject_cast<const TPanel*>(w) ||
            qobject_cast<const TPanel*>(w->parentWidget()) && name == QLatin1String("client"))
            continue;
        // Positions are relative to the parent, so they do not depend on where the window stands.
        // isVisibleTo ignores whether the form itself is shown, and a control in a panel of width
        // 0 still counts as visible because nothing was hidden.
        QString s = QStringLiteral("%1 %2,%3 %4x%5 visible=%6 enabled=%7")
                        .arg(name)
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(w->isVisibleTo(&f))
                        .arg(w->isEnabled());
        if (auto* l = qobject_cast<const TLabel*>(w))
            s += QStringLiteral(" text=") + l->text() + QStringLiteral(" colour=") +
                 l->colour().name();
        // QAbstractButton covers the push buttons and the check boxes alike.
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            s += QStringLiteral(" text=%1 checked=%2").arg(b->text()).arg(b->isChecked());
        // The cache key changes when the picture is replaced or altered, so no pixels need
        // comparing.
        if (auto* i = qobject_cast<const TImage*>(w))
            s += QStringLiteral(" picture=%1").arg(i->picture().cacheKey());
        if (auto* g = qobject_cast<const TStringGrid*>(w)) {
            // The separator goes in front of every cell, empty ones included, so a value that
            // moves is noticed: "a" then empty gives "|a|", empty then "a" gives "||a". Note that
            // cell() takes the column first.
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    s += QLatin1Char('|') + g->cell(c, r);
        }
        out << s;
    }
    return out;
}

// Page 0 is the title page, 1 the procedure, 2 the experiment; the button numbers do not follow
// that order. The index is not checked, so page must be 0 to 2.
QPushButton* pageButton(const TmainForm& f, int page)
{
    QPushButton* const buttons[] = {f.Button4, f.Button1, f.Button2};
    return buttons[page];
}

// The widths expected while the given page is open: openPage(1) is {0, 1225, 0}.
Widths openPage(int page)
{
    return {page == 0 ? kOpen : 0, page == 1 ? kOpen : 0, page == 2 ? kOpen : 0};
}

// A window shown and active, as the user sees it right after start.
struct ShownWindow
{
    // The result of the wait is kept in a flag because a QVERIFY here would leave only the
    // constructor, not the test. Tests check the flag first, since without an active window
    // QApplication::focusWidget() is null.
    explicit ShownWindow(ScreenSize screen = {1600, 900}) : system(screen), form(system.services())
    {
        form.show();
        activated = QTest::qWaitForWindowActive(&form);
    }
    // Must be declared before form: the form is built from its services, and as members are
    // destroyed in reverse order, the request the form makes on destruction still finds the fakes
    // alive.
    FakeSystem system;
    TmainForm form;
    bool activated = false;
};

} // namespace

// A slot ending in _data fills the table and its partner runs once per row. Each run builds its
// own fakes and form, so the request and launch counts start from zero and no test relies on
// another.
class tst_mainUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so every form below is created after the look is applied.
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

void tst_mainUnit::window()
{
    FakeSystem system;
    TmainForm f(system.services());

    const QString caption = f.windowTitle();
    // The leading space and the two trailing spaces are part of the caption.
    const QString title = QStringLiteral(" Проверка правила равновесия рычага  ");
    QVERIFY2(caption.startsWith(title + QLatin1Char('(')), qPrintable(caption));
    QVERIFY(caption.endsWith(QLatin1Char(')')));
    // The 2 stands for the two brackets, so there must be some text between them.
    QVERIFY(caption.size() > title.size() + 2);

    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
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

void tst_mainUnit::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");

    QTest::addRow("Button4 title page") << "Button4"
                                        << "Заставка" << 560;
    QTest::addRow("Button1 procedure page") << "Button1"
                                            << "Ход работы" << 600;
    QTest::addRow("Button2 experiment page") << "Button2"
                                             << "Эксперимент" << 640;
    QTest::addRow("Button3 calculator") << "Button3"
                                        << "Калькулятор" << 680;
    QTest::addRow("Button5 close") << "Button5"
                                   << "Закрыть" << 720;
}

void tst_mainUnit::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, top);

    FakeSystem system;
    TmainForm f(system.services());
    auto* b = f.findChild<QPushButton*>(name);
    QVERIFY(b);
    QCOMPARE(b->parentWidget(), &f);
    QCOMPARE(b->text(), caption);
    // Relative to the form, as the parent check above makes sure. The buttons are 40 apart and 28
    // high, which leaves gaps of 12.
    QCOMPARE(b->geometry(), QRect(1270, top, 200, 28));
    // family() returns the name that was asked for, whichever font is really used. The QFontInfo
    // check below looks at the font actually matched, so the test needs Liberation Sans installed.
    QCOMPARE(b->font().family(), QStringLiteral("Arial"));
    QCOMPARE(b->font().pixelSize(), 24);
    QVERIFY(!b->font().bold());
    QVERIFY(!b->font().italic());
    QCOMPARE(QFontInfo(b->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(b->palette().color(QPalette::ButtonText), toQColor(Colour::WindowText));
    QVERIFY(b->isVisibleTo(&f));
    // The caption fits the button.
    QVERIFY(QFontMetrics(b->font()).horizontalAdvance(caption) < b->width() - 8);
}

void tst_mainUnit::panels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TPanel::Border>("border");
    QTest::addColumn<int>("borderWidth");

    QTest::addRow("P1 title page, flat line") << "P1" << TPanel::Border::Flat << 1;
    QTest::addRow("P2 procedure page, flat line") << "P2" << TPanel::Border::Flat << 1;
    QTest::addRow("P3 experiment page, sunken edge") << "P3" << TPanel::Border::Sunken << 2;
}

void tst_mainUnit::panels()
{
    QFETCH(QString, name);
    QFETCH(TPanel::Border, border);
    QFETCH(int, borderWidth);

    FakeSystem system;
    TmainForm f(system.services());
    auto* p = f.findChild<TPanel*>(name);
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
    // The client area is the panel less its border on all four sides: 1223 x 743 at (1, 1) for the
    // flat line, 1221 x 741 at (2, 2) for the sunken edge.
    QCOMPARE(p->client()->geometry(),
             QRect(borderWidth, borderWidth, kOpen - 2 * borderWidth, 745 - 2 * borderWidth));
    // The grabbed area is the panel's own rectangle, so x and y in the picture count from the
    // panel's corner.
    const QImage shot = f.grab(p->geometry()).toImage();
    const int y = shot.height() / 2;
    for (int x = 0; x < borderWidth; ++x)
        QVERIFY2(shot.pixelColor(x, y) != Qt::white, qPrintable(QString::number(x)));
    QCOMPARE(shot.pixelColor(borderWidth + 1, y), QColor(Qt::white));
    // The raised bevel inside the sunken edge shows its shadow at the right.
    const bool bevel = shot.pixelColor(kOpen - 1 - borderWidth, y) != Qt::white;
    // The column looked at is the last one of the client area: 1223 for a flat panel, 1222 for the
    // sunken one. The comparison works both ways, so a flat panel must be white there.
    QCOMPARE(bevel, border == TPanel::Border::Sunken);
}

void tst_mainUnit::collapsedPageDrawsNothing_data()
{
    QTest::addColumn<int>("open");
    QTest::addColumn<QString>("collapsed");

    QTest::addRow("procedure page under the title page") << 0 << "P2";
    QTest::addRow("experiment page under the title page") << 0 << "P3";
    QTest::addRow("title page under the experiment page") << 2 << "P1";
    QTest::addRow("procedure page under the experiment page") << 2 << "P2";
}

void tst_mainUnit::collapsedPageDrawsNothing()
{
    QFETCH(int, open);
    QFETCH(QString, collapsed);

    FakeSystem system;
    TmainForm f(system.services());
    QTest::mouseClick(pageButton(f, open), Qt::LeftButton);
    auto* page = f.findChild<TPanel*>(collapsed);
    // The comparison below means something only if the page is really collapsed.
    QCOMPARE(page->width(), 0);

    // Two pictures are taken, with the collapsed panel present and with it hidden. If they are
    // equal, a panel of width 0 leaves no trace, such as a stray border line.
    const QImage withPage = f.grab().toImage();
    page->hide();
    const QImage withoutPage = f.grab().toImage();
    page->show();
    QCOMPARE(withPage, withoutPage);
}

void tst_mainUnit::navigation_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("pressed");

    const char* const pages[] = {"title", "procedure", "experiment"};
    const char* const buttons[] = {"Заставка", "Ход работы", "Эксперимент"};
    // All nine pairs, including the button of the page already open, which must leave that page
    // open.
    for (int from = 0; from < 3; ++from)
        for (int pressed = 0; pressed < 3; ++pressed)
            QTest::addRow("%s page, %s", pages[from], buttons[pressed]) << from << pressed;
}

void tst_mainUnit::navigation()
{
    QFETCH(int, from);
    QFETCH(int, pressed);

    FakeSystem system;
    TmainForm f(system.services());
    f.show();
    // State on the experiment page that a trip through the pages must keep.
    f.SG->setCell(1, 1, QStringLiteral("2,5"));
    f.CB->setChecked(true);
    QTest::mouseClick(pageButton(f, from), Qt::LeftButton);
    QCOMPARE(widths(f), openPage(from));
    const QStringList before = controlState(f);

    QTest::mouseClick(pageButton(f, pressed), Qt::LeftButton);
    QCOMPARE(widths(f), openPage(pressed));
    QCOMPARE(controlState(f), before);
    // Checked by value as well: had the first click already lost the cell or the tick, the
    // snapshot taken after it would lack them too and the comparison would still pass.
    QCOMPARE(f.SG->cell(1, 1), QStringLiteral("2,5"));
    QVERIFY(f.CB->isChecked());

    // Back to where the trip began: the page shows as it was left.
    QTest::mouseClick(pageButton(f, from), Qt::LeftButton);
    QCOMPARE(widths(f), openPage(from));
    QCOMPARE(controlState(f), before);
    // The single request is the one made on construction; switching pages adds none.
    QCOMPARE(system.display.requests.size(), std::size_t(1));
    QCOMPARE(system.calculator.launches, 0);
}

void tst_mainUnit::calculatorPresses()
{
    FakeSystem system;
    TmainForm f(system.services());
    f.show();
    // Leaves the title page first, so that a calculator press that reset the page would show up in
    // the widths.
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    const QStringList before = controlState(f);

    QTest::mouseClick(f.Button3, Qt::LeftButton);
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    // Each press launches again; the second is not swallowed.
    QCOMPARE(system.calculator.launches, 2);
    QCOMPARE(widths(f), openPage(2));
    QCOMPARE(controlState(f), before);
    QVERIFY(f.isVisible());
    QCOMPARE(system.display.requests.size(), std::size_t(1));
}

void tst_mainUnit::keyAtStart_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addRow("Space") << Qt::Key_Space;
    QTest::addRow("Enter") << Qt::Key_Return;
    QTest::addRow("Enter on the keypad") << Qt::Key_Enter;
}

void tst_mainUnit::keyAtStart()
{
    QFETCH(Qt::Key, key);

    ShownWindow w;
    QVERIFY(w.activated);
    // The focus starts on the procedure button although the title page is open, so the first key
    // press moves on to page 1.
    QCOMPARE(QApplication::focusWidget(), w.form.Button1);
    QCOMPARE(widths(w.form), openPage(0));
    // Sent to the window rather than to a button, so that Qt's own focus handling decides who
    // receives the key.
    QTest::keyClick(w.form.windowHandle(), key);
    QCOMPARE(widths(w.form), openPage(1));
}

void tst_mainUnit::tabOrder()
{
    ShownWindow w;
    QVERIFY(w.activated);
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(w.form.windowHandle(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // Five steps make a full round from Button1 back to itself. The order follows the button
    // numbers, not the screen, where Button4 is at the top.
    QCOMPARE(reached, (QStringList{"Button2", "Button3", "Button4", "Button5", "Button1"}));

    QTest::keyClick(w.form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.form.Button5);
}

// A collapsed page keeps its controls enabled and in the tab order, but Tab
// does not lead into a page that cannot be seen.
void tst_mainUnit::tabPassesOverCollapsedPages()
{
    ShownWindow w;
    QVERIFY(w.activated);
    TmainForm& f = w.form;
    const QStringList before = controlState(f);
    const Qt::FocusPolicy gridPolicy = f.SG->focusPolicy();
    // The grid accepts Tab focus, so it is a real candidate to be passed over; otherwise the loops
    // below would prove little.
    QVERIFY(gridPolicy & Qt::TabFocus);

    // Twelve steps go more than twice round the five buttons. A parent other than the form would
    // mean that the focus had entered a panel.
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
    // The snapshot does not record focus policies, so the grid's is compared separately.
    QCOMPARE(f.SG->focusPolicy(), gridPolicy);

    // With the experiment page open, Tab goes on from "Закрыть" into it.
    f.Button2Click(f.Button2);
    f.Button5->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    // isAncestorOf accepts any depth, so it does not matter which control of the page comes first.
    QVERIFY(f.P3->isAncestorOf(QApplication::focusWidget()));
}

void tst_mainUnit::displayRequests_data()
{
    QTest::addColumn<ScreenSize>("screen");
    QTest::addColumn<int>("savedWidth");
    QTest::addColumn<int>("savedHeight");

    // The size saved at start-up is held in 16 bits, so larger values wrap: 70000 becomes 4464 and
    // 65536 becomes 0.
    QTest::addRow("1920 x 1080") << ScreenSize{1920, 1080} << 1920 << 1080;
    QTest::addRow("already 1600 x 900") << ScreenSize{1600, 900} << 1600 << 900;
    QTest::addRow("smaller than the window") << ScreenSize{1024, 768} << 1024 << 768;
    QTest::addRow("70000 wide keeps its low 16 bits")
        << ScreenSize{70000, 900} << 70000 - 65536 << 900;
    QTest::addRow("65536 high keeps 0") << ScreenSize{1920, 65536} << 1920 << 0;
}

void tst_mainUnit::displayRequests()
{
    QFETCH(ScreenSize, screen);
    QFETCH(int, savedWidth);
    QFETCH(int, savedHeight);

    FakeSystem system(screen);
    // Held by pointer so that the form can be destroyed in the middle of the test while the fakes
    // stay to be examined.
    auto f = std::make_unique<TmainForm>(system.services());
    QCOMPARE(int(f->scr_w), savedWidth);
    QCOMPARE(int(f->scr_h), savedHeight);
    QCOMPARE(system.display.requests.size(), std::size_t(1));
    // Requested whatever the current size, even when the screen is already 1600 x 900.
    QCOMPARE(system.display.requests[0], makeDisplayModeRecord(1600, 900));

    f->show();
    QTest::mouseClick(f->Button2, Qt::LeftButton);
    f->hide();
    QCOMPARE(system.display.requests.size(), std::size_t(1));

    f.reset();
    QCOMPARE(system.display.requests.size(), std::size_t(2));
    // Destroying the form asks for the saved size back, as cut to 16 bits: the 70000 row ends with
    // a request for 4464 x 900.
    QCOMPARE(system.display.requests[1],
             makeDisplayModeRecord(std::uint16_t(savedWidth), std::uint16_t(savedHeight)));
}

void tst_mainUnit::centring_data()
{
    QTest::addColumn<ScreenSize>("screen");
    QTest::addColumn<QPoint>("topLeft");

    // The window is 1500 x 800 and each margin is half of what is left: for 1920 x 1080, 420 / 2 =
    // 210 and 280 / 2 = 140. With 1601 x 901 the halves of 101 are cut to 50.
    QTest::addRow("1600 x 900") << ScreenSize{1600, 900} << QPoint(50, 50);
    QTest::addRow("1920 x 1080") << ScreenSize{1920, 1080} << QPoint(210, 140);
    QTest::addRow("odd margins round down") << ScreenSize{1601, 901} << QPoint(50, 50);
    QTest::addRow("exactly the window") << ScreenSize{1500, 800} << QPoint(0, 0);
    // A negative margin becomes 0, separately for each direction: 1280 is too narrow and gives 0,
    // while (1024 - 800) / 2 still gives 112.
    QTest::addRow("narrower than the window") << ScreenSize{1280, 1024} << QPoint(0, 112);
    QTest::addRow("lower than the window") << ScreenSize{1600, 720} << QPoint(50, 0);
    QTest::addRow("smaller both ways") << ScreenSize{1024, 600} << QPoint(0, 0);
}

// The screen as it is when the window is first shown counts, not the size
// saved at start-up.
void tst_mainUnit::centring()
{
    QFETCH(ScreenSize, screen);
    QFETCH(QPoint, topLeft);

    // The form starts on one size and is shown on another. Centring by the saved size would give
    // (210, 140) in every row.
    FakeSystem system({1920, 1080});
    TmainForm f(system.services());
    system.display.size = screen;
    f.show();
    QCoreApplication::processEvents();
    QCOMPARE(f.frameGeometry().topLeft(), topLeft);
    QCOMPARE(f.frameGeometry().size(), QSize(1500, 800));
}

void tst_mainUnit::centredOnlyWhenFirstShown()
{
    FakeSystem system;
    TmainForm f(system.services());
    f.show();
    QCoreApplication::processEvents();
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(50, 50));
    // A place that centring would choose for neither screen size. If the second show centred
    // again, the window would land at (210, 140).
    f.move(120, 30);
    f.hide();
    system.display.size = {1920, 1080};
    f.show();
    QCoreApplication::processEvents();
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(120, 30));
}

QTEST_MAIN(tst_mainUnit)
#include "tst_mainUnit.moc"
