#include "window/labWindow.h"

#include "core/window/windowPlacement.h"
#include "core/window/windowScale.h"
#include "pages/experimentPage.h"
#include "pages/layoutTables.h"
#include "pages/page.h"
#include "pages/titlePage.h"
#include "platform/calculator.h"
#include "platform/displayMode.h"
#include "platform/windowFrame.h"
#include "ui/announcer.h"
#include "ui/calculatorPanel.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace leverlab {

namespace {

constexpr int kOuterWidth = kLayoutWidth;   // [px], frame and caption included
constexpr int kOuterHeight = kLayoutHeight; // [px]

} // namespace

QString windowCaption()
{
    return QCoreApplication::translate(
        "Window", " Проверка правила равновесия рычага  (учебная лаборатория по физике)");
}

void requestDisplayMode(DisplayMode& display, std::uint16_t width, std::uint16_t height)
{
    display.request(makeDisplayModeRecord(width, height));
}

LabWindow::LabWindow(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services)
{
    setWindowTitle(windowCaption());
    setWindowIcon(QIcon(QPixmap::fromImage(loadPicture(QStringLiteral(":/icon48.pixels")))));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(kOuterWidth, kOuterHeight);

    // The run starts: the screen size is saved and the display switched (first,
    // so that the look's last steps, begun before, go on while the display
    // switches), the controls made, the window sized, the title page opened,
    // and the table, the lever and the scene made ready, so that the first
    // picture shows an empty, level lever.
    const ScreenSize screen = m_services.display->primarySize();
    m_savedScreenWidth = static_cast<std::uint16_t>(screen.width);
    m_savedScreenHeight = static_cast<std::uint16_t>(screen.height);
    requestDisplayMode(*m_services.display, kRunModeWidth, kRunModeHeight);

    makePages();

    setOuterSize(kOuterWidth, kOuterHeight);
    // Made where it belongs: the X window manager of a Wayland compositor
    // places a window made at the screen's corner by rules of its own.
    placeCentred();
    showPage(Page::Title);
}

LabWindow::~LabWindow()
{
    // The pages go before their controls: hiding the window and deleting its
    // focused control move the focus, and the lever view's handler of the
    // focus would read controls already deleted.
    delete m_experiment;
    requestDisplayMode(*m_services.display, m_savedScreenWidth, m_savedScreenHeight);
}

void LabWindow::makePages()
{
    const auto c = buildLayout(this, {windowLayout(), titlePageLayout(), procedurePageLayout(),
                                      experimentPageLayout(), resultsGroupLayout()});
    m_announcer = new Announcer(this);
    m_titlePage = new TitlePage(c, this);
    m_procedurePage =
        new leverlab::Page(layoutControl<PagePanel>(c, QStringLiteral("procedurePage")),
                           {procedurePageLayout()}, this);
    m_experiment =
        new ExperimentPage(c, *m_announcer, *m_services.boxes, m_services.decimalSeparator, this);

    const auto button = [&c](const char* name) {
        return layoutControl<QPushButton>(c, QString::fromLatin1(name));
    };
    connect(button("titlePageButton"), &QPushButton::clicked, this,
            [this] { showPage(Page::Title); });
    connect(button("procedurePageButton"), &QPushButton::clicked, this,
            [this] { showPage(Page::Procedure); });
    connect(button("experimentPageButton"), &QPushButton::clicked, this,
            [this] { showPage(Page::Experiment); });
    m_calculatorButton = button("calculatorButton");
    connect(m_calculatorButton, &QPushButton::clicked, this, &LabWindow::launchCalculator);
    connect(button("closeButton"), &QPushButton::clicked, this, &QWidget::close);
}

QMargins LabWindow::outerFrame() const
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

void LabWindow::setOuterSize(int width, int height)
{
    // The client area is what the frame leaves of the outer size.
    const QMargins frame = outerFrame();
    const QSize client(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
    setFixedSize(client);
    // Fixing the size again to the same value resizes nothing, so a window
    // that the window manager has given another size is resized here.
    resize(client);
}

void LabWindow::moveOuterFrameTo(QPoint at)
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

void LabWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    placeCentred();
}

void LabWindow::placeCentred()
{
    // The display reports device pixels; the window is placed in logical ones.
    // A frame that the window manager puts around the window with its corner
    // at the place asked for stays on the screen with it.
    const ScreenSize screen = m_services.display->primarySize();
    const QSize frame = m_services.frameAtPlace;
    const Point at = placedWithFrame(screen.width, screen.height, devicePixelRatioF(), kOuterWidth,
                                     kOuterHeight, frame.width(), frame.height());
    m_centredAt = QPoint(at.x, at.y);
    if (!isMaximized())
        move(m_centredAt);
    // Where the frame is known already, the window gets its outer size and
    // place before it is mapped, so that the window manager frames it where
    // it belongs: a size and a place asked for after mapping are answered one
    // by one, and the answer to the size comes back with the old place.
    allowForFrame();
}

void LabWindow::allowForFrame()
{
    // Where the system counts the frame itself (Windows), the frame is known
    // as soon as the window exists; elsewhere the window manager tells the
    // frame's size only once it has framed the window. Then, once, the client
    // area shrinks so that the outer size stays 1500 x 800, and the frame is
    // put where the centring placed the window. A maximised window covers the
    // screen instead, and a minimised one has no frame to measure; either gets
    // its size and place when it is restored.
    const QWindow* window = windowHandle();
    if (m_framed || isMaximized() || isMinimized() || !window ||
        (!systemFrameMargins(reinterpret_cast<void*>(window->winId())) &&
         window->frameMargins().isNull()))
        return;
    m_framed = true;
    setOuterSize(kOuterWidth, kOuterHeight);
    moveOuterFrameTo(m_centredAt);
}

void LabWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The caption and the window's own buttons in the language the program
    // speaks now; the pages, the window's children, set their own texts.
    if (e->type() == QEvent::LanguageChange) {
        setWindowTitle(windowCaption());
        retranslateLayout(this, {windowLayout()});
    }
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

bool LabWindow::event(QEvent* e)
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

bool LabWindow::focusNextPrevChild(bool next)
{
    QWidget* to = nextTabStop(this, focusWidget(), next);
    if (!to)
        return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void LabWindow::showPage(Page page)
{
    m_titlePage->setOpen(page == Page::Title);
    m_procedurePage->setOpen(page == Page::Procedure);
    m_experiment->setOpen(page == Page::Experiment);
}

void LabWindow::launchCalculator()
{
    if (m_services.calculator->launch())
        return;
    if (!m_calculatorPanel) {
        m_calculatorPanel = new CalculatorPanel(this, m_calculatorButton);
        m_calculatorPanel->move(calculatorPlace());
    }
    m_calculatorPanel->open();
}

} // namespace leverlab
