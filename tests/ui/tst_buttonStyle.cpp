// The command buttons as the lab's style draws them: in every state the very
// pixels Fusion draws, at the scale Qt is given (QT_SCALE_FACTOR of the test's
// environment, one CTest entry per scale, below 1 drawn as the window draws
// it), and buttons of the same colours drawn with one panel, those of other
// colours each with their own.
#include "ui/application.h"
#include "ui/buttonStyle.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <qpa/qplatformbackingstore.h>

#include <memory>

using namespace leverlab;

namespace {

enum class Look
{
    Normal,
    Focused,
    Pressed,
    Checked,
    Default,
    Hovered,
    Disabled,
    DisabledColours,
    Flat,
    FlatPressed,
    OtherColours,
    RightToLeft
};

// A command button as the window's layout makes it: 200 x 28, Arial of 24 px,
// a palette of its own.
QPushButton* commandButton(QWidget* parent, const QString& text, const QPoint& at)
{
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    b->setFont(font);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, Qt::black);
    b->setPalette(pal);
    b->setGeometry(QRect(at, QSize(200, 28)));
    return b;
}

void setColours(QPushButton* b, const QColor& button, const QColor& window)
{
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::Window, window);
    b->setPalette(pal);
}

void give(QPushButton* b, Look look)
{
    switch (look) {
    case Look::Pressed:
        b->setDown(true);
        break;
    case Look::Checked:
        b->setCheckable(true);
        b->setChecked(true);
        break;
    case Look::Default:
        b->setDefault(true);
        break;
    case Look::Hovered:
        b->setAttribute(Qt::WA_UnderMouse);
        break;
    case Look::Disabled:
        b->setEnabled(false);
        break;
    case Look::DisabledColours: {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Disabled, QPalette::Button, QColor(200, 170, 170));
        b->setPalette(pal);
        b->setEnabled(false);
        break;
    }
    case Look::Flat:
        b->setFlat(true);
        break;
    case Look::FlatPressed:
        b->setFlat(true);
        b->setDown(true);
        break;
    case Look::OtherColours:
        setColours(b, QColor(170, 200, 240), QColor(250, 230, 190));
        break;
    case Look::RightToLeft:
        b->setLayoutDirection(Qt::RightToLeft);
        break;
    case Look::Normal:
    case Look::Focused:
        break;
    }
}

// The window's pixels as the backing store holds them.
QImage shownPixels(QWidget* window)
{
    return static_cast<QImage*>(window->backingStore()->handle()->paintDevice())->copy();
}

// A paint device that keeps the cache key of every pixmap drawn on it and
// draws nothing else: a panel that comes from the cache is the very pixmap
// drawn before.
class PixmapRecorder : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<qint64>& pixmaps() const { return m_engine.pixmaps; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 480;
        case PdmHeight:
            return 40;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap& pixmap, const QRectF&) override
        {
            pixmaps.append(pixmap.cacheKey());
        }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override
        {
        }
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        Type type() const override { return User; }

        QList<qint64> pixmaps;
    };
    mutable Engine m_engine;
};

} // namespace

Q_DECLARE_METATYPE(Look)

class tst_buttonStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameAsFusion_data();
    void sameAsFusion();
    void onePanelPerColours_data();
    void onePanelPerColours();

private:
    std::unique_ptr<QStyle> m_fusion;
};

void tst_buttonStyle::initTestCase()
{
    QVERIFY(qobject_cast<ButtonStyle*>(QApplication::style()));
    m_fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(m_fusion);
}

void tst_buttonStyle::sameAsFusion_data()
{
    QTest::addColumn<Look>("look");
    QTest::addRow("normal") << Look::Normal;
    QTest::addRow("focused by the keyboard") << Look::Focused;
    QTest::addRow("pressed") << Look::Pressed;
    QTest::addRow("checked") << Look::Checked;
    QTest::addRow("default") << Look::Default;
    QTest::addRow("under the pointer") << Look::Hovered;
    QTest::addRow("disabled") << Look::Disabled;
    QTest::addRow("disabled beside an enabled one, in colours of its own when disabled")
        << Look::DisabledColours;
    QTest::addRow("flat") << Look::Flat;
    QTest::addRow("flat, pressed") << Look::FlatPressed;
    QTest::addRow("other colours") << Look::OtherColours;
    QTest::addRow("right to left") << Look::RightToLeft;
}

// Two alike buttons, the second drawn with the panel the first one left, then
// both drawn by Fusion itself, each button's palette a key of its own there.
void tst_buttonStyle::sameAsFusion()
{
    QFETCH(Look, look);

    QWidget window;
    window.resize(460, 68);
    QPushButton* const buttons[] = {
        commandButton(&window, QStringLiteral("Эксперимент"), {20, 20}),
        commandButton(&window, QStringLiteral("Закрыть"), {240, 20}),
    };
    for (QPushButton* b : buttons)
        give(b, look);
    // The same colours seen enabled first: the disabled button is drawn in
    // the disabled colours all the same.
    if (look == Look::DisabledColours)
        buttons[0]->setEnabled(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (look == Look::Focused) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(buttons[0]->hasFocus() || buttons[1]->hasFocus());
        QVERIFY(window.testAttribute(Qt::WA_KeyboardFocusChange));
    }
    QCoreApplication::processEvents();
    QVERIFY(qobject_cast<const ButtonStyle*>(buttons[1]->style()));
    const QImage lab = shownPixels(&window);

    for (QPushButton* b : buttons)
        b->setStyle(m_fusion.get());
    window.repaint();
    QCoreApplication::processEvents();
    const QImage fusion = shownPixels(&window);

    QCOMPARE(lab.size(), fusion.size());
    for (int y = 0; y < lab.height(); ++y) {
        for (int x = 0; x < lab.width(); ++x) {
            if (lab.pixel(x, y) != fusion.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, Fusion draws %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(lab.pixel(x, y), 8, 16)
                                     .arg(fusion.pixel(x, y), 8, 16)));
        }
    }
}

void tst_buttonStyle::onePanelPerColours_data()
{
    QTest::addColumn<QColor>("button");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("shared");

    const QPalette standard = QApplication::palette();
    const QColor button = standard.color(QPalette::Button);
    const QColor window = standard.color(QPalette::Window);
    QTest::addRow("the same colours") << button << window << true;
    QTest::addRow("another button colour") << QColor(170, 200, 240) << window << false;
    QTest::addRow("another window colour, of the outline")
        << button << QColor(250, 230, 190) << false;
}

void tst_buttonStyle::onePanelPerColours()
{
    QFETCH(QColor, button);
    QFETCH(QColor, window);
    QFETCH(bool, shared);

    QWidget parent;
    QPushButton* first = commandButton(&parent, QStringLiteral("Ход работы"), {0, 0});
    QPushButton* second = commandButton(&parent, QStringLiteral("Калькулятор"), {0, 0});
    const QPalette standard = QApplication::palette();
    setColours(first, standard.color(QPalette::Button), standard.color(QPalette::Window));
    setColours(second, button, window);
    // Fusion alone keeps no panel for the second: its palette is another object.
    QVERIFY(first->palette().cacheKey() != second->palette().cacheKey());

    PixmapRecorder recorder;
    QPainter painter(&recorder);
    first->render(&painter);
    second->render(&painter, QPoint(240, 0));
    painter.end();

    QCOMPARE(recorder.pixmaps().size(), 2);
    QCOMPARE(recorder.pixmaps()[0] == recorder.pixmaps()[1], shared);
}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    applyLook(app);
    tst_buttonStyle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_buttonStyle.moc"
