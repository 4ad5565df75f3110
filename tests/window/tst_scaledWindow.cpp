// The whole window drawn at the scale that Qt is given from outside
// (QT_SCALE_FACTOR of the test's environment, one CTest entry per scale),
// offscreen: every page button, a stock weight, a hole and a table cell are
// clicked at their logical places through the window's own hit-testing, and
// each page as it stands on the screen is compared with the page drawn at 1:1
// and scaled, so that a control that is not drawn, is drawn at the wrong size
// or place, or is cut off fails.
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "ui/application.h"
#include "ui/calculatorPanel.h"
#include "ui/focusRing.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <qpa/qplatformbackingstore.h>

#include <cmath>
#include <memory>

using namespace leverlab;

namespace {

// The scale Qt was given; 1 without one.
double givenScale()
{
    bool ok = false;
    const double s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && s > 0 ? s : 1.0;
}

// A left click at a logical point of the window, found by the window's own
// hit-testing as a click of the pointer would be.
void clickAt(QWidget* window, const QPoint& at)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

void clickOn(QWidget* window, const QWidget* control)
{
    clickAt(window, control->mapTo(window, control->rect().center()));
}

// Mean colour of square blocks of the image: what a control looks like with
// its edges and the smoothing of its text evened out.
constexpr int kBlock = 6; // [device px]

struct Difference
{
    int blocks = 0; // blocks that differ by more than the tolerance
    int worst = 0;  // the largest difference of a block's mean channel
    QRect where;    // the bounding box of the differing blocks [device px]
};

Difference compare(const QImage& shown, const QImage& expected, int tolerance)
{
    Q_ASSERT(shown.size() == expected.size());
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    Difference d;
    for (int by = 0; by + kBlock <= a.height(); by += kBlock) {
        for (int bx = 0; bx + kBlock <= a.width(); bx += kBlock) {
            int sum[2][3] = {};
            for (int y = by; y < by + kBlock; ++y) {
                const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = bx; x < bx + kBlock; ++x) {
                    sum[0][0] += qRed(pa[x]), sum[0][1] += qGreen(pa[x]), sum[0][2] += qBlue(pa[x]);
                    sum[1][0] += qRed(pb[x]), sum[1][1] += qGreen(pb[x]), sum[1][2] += qBlue(pb[x]);
                }
            }
            int block = 0;
            for (int c = 0; c < 3; ++c)
                block = std::max(block, std::abs(sum[0][c] - sum[1][c]) / (kBlock * kBlock));
            d.worst = std::max(d.worst, block);
            if (block > tolerance) {
                ++d.blocks;
                d.where |= QRect(bx, by, kBlock, kBlock);
            }
        }
    }
    return d;
}

class tst_scaledWindow : public QObject
{
    Q_OBJECT
public:
    explicit tst_scaledWindow(testing::RecordingMessageBoxes&) {}

private Q_SLOTS:
    void initTestCase()
    {
        m_form = std::make_unique<LabWindow>(m_system.services());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(std::abs(m_form->devicePixelRatioF() - m_scale) < 1e-4);
    }
    void cleanupTestCase() { m_form.reset(); }

    void fitsAndIsCentred()
    {
        // On the 1600 x 900 display of the run, in logical pixels of it.
        const QSize screen(std::floor(1600 / m_scale + 1e-9), std::floor(900 / m_scale + 1e-9));
        const QRect frame = m_form->frameGeometry();
        QCOMPARE(frame.size(), QSize(1500, 800));
        QCOMPARE(frame.topLeft(), QPoint(std::max(0, (screen.width() - 1500) / 2),
                                         std::max(0, (screen.height() - 800) / 2)));
    }

    void everyPageLooksAsAt1To1_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panel");
        QTest::addRow("procedure page") << "procedurePageButton"
                                        << "procedurePage";
        QTest::addRow("experiment page") << "experimentPageButton"
                                         << "experimentPage";
        QTest::addRow("title page") << "titlePageButton"
                                    << "titlePage";
        QTest::addRow("experiment page, weights hung, a cell typed in") << "experimentPageButton"
                                                                        << "experimentPage";
        QTest::addRow("experiment page, the keyboard's focus ring at a hole")
            << "experimentPageButton"
            << "experimentPage";
        QTest::addRow("experiment page, the lab's own calculator with a result")
            << "experimentPageButton"
            << "experimentPage";
    }
    void everyPageLooksAsAt1To1()
    {
        QFETCH(QString, button);
        QFETCH(QString, panel);
        auto* b = m_form->findChild<QPushButton*>(button);
        QVERIFY(b);
        clickOn(m_form.get(), b);
        QCOMPARE(m_form->findChild<PagePanel*>(panel)->width(), 1225);

        if (QTest::currentDataTag() ==
            QLatin1String("experiment page, weights hung, a cell typed in")) {
            // A stock weight and then a hole, and a cell of the table, each
            // clicked where it stands.
            clickOn(m_form.get(), named::stockWeights(*m_form)[1]);
            clickOn(m_form.get(), named::holeTarget(*m_form, Hole::L3));
            QCOMPARE(m_form->experiment().lever().weightAt(Hole::L3), 2);
            QVERIFY(named::hangingWeight(*m_form, Hole::L3)->isVisible());
            clickOn(m_form.get(), named::stockWeights(*m_form)[2]);
            clickOn(m_form.get(), named::holeTarget(*m_form, Hole::P2));
            QCOMPARE(m_form->experiment().lever().weightAt(Hole::P2), 3);
            const QRect cell = named::resultsGrid(*m_form)->visualRect(
                named::resultsGrid(*m_form)->model()->index(2, 3));
            clickAt(m_form.get(),
                    named::resultsGrid(*m_form)->viewport()->mapTo(m_form.get(), cell.center()));
            QCOMPARE(named::resultsGrid(*m_form)->currentRow(), 2);
            QCOMPARE(named::resultsGrid(*m_form)->currentColumn(), 3);
            // Typed into the cell, which opens its editor there.
            for (const QChar c : QStringLiteral("0,3"))
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QVERIFY(named::resultsGrid(*m_form)->isEditing());
            QCOMPARE(named::resultsGrid(*m_form)->cell(3, 2), QStringLiteral("0,3"));
        }
        const bool ring = QTest::currentDataTag() ==
                          QLatin1String("experiment page, the keyboard's focus ring at a hole");
        if (ring) {
            // From "Закрыть" past the stock weights to the holes, and on to L3,
            // where 2 N hangs.
            m_form->activateWindow();
            named::closeButton(*m_form)->setFocus(Qt::TabFocusReason);
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right})
                QTest::keyClick(m_form->windowHandle(), key);
            QCOMPARE(QApplication::focusWidget(), named::holeTarget(*m_form, Hole::L3));
            QVERIFY(named::focusRing(*m_form)->isVisible());
        }
        if (QTest::currentDataTag() ==
            QLatin1String("experiment page, the lab's own calculator with a result")) {
            // No calculator program: the lab's own opens, and its keys are
            // clicked where they stand.
            m_system.calculator.found = false;
            clickOn(m_form.get(), named::calculatorButton(*m_form));
            QVERIFY(named::calculatorPanel(*m_form) &&
                    named::calculatorPanel(*m_form)->isVisible());
            for (CalculatorKey key :
                 {CalculatorKey::Digit2, CalculatorKey::Multiply, CalculatorKey::Comma,
                  CalculatorKey::Digit3, CalculatorKey::Equals})
                clickOn(m_form.get(), named::calculatorPanel(*m_form)->keyButton(key));
            QCOMPARE(named::calculatorPanel(*m_form)->display()->shown(), QStringLiteral("0,6"));
        }
        QCoreApplication::processEvents();

        // What the screen shows, in device pixels: the window's backing store.
        const QSize logical = m_form->size();
        QPaintDevice* store = m_form->backingStore()->handle()->paintDevice();
        QVERIFY(store && store->devType() == QInternal::Image);
        QImage shown = static_cast<QImage*>(store)->copy();
        shown.setDevicePixelRatio(1);
        if (ring) {
            // The ring's top edge on the screen: a light line above a dark one,
            // each at least one device pixel high, along most of its width.
            const QRect r(named::focusRing(*m_form)->mapTo(m_form.get(), QPoint(0, 0)),
                          named::focusRing(*m_form)->size());
            const int left = std::lround(r.left() * m_scale);
            const int right = std::lround((r.right() + 1) * m_scale);
            int light = 0, dark = 0;
            for (int y = std::lround(r.top() * m_scale); y < std::lround((r.top() + 4) * m_scale);
                 ++y) {
                int lightInRow = 0, darkInRow = 0;
                for (int x = left; x < right; ++x) {
                    const QRgb c = shown.pixel(x, y);
                    lightInRow += qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230;
                    darkInRow += qRed(c) < 25 && qGreen(c) < 25 && qBlue(c) < 25;
                }
                light += lightInRow > (right - left) * 3 / 4;
                dark += darkInRow > (right - left) * 3 / 4;
            }
            QVERIFY2(light >= 1 && dark >= 1,
                     qPrintable(QStringLiteral("%1 light and %2 dark rows").arg(light).arg(dark)));
        }
        const QSize device(std::lround(logical.width() * m_scale),
                           std::lround(logical.height() * m_scale));
        QCOMPARE(shown.size(), device);

        // For a look by eye: LEVERLAB_SCALE_SHOTS=<folder> keeps what the screen shows.
        if (const QString dir = qEnvironmentVariable("LEVERLAB_SCALE_SHOTS"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            const QString name = QStringLiteral("%1/%2 %3")
                                     .arg(dir)
                                     .arg(m_scale)
                                     .arg(QString::fromLatin1(QTest::currentDataTag()));
            shown.save(name + QStringLiteral(".png"));
        }

        // The same window drawn at 1:1 (on black, so that a background left
        // out shows), and both compared at the smaller of the two sizes: a
        // scaled-up picture would be blurred where the screen draws crisply.
        QImage at1(logical, QImage::Format_RGB32);
        at1.fill(Qt::black);
        m_form->render(&at1);
        const QSize common = m_scale < 1 ? device : logical;
        const QImage expected = at1.scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown = shown.scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        const Difference d = compare(shown, expected, kTolerance);
        qInfo("%s: %d blocks of %d px differ by more than %d (worst %d)", QTest::currentDataTag(),
              d.blocks, kBlock, kTolerance, d.worst);
        QVERIFY2(d.blocks <= kAllowedBlocks,
                 qPrintable(QStringLiteral("%1 blocks differ, within (%2,%3 %4x%5) px")
                                .arg(d.blocks)
                                .arg(d.where.x())
                                .arg(d.where.y())
                                .arg(d.where.width())
                                .arg(d.where.height())));
    }

private:
    static constexpr int kTolerance = 48;    // of 255, a block's mean channel
    static constexpr int kAllowedBlocks = 4; // thin lines that fall between two pixels

    testing::FakeSystem m_system;
    std::unique_ptr<LabWindow> m_form;
    const double m_scale = givenScale();
};

} // namespace

int main(int argc, char** argv)
{
    return testing::runUnderProgramApplication<tst_scaledWindow>(argc, argv);
}

#include "tst_scaledWindow.moc"
