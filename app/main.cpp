// Leverlab: a virtual laboratory for one physics lesson, in which the pupil
// verifies the rule of moments on a lever.
#include "app/commandLine.h"
#include "app/presentation.h"
#include "platform/calculator.h"
#include "platform/displayGuardian.h"
#include "platform/displayMode.h"
#include "platform/fontConfiguration.h"
#include "platform/labInstance.h"
#include "platform/session.h"
#include "platform/startupScale.h"
#include "platform/terminationSignals.h"
#include "ui/application.h"
#include "window/labWindow.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>
#include <optional>

using namespace leverlab;

namespace {

// The display-mode switch the platform allows: XRandR on an X11 desktop, the
// system call on Windows, and a display that refuses every request elsewhere
// (Wayland and its X server, offscreen).
std::unique_ptr<DisplayMode> displayModeFor(const QString& platform)
{
#ifdef Q_OS_WIN
    Q_UNUSED(platform);
    return makeWindowsDisplayMode();
#else
    if (platform == QLatin1String("xcb")) {
        if (auto x11 = makeX11DisplayMode()) {
            if (!waylandSession())
                return x11;
            // The X server of a Wayland session: its modes are emulated, and
            // its screen size is the one in device pixels.
            return makeFixedDisplayMode(x11->primarySize());
        }
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    return makeFixedDisplayMode({size.width(), size.height()});
#endif
}

char32_t regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? U'.' : point.toUcs4().value(0, U'.');
}

// Whether the window system the program would use can be reached; without one
// Qt would abort.
bool displayReachable()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    return true;
#else
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
#ifdef LEVERLAB_HAVE_X11
    return makeX11DisplayMode() != nullptr;
#else
    return qEnvironmentVariableIsSet("DISPLAY");
#endif
#endif
}

// Whether the program will run on the system's own desktop (X11, Wayland or
// Windows) rather than on a platform chosen from outside, such as offscreen.
// A browser page is no desktop: it has no display to claim or set back.
bool onSystemDesktop()
{
#if defined(Q_OS_WIN)
    return true;
#elif defined(Q_OS_WASM)
    return false;
#else
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform == "xcb" || platform.startsWith("xcb:") ||
           onWaylandPlatform();
#endif
}

// One lab per session and user: in a Wayland session the session's claim,
// whichever platform Qt takes there; elsewhere the X display's or Windows'.
LabClaim claimTheLab()
{
#ifndef Q_OS_WIN
    // The session's claim lives in the runtime folder of a POSIX session;
    // Windows has no Wayland session and does not build it.
    const QByteArray compositor = qgetenv("WAYLAND_DISPLAY");
    if (waylandSession() && !compositor.isEmpty())
        return claimSessionLab(compositor.toStdString());
#endif
    return claimLab();
}

// A later start has asked for the running lab: its window is restored when
// minimised and activated, with the later start's activation token where it
// has one (a compositor may refuse to activate without).
void bringToFront(QWidget& window, const std::string& token)
{
    if (!token.empty())
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

int main(int argc, char** argv)
{
    // On Windows the display guardian is this program, started with an
    // internal argument.
    if (const auto guardianStatus = runDisplayGuardianIfAsked(argc, argv))
        return *guardianStatus;
    setProgramIdentity();
    // --help and --version answer without a display; a wrong argument ends the
    // program before anything is shown or switched.
    QString language;
    if (const std::optional<int> exitStatus = answerCommandLine(argc, argv, language))
        return *exitStatus;
    // Started where there is no display at all: say so plainly instead of aborting.
    if (!displayReachable()) {
        std::fputs("leverlab: нет экрана, на котором можно показать окно (DISPLAY не задан или "
                   "недоступен)\n",
                   stderr);
        return 1;
    }
    // Both before the display switch: one lab per display and user (a second
    // start brings the running window to the front and ends), and the guardian
    // that sets the display back however the program ends. The guardian is
    // started before the application object, which starts threads. A Wayland
    // session's display is never switched, and needs no guardian.
    LabClaim lab;
    if (onSystemDesktop()) {
        lab = claimTheLab();
        if (lab.anotherRuns)
            return 0;
    }
    // What the desktop says of its screen, read once (on X11 on the same
    // connection as the claim): the mode the guardian is to set back, and the
    // scale of the whole window, decided before Qt reads its switches.
    const std::optional<DesktopFacts> facts = readDesktopFacts({kRunModeWidth, kRunModeHeight});
    DisplayGuardian guardian;
    if (onSystemDesktop() && !waylandSession())
        guardian = startDisplayGuardian({kRunModeWidth, kRunModeHeight},
                                        facts ? facts->screen : ScreenSize{});
    WindowScale scale = chooseWindowScale(facts, {kRunModeWidth, kRunModeHeight});
    // Read beside the application's connection to the display and the reading
    // of its modes, after the guardian's fork.
    FontConfigurationRead fontConfiguration;
    Application app(argc, argv);
    scale.restoreEnvironment();
    auto display = displayModeFor(QGuiApplication::platformName());
    auto calculator = makeSystemCalculator();
    Presentation presentation(app, fontConfiguration);

    presentation.chooseLanguage(language);

    const Services services{display.get(), calculator.get(), &presentation.boxes(),
                            regionalDecimalSeparator(),
                            QSize(scale.frameAtPlace.width, scale.frameAtPlace.height)};
    auto window = std::make_unique<LabWindow>(services);

    // Logging out, Ctrl+C and a termination request close the window the normal
    // way, so that its destruction sets the display back.
    if (const int fd = installTerminationSignals(); fd >= 0) {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, window.get());
        QObject::connect(notifier, &QSocketNotifier::activated, window.get(),
                         [running = window.get()] {
                             acknowledgeTerminationSignals();
                             running->close();
                         });
    }
    presentation.show(*window);
    if (lab.instance) {
        lab.instance->announceWindow(static_cast<std::uintptr_t>(window->winId()));
        if (const int fd = lab.instance->frontRequests(); fd >= 0) {
            auto* requests = new QSocketNotifier(fd, QSocketNotifier::Read, window.get());
            QObject::connect(requests, &QSocketNotifier::activated, window.get(),
                             [instance = lab.instance.get(), running = window.get()] {
                                 if (const auto token = instance->takeFrontRequest())
                                     bringToFront(*running, *token);
                             });
        }
    }
    const int rc = app.exec();
    // The window's destruction sets the display back; the guardian need not.
    window.reset();
    guardian.release();
    return rc;
}
