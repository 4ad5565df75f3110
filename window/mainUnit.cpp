#include "window/mainUnit.h"

#include "core/window/windowPlacement.h"
#include "core/window/windowScale.h"
#include "pages/layoutTables.h"
#include "platform/calculator.h"
#include "platform/displayMode.h"
#include "platform/windowFrame.h"
#include "ui/layout.h"
#include "ui/stringGrid.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace leverlab {

namespace {

constexpr int kOuterWidth = kLayoutWidth;   // [px], frame and caption included
constexpr int kOuterHeight = kLayoutHeight; // [px]
constexpr int kOpenPageWidth = 1225;

template <class T>
void bindTo(T*& member, const QHash<QString, QWidget*>& controls, const char* name)
{
    member = qobject_cast<T*>(controls.value(QString::fromLatin1(name)));
    Q_ASSERT_X(member, "TmainForm", name);
}

void setWidth(QWidget* panel, int width)
{
    panel->resize(width, panel->height());
}

} // namespace

QString mainFormCaption()
{
    return QStringLiteral(" Проверка правила равновесия рычага  (учебная лаборатория по физике)");
}

void set_res(DisplayMode& display, std::uint16_t width, std::uint16_t height)
{
    display.request(makeDisplayModeRecord(width, height));
}

TmainForm::TmainForm(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services)
{
    setWindowTitle(mainFormCaption());
    setWindowIcon(QIcon(QStringLiteral(":/icon48.png")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(kOuterWidth, kOuterHeight);

    bindControls();
    connectHandlers();
    FormCreate(this);
}

TmainForm::~TmainForm()
{
    FormDestroy(this);
}

void TmainForm::bindControls()
{
    const auto c = buildLayout(this, {windowLayout(), titlePageLayout(), procedurePageLayout(),
                                      experimentPageLayout(), resultsGroupLayout()});
    bindTo(Button1, c, "Button1");
    bindTo(P1, c, "P1");
    bindTo(Button2, c, "Button2");
    bindTo(Button3, c, "Button3");
    bindTo(Button4, c, "Button4");
    bindTo(Button5, c, "Button5");
    bindTo(P2, c, "P2");
    bindTo(P3, c, "P3");

    bindTo(Label1, c, "Label1");
    bindTo(GroupBox2, c, "GroupBox2");
    bindTo(Shape1, c, "Shape1");
    bindTo(Image1, c, "Image1");
    bindTo(Image2, c, "Image2");

    bindTo(GroupBox1, c, "GroupBox1");
    bindTo(Label3, c, "Label3");
    bindTo(Label10, c, "Label10");
    bindTo(Label7, c, "Label7");
    bindTo(Label9, c, "Label9");

    bindTo(Label8, c, "Label8");
    bindTo(Img_r_ravn, c, "Img_r_ravn");
    bindTo(Img_r_left, c, "Img_r_left");
    bindTo(Img_r_right, c, "Img_r_right");
    bindTo(Label2, c, "Label2");
    bindTo(Label4, c, "Label4");
    bindTo(GroupBox3, c, "GroupBox3");
    bindTo(GroupBox4, c, "GroupBox4");
    bindTo(CB, c, "CB");

    bindTo(Img_osn, c, "Img_osn");
    bindTo(Img_g2, c, "Img_g2");
    bindTo(Img_g3, c, "Img_g3");
    bindTo(Img_g4, c, "Img_g4");
    bindTo(Img_L4, c, "Img_L4");
    bindTo(Lbl_ravn, c, "Lbl_ravn");
    bindTo(Img_L4D, c, "Img_L4D");
    bindTo(Img_L3D, c, "Img_L3D");
    bindTo(Img_L2D, c, "Img_L2D");
    bindTo(Img_L1D, c, "Img_L1D");
    bindTo(Img_P1D, c, "Img_P1D");
    bindTo(Img_P2D, c, "Img_P2D");
    bindTo(Img_P3D, c, "Img_P3D");
    bindTo(Img_P4D, c, "Img_P4D");
    bindTo(Img_L3, c, "Img_L3");
    bindTo(Img_L2, c, "Img_L2");
    bindTo(Img_L1, c, "Img_L1");
    bindTo(Img_P1, c, "Img_P1");
    bindTo(Img_P2, c, "Img_P2");
    bindTo(Img_P3, c, "Img_P3");
    bindTo(Img_P4, c, "Img_P4");
    bindTo(Img_ten, c, "Img_ten");
    bindTo(Img_g1, c, "Img_g1");
    bindTo(Img_vyb, c, "Img_vyb");

    bindTo(Button6, c, "Button6");
    bindTo(Button7, c, "Button7");
    bindTo(SG, c, "SG");
    bindTo(Button11, c, "Button11");
    bindTo(Lbl_prav1, c, "Lbl_prav1");
    bindTo(Lbl_prav2, c, "Lbl_prav2");

    stockWeights = {Img_g1, Img_g2, Img_g3, Img_g4};
    holeTargets = {Img_L1D, Img_L2D, Img_L3D, Img_L4D, Img_P1D, Img_P2D, Img_P3D, Img_P4D};
    hangingWeights = {Img_L1, Img_L2, Img_L3, Img_L4, Img_P1, Img_P2, Img_P3, Img_P4};
}

void TmainForm::connectHandlers()
{
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(Button4); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(Button5); });
    connectExperimentHandlers();
    connectResultsHandlers();
}

void TmainForm::FormCreate(QObject*)
{
    const ScreenSize screen = m_services.display->primarySize();
    scr_w = static_cast<std::uint16_t>(screen.width);
    scr_h = static_cast<std::uint16_t>(screen.height);
    set_res(*m_services.display, kLabModeWidth, kLabModeHeight);
    setOuterSize(kOuterWidth, kOuterHeight);
    setWidth(P1, kOpenPageWidth);
    setWidth(P2, 0);
    setWidth(P3, 0);
    setupTable();
    proverka();
    paint_st();
}

void TmainForm::FormDestroy(QObject*)
{
    set_res(*m_services.display, scr_w, scr_h);
}

QMargins TmainForm::outerFrame() const
{
    // The frame is the window system's. Where the system counts it itself
    // (Windows), its count decides; otherwise Qt's, once it is known.
    const QWindow* window = windowHandle();
    if (!window)
        return {};
    if (const auto frame = systemFrameMargins(reinterpret_cast<void*>(window->winId()))) {
        // The system counts device pixels; the window is placed in logical ones.
        const qreal ratio = window->devicePixelRatio();
        return {qRound(frame->left / ratio), qRound(frame->top / ratio),
                qRound(frame->right / ratio), qRound(frame->bottom / ratio)};
    }
    return window->frameMargins();
}

void TmainForm::setOuterSize(int width, int height)
{
    // The client area is what the frame leaves of the outer size.
    const QMargins frame = outerFrame();
    const QSize client(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
    setFixedSize(client);
    // Fixing the size again to the same value resizes nothing, so a window
    // that the window manager has given another size is resized here.
    resize(client);
}

void TmainForm::moveOuterFrameTo(QPoint at)
{
    if (!programPlacesFrame())
        return;
    // move() places the frame as Qt counts it, which may differ from the
    // system's outer frame: the window moves by the outer frame's distance
    // from where it belongs.
    const QMargins frame = outerFrame();
    const QPoint outerNow = geometry().topLeft() - QPoint(frame.left(), frame.top());
    move(pos() + (at - outerNow));
}

void TmainForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The display reports device pixels; the window is placed in logical ones.
    const ScreenSize screen = m_services.display->primarySize();
    const Point at = centredPosition(screen.width, screen.height, devicePixelRatioF(), kOuterWidth,
                                     kOuterHeight);
    m_centredAt = QPoint(at.x, at.y);
    if (!isMaximized())
        move(m_centredAt);
}

void TmainForm::allowForFrame()
{
    // The window manager tells the frame's size only once it has framed the
    // window. Then, once, the client area shrinks so that the outer size stays
    // 1500 x 800, and the frame is put where the centring placed the window.
    // A maximised window covers the screen instead, and a minimised one has
    // no frame to measure; either gets its size and place when it is restored.
    if (m_framed || isMaximized() || isMinimized() || !windowHandle() ||
        windowHandle()->frameMargins().isNull())
        return;
    m_framed = true;
    setOuterSize(kOuterWidth, kOuterHeight);
    moveOuterFrameTo(m_centredAt);
}

void TmainForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // Started maximised (the title bar offers no maximise button, but the
    // show command asks for it), the window covers the screen as a maximised
    // window does: the fixed size is lifted while it is maximised, and the
    // frame stays one the user cannot drag to another size.
    const bool wasMaximized =
        static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized;
    if (isMaximized() && !wasMaximized) {
        allowMaximizedUnderWindowManager(reinterpret_cast<void*>(winId()), true);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (wasMaximized && !isMaximized()) {
        allowMaximizedUnderWindowManager(reinterpret_cast<void*>(winId()), false);
        m_framed = false;
        setOuterSize(kOuterWidth, kOuterHeight);
        if (m_shownOnce) {
            moveOuterFrameTo(m_centredAt);
            m_placesAfterRestore = kPlacesAfterRestore;
        }
    }
}

bool TmainForm::event(QEvent* e)
{
    // A window manager may hand a restored window another size after the
    // program has fixed its own (the size it had while maximised): the size
    // and the place are then allowed for once more.
    if (m_framed && e->type() == QEvent::Resize && !isMaximized() && !isMinimized() &&
        minimumSize() == maximumSize() && size() != minimumSize())
        m_framed = false;
    if (m_shownOnce && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                        e->type() == QEvent::WindowActivate))
        allowForFrame();
    // The window manager may also move a restored window after the program has
    // placed it: the first few moves after a restore put the frame back where
    // the centring places it.
    if (m_placesAfterRestore > 0 && e->type() == QEvent::Move && m_framed && !isMaximized() &&
        !isMinimized()) {
        --m_placesAfterRestore;
        moveOuterFrameTo(m_centredAt);
    }
    // Activated with no control focused: the first control in the tab order
    // that takes the focus gets it, so Space or Enter at once presses it.
    if (e->type() == QEvent::WindowActivate && !focusWidget()) {
        if (QWidget* first = nextTabStop(this, nullptr, true))
            first->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QWidget::event(e);
}

bool TmainForm::focusNextPrevChild(bool next)
{
    QWidget* to = nextTabStop(this, focusWidget(), next);
    if (!to)
        return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TmainForm::Button4Click(QObject*)
{
    setWidth(P1, kOpenPageWidth);
    setWidth(P2, 0);
    setWidth(P3, 0);
}

void TmainForm::Button1Click(QObject*)
{
    setWidth(P1, 0);
    setWidth(P2, kOpenPageWidth);
    setWidth(P3, 0);
}

void TmainForm::Button2Click(QObject*)
{
    setWidth(P1, 0);
    setWidth(P2, 0);
    setWidth(P3, kOpenPageWidth);
}

void TmainForm::Button3Click(QObject*)
{
    m_services.calculator->launch();
}

void TmainForm::Button5Click(QObject*)
{
    close();
}

} // namespace leverlab
