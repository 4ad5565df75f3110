// Speed and memory of the lab, each figure measured side by side with its
// reference in the same run and quoted as a ratio:
//  - start-up to the first painted frame and peak memory, against a plain Qt
//    window of the same size (separate processes, started alternately);
//  - one hang and one take-off through the window's own handlers, with the
//    repaint of the shown window included;
//  - one move of a dragged weight and one drop, through the window's events,
//    with the repaint included;
//  - drawScene alone, against one fill of the 641 x 473 scene bitmap;
//  - a reset with eight weights on the lever.
// With --xorg PROGRAM, on an X server whose display can be switched, only the
// start-up and memory of the real program (PROGRAM, the lab's executable) are
// measured, to its first frame, against a window with one line of text and a
// button and against a bare one, each with the first-frame library preloaded;
// the display switch that the lab makes at start, alone; and the lab started on
// a display already in its mode, which it then does not switch.
// Usage: leverlab_bench [--runs N] [--reps N] [--skip-startup] [--xorg PROGRAM]
#include "bench/benchServices.h"
#include "bench/firstPaint.h"
#include "bench/lesson.h"
#include "pages/experimentPage.h"
#include "pages/scene.h"
#include "platform/displayMode.h"
#include "ui/application.h"
#include "ui/weightDrag.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace leverlab;
using bench::hangEverywhere;
using bench::monotonicNs;

namespace {

struct Summary
{
    double median = 0;
    double low = 0;  // 10th percentile
    double high = 0; // 90th percentile
};

Summary summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<std::size_t>(q * (v.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.1), at(0.9)};
}

// One process start: wall time from spawn to exit, the moment of its first
// paint, and its peak resident memory.
struct ChildRun
{
    double wallMs = 0;
    double firstPaintMs = 0;
    double maxRssMiB = 0;
};

ChildRun runChild(const std::string& path, const std::vector<std::string>& args,
                  char** environment = environ)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The platform's start-up chatter would bury the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const long long start = monotonicNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environment) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long end = monotonicNs();

    // Ended at its first paint by itself, or at its first frame by the
    // preloaded library's SIGTERM (the lab handles it and ends with 0).
    auto mark = text.find("firstpaint ");
    if (mark == std::string::npos)
        mark = text.find("firstframe ");
    const bool ended = (WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                       (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    if (!ended || mark == std::string::npos) {
        std::fprintf(stderr, "%s did not reach its first frame (status %d)\n", path.c_str(),
                     status);
        std::exit(2);
    }
    const long long painted = std::stoll(text.substr(mark + 11));
    return {(end - start) / 1e6, (painted - start) / 1e6, usage.ru_maxrss / 1024.0};
}

struct Row
{
    std::string figure;
    std::string lab;
    std::string reference;
    std::string ratio;
    std::string goal;
    std::string met;
};

std::string fixed(double v, int digits)
{
    char s[64];
    std::snprintf(s, sizeof s, "%.*f", digits, v);
    return s;
}

std::string spread(const Summary& s, const char* unit, int digits)
{
    return fixed(s.median, digits) + " " + unit + " (" + fixed(s.low, digits) + "–" +
           fixed(s.high, digits) + ")";
}

void printTable(const std::vector<Row>& rows)
{
    std::printf(
        "| Figure | Lab: median (p10–p90) | Reference: median (p10–p90) | Ratio | Goal | Met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& r : rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.lab.c_str(),
                    r.reference.c_str(), r.ratio.c_str(), r.goal.c_str(), r.met.c_str());
}

void startupFigures(const std::filesystem::path& dir, int runs, std::vector<Row>& rows)
{
    const std::string bare = (dir / "leverlab_bench_bare").string();
    const std::string lab = (dir / "leverlab_bench_lab").string();
    std::vector<double> bareWall, labWall, lessonWall, bareFirst, labFirst, lessonFirst;
    std::vector<double> bareRss, labRss, lessonRss;
    // One round first to warm the page cache and the font cache, not counted;
    // then the three alternate, the order turning each round.
    runChild(bare, {});
    runChild(lab, {});
    runChild(lab, {"--lesson"});
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            switch ((i + k) % 3) {
            case 0: {
                const ChildRun r = runChild(bare, {});
                bareWall.push_back(r.wallMs);
                bareFirst.push_back(r.firstPaintMs);
                bareRss.push_back(r.maxRssMiB);
                break;
            }
            case 1: {
                const ChildRun r = runChild(lab, {});
                labWall.push_back(r.wallMs);
                labFirst.push_back(r.firstPaintMs);
                labRss.push_back(r.maxRssMiB);
                break;
            }
            default: {
                const ChildRun r = runChild(lab, {"--lesson"});
                lessonWall.push_back(r.wallMs);
                lessonFirst.push_back(r.firstPaintMs);
                lessonRss.push_back(r.maxRssMiB);
                break;
            }
            }
        }
    }
    const auto ratioRow = [&](const std::string& figure, const std::vector<double>& labV,
                              const std::vector<double>& refV, const char* unit, int digits,
                              double goal) {
        const Summary l = summarise(labV);
        const Summary r = summarise(refV);
        const double ratio = l.median / r.median;
        rows.push_back({figure, spread(l, unit, digits), spread(r, unit, digits),
                        fixed(ratio, 2) + "×", goal > 0 ? "≤ " + fixed(goal, 1) + "×" : "—",
                        goal > 0 ? (ratio <= goal ? "yes" : "**no**") : ""});
    };
    const std::string n = " (" + std::to_string(runs) + " starts each)";
    ratioRow("Start-up to first frame, spawn to exit" + n, labWall, bareWall, "ms", 1, 1.2);
    ratioRow("Start-up, spawn to first paint event", labFirst, bareFirst, "ms", 1, 1.2);
    ratioRow("Start-up with a busy experiment page, spawn to exit", lessonWall, bareWall, "ms", 1,
             0);
    ratioRow("Peak memory (max RSS), title page", labRss, bareRss, "MiB", 1, 1.3);
    ratioRow("Peak memory (max RSS), busy experiment page", lessonRss, bareRss, "MiB", 1, 1.3);
}

// The environment of a program started from an X11 desktop session, as the
// real-window tests start the lab: no Wayland compositor, a runtime folder of
// its own, and the first-frame library preloaded.
class DesktopEnvironment
{
public:
    DesktopEnvironment(const std::string& firstFrameLibrary, const std::string& runtimeFolder)
    {
        for (char** e = environ; *e; ++e) {
            const std::string_view entry(*e);
            const bool replaced =
                entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("WAYLAND_DISPLAY=") ||
                entry.starts_with("XDG_SESSION_TYPE=") || entry.starts_with("XDG_RUNTIME_DIR=") ||
                entry.starts_with("LD_PRELOAD=");
            if (!replaced)
                m_entries.emplace_back(entry);
        }
        m_entries.push_back("XDG_SESSION_TYPE=x11");
        m_entries.push_back("XDG_RUNTIME_DIR=" + runtimeFolder);
        m_entries.push_back("LD_PRELOAD=" + firstFrameLibrary);
        for (std::string& entry : m_entries)
            m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
    }

    char** get() { return m_pointers.data(); }

private:
    std::vector<std::string> m_entries;
    std::vector<char*> m_pointers;
};

void xorgStartupFigures(const std::filesystem::path& dir, const std::string& program, int runs,
                        std::vector<Row>& rows)
{
    const std::string bare = (dir / "leverlab_bench_bare").string();
    const std::string text = (dir / "leverlab_bench_text").string();
    char folder[] = "/tmp/leverlab-bench.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    DesktopEnvironment desktop((dir / "libleverlab_bench_firstframe.so").string(), folder);

    const auto display = makeX11DisplayMode();
    if (!display) {
        std::fprintf(stderr, "no X display to measure on\n");
        std::exit(2);
    }
    const ScreenSize start = display->primarySize();
    if (!display->offers({kRunModeWidth, kRunModeHeight}) ||
        (start.width == kRunModeWidth && start.height == kRunModeHeight)) {
        std::fprintf(stderr, "the display cannot be switched to the lab's mode from %dx%d\n",
                     start.width, start.height);
        std::exit(2);
    }
    const auto displayBack = [&] {
        const ScreenSize now = display->primarySize();
        if (now.width != start.width || now.height != start.height) {
            std::fprintf(stderr, "the display was left at %dx%d\n", now.width, now.height);
            std::exit(2);
        }
    };

    std::vector<double> labFirst, textFirst, bareFirst, labRss, textRss, bareRss, switchMs,
        labInModeFirst;
    const auto measureSwitch = [&] {
        const long long t0 = monotonicNs();
        display->request(makeDisplayModeRecord(kRunModeWidth, kRunModeHeight));
        const long long t1 = monotonicNs();
        display->request(makeDisplayModeRecord(static_cast<std::uint16_t>(start.width),
                                               static_cast<std::uint16_t>(start.height)));
        switchMs.push_back((t1 - t0) / 1e6);
        displayBack();
    };
    // The lab started on a display already in its mode: it switches nothing
    // and starts no guardian, so that what the switch costs the lab's start in
    // place (the server's work after it too) is the difference to a start
    // that switches.
    const auto measureInMode = [&] {
        display->request(makeDisplayModeRecord(kRunModeWidth, kRunModeHeight));
        const ChildRun r = runChild(program, {}, desktop.get());
        labInModeFirst.push_back(r.firstPaintMs);
        display->request(makeDisplayModeRecord(static_cast<std::uint16_t>(start.width),
                                               static_cast<std::uint16_t>(start.height)));
        displayBack();
    };
    // One unrecorded round, then the five alternate, the order turning each round.
    runChild(program, {}, desktop.get());
    displayBack();
    runChild(text, {"--frame"}, desktop.get());
    runChild(bare, {"--frame"}, desktop.get());
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 5; ++k) {
            switch ((i + k) % 5) {
            case 0: {
                const ChildRun r = runChild(program, {}, desktop.get());
                labFirst.push_back(r.firstPaintMs);
                labRss.push_back(r.maxRssMiB);
                displayBack();
                break;
            }
            case 1: {
                const ChildRun r = runChild(text, {"--frame"}, desktop.get());
                textFirst.push_back(r.firstPaintMs);
                textRss.push_back(r.maxRssMiB);
                break;
            }
            case 2: {
                const ChildRun r = runChild(bare, {"--frame"}, desktop.get());
                bareFirst.push_back(r.firstPaintMs);
                bareRss.push_back(r.maxRssMiB);
                break;
            }
            case 3:
                measureSwitch();
                break;
            default:
                measureInMode();
                break;
            }
        }
    }
    rmdir(folder);

    const Summary lab = summarise(labFirst);
    const Summary reference = summarise(textFirst);
    const Summary modeSwitch = summarise(switchMs);
    const std::string n = " (" + std::to_string(runs) + " starts each)";
    const auto row = [&](const std::string& figure, const Summary& l, const Summary& r,
                         const char* unit, double goal) {
        const double ratio = l.median / r.median;
        rows.push_back({figure, spread(l, unit, 1), spread(r, unit, 1), fixed(ratio, 2) + "×",
                        goal > 0 ? "≤ " + fixed(goal, 1) + "×" : "—",
                        goal > 0 ? (ratio <= goal ? "yes" : "**no**") : ""});
    };
    row("Start-up, spawn to first frame, against the text window" + n, lab, reference, "ms", 0);
    // The goal allows the display switch on top of the text window's time.
    const double less = lab.median - modeSwitch.median;
    const double ratio = less / reference.median;
    rows.push_back({"Start-up to first frame less the display switch (" +
                        fixed(modeSwitch.median, 1) + " ms, " + fixed(modeSwitch.low, 1) + "–" +
                        fixed(modeSwitch.high, 1) + ")",
                    fixed(less, 1) + " ms", spread(reference, "ms", 1), fixed(ratio, 2) + "×",
                    "≤ 1.1×", ratio <= 1.1 ? "yes" : "**no**"});
    // The same allowance with the switch as it costs the lab's start in place.
    const Summary inMode = summarise(labInModeFirst);
    const double inPlace = lab.median - inMode.median;
    rows.push_back({"Start-up on a display already at the lab's mode (nothing switched, no "
                    "guardian), against the text window: the switch in place " +
                        fixed(inPlace, 1) + " ms",
                    spread(inMode, "ms", 1), spread(reference, "ms", 1),
                    fixed(inMode.median / reference.median, 2) + "×", "—", ""});
    row("Start-up, spawn to first frame, against the bare window", lab, summarise(bareFirst), "ms",
        0);
    row("Peak memory (max RSS), against the text window", summarise(labRss), summarise(textRss),
        "MiB", 1.1);
    row("Peak memory (max RSS), against the bare window", summarise(labRss), summarise(bareRss),
        "MiB", 0);
}

// Counts the paints of one widget, to show that a measured step includes its repaint.
class PaintCounter : public QObject
{
public:
    using QObject::QObject;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Adds up the area of one widget's paint events, to show how much of it a
// step repaints.
class PaintArea : public QObject
{
public:
    using QObject::QObject;
    long long pixels = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A left-button mouse event at a point of the scene group, sent to the weight
// that has the gesture, as the window delivers it.
void sendMouse(LabWindow& window, QWidget* weight, QEvent::Type type, QPoint inScene)
{
    const QPointF global = bench::control<QGroupBox>(window, QStringLiteral("sceneGroup"))
                               ->mapToGlobal(QPointF(inScene));
    QMouseEvent e(type, weight->mapFromGlobal(global), window.mapFromGlobal(global), global,
                  Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QCoreApplication::sendEvent(weight, &e);
}

// Delivers every posted event, the widgets' update requests among them, so the
// shown window repaints what changed.
void flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Times `body` `reps` times after a tenth as many unrecorded runs; `setup`
// runs untimed before each. Microseconds.
Summary measure(int reps, const std::function<void()>& setup, const std::function<void()>& body)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(reps));
    const int warm = std::max(1, reps / 10);
    for (int i = 0; i < warm + reps; ++i) {
        setup();
        const long long t0 = monotonicNs();
        body();
        const long long t1 = monotonicNs();
        if (i >= warm)
            times.push_back((t1 - t0) / 1e3);
    }
    return summarise(times);
}

// Times each step's body `reps` times, the steps taking turns, so that a
// change of the machine's load reaches them all alike; after a tenth as many
// unrecorded rounds. Each step's setup runs untimed before its body.
using Step = std::pair<std::function<void()>, std::function<void()>>;
std::vector<Summary> measureInTurn(int reps, const std::vector<Step>& steps)
{
    std::vector<std::vector<double>> times(steps.size());
    const int warm = std::max(1, reps / 10);
    for (int i = 0; i < warm + reps; ++i) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            steps[k].first();
            const long long t0 = monotonicNs();
            steps[k].second();
            const long long t1 = monotonicNs();
            if (i >= warm)
                times[k].push_back((t1 - t0) / 1e3);
        }
    }
    std::vector<Summary> out;
    for (auto& t : times)
        out.push_back(summarise(std::move(t)));
    return out;
}

void handlerFigures(int& argc, char** argv, int reps, std::vector<Row>& rows)
{
    Application app(argc, argv);
    applyLook(app);
    bench::BenchServices system(app);
    LabWindow window(system.services());
    std::printf("Qt %s, platform %s\n\n", qVersion(), qPrintable(QGuiApplication::platformName()));

    PaintCounter sceneCounter;
    bench::control<PictureBox>(window, QStringLiteral("sceneSurface"))
        ->installEventFilter(&sceneCounter);
    window.show();
    window.showPage(LabWindow::Page::Experiment);
    for (const long long until = monotonicNs() + 2'000'000'000LL;
         sceneCounter.paints == 0 && monotonicNs() < until;)
        flush();
    if (sceneCounter.paints == 0) {
        std::fprintf(stderr, "the experiment page never painted\n");
        std::exit(2);
    }

    QImage bitmap(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    const Summary fill = measure(
        reps, [] {}, [&] { bitmap.fill(Qt::white); });
    const Summary fillRect = measure(
        reps, [] {},
        [&] {
            QPainter p(&bitmap);
            p.fillRect(bitmap.rect(), Qt::white);
        });

    const Summary paintEmpty = measure(reps, flush, [&] { window.experiment().drawScene(); });
    hangEverywhere(window);
    bench::control<QCheckBox>(window, QStringLiteral("armsCheckBox"))->setChecked(true);
    flush();
    const Summary paintBusy = measure(reps, flush, [&] { window.experiment().drawScene(); });
    window.experiment().reset();
    bench::control<QCheckBox>(window, QStringLiteral("armsCheckBox"))->setChecked(false);
    flush();

    // 3 N at L2 on an empty lever: the lever tips, all sixteen controls move.
    const auto takeOffL2 = [&] {
        window.experiment().lever().takeOff(Hole::L2);
        flush();
    };
    const auto pickUp3 = [&] {
        flush();
        window.experiment().lever().pickUp(3);
    };
    const auto hangL2 = [&] {
        window.experiment().lever().pickUp(3);
        window.experiment().lever().hang(Hole::L2);
        flush();
    };
    const Summary hangAlone = measure(
        reps,
        [&] {
            takeOffL2();
            pickUp3();
        },
        [&] { window.experiment().lever().hang(Hole::L2); });
    // Paints of the scene inside the timed steps, per step.
    const int runsPerMeasure = reps + std::max(1, reps / 10);
    int paintsInSteps = 0;
    const auto countedFlush = [&] {
        const int before = sceneCounter.paints;
        flush();
        paintsInSteps += sceneCounter.paints - before;
    };
    const Summary hang = measure(
        reps,
        [&] {
            takeOffL2();
            pickUp3();
        },
        [&] {
            window.experiment().lever().hang(Hole::L2);
            countedFlush();
        });
    const double hangPaints = double(paintsInSteps) / runsPerMeasure;
    paintsInSteps = 0;
    const Summary takeOff = measure(reps, hangL2, [&] {
        window.experiment().lever().takeOff(Hole::L2);
        countedFlush();
    });
    const double takeOffPaints = double(paintsInSteps) / runsPerMeasure;
    takeOffL2();

    // A weight carried over the lever: each move goes 7 px right or left, over
    // the scene and the hole targets, and the window repaints what changed.
    PictureBox* const stock3 = bench::stockWeight(window, 3);
    const QPoint stockAt = stock3->geometry().center();
    const QPoint overLever(300, 250);
    sendMouse(window, stock3, QEvent::MouseButtonPress, stockAt);
    sendMouse(window, stock3, QEvent::MouseMove, overLever);
    flush();
    int moves = 0;
    const auto moveOnce = [&] {
        sendMouse(window, stock3, QEvent::MouseMove, overLever + QPoint(++moves % 2 ? 7 : 0, 0));
    };
    const Summary moveAlone = measure(
        reps, [] {}, moveOnce);
    flush();
    PaintArea sceneArea;
    bench::control<PictureBox>(window, QStringLiteral("sceneSurface"))
        ->installEventFilter(&sceneArea);
    paintsInSteps = 0;
    const Summary move = measure(
        reps, [] {},
        [&] {
            moveOnce();
            countedFlush();
        });
    const double movePaints = double(paintsInSteps) / runsPerMeasure;
    const double moveArea = double(sceneArea.pixels) / runsPerMeasure;
    // A fast hand: 60 px a move, so that the picture's old and new place lie
    // apart and the scene repaints two separate places.
    const Summary farMove = measure(
        reps, [] {},
        [&] {
            sendMouse(window, stock3, QEvent::MouseMove,
                      overLever + QPoint(++moves % 2 ? 60 : 0, 0));
            flush();
        });
    bench::control<PictureBox>(window, QStringLiteral("sceneSurface"))
        ->removeEventFilter(&sceneArea);
    sendMouse(window, stock3, QEvent::MouseButtonRelease, stockAt);
    flush();
    if (window.findChild<WeightDrag*>(QStringLiteral("weightDrag"))->isDragging()) {
        std::fprintf(stderr, "the weight was not let go\n");
        std::exit(2);
    }

    // A drop of 3 N from the stock on L2 (as the hang above), and of the
    // weight at L2 on P2, each from a drag under way over the lever.
    const QPoint holeL2 = bench::holeTarget(window, Hole::L2)->geometry().center();
    const QPoint holeP2 = bench::holeTarget(window, Hole::P2)->geometry().center();
    const auto carry = [&](PictureBox* weight, QPoint from) {
        sendMouse(window, weight, QEvent::MouseButtonPress, from);
        sendMouse(window, weight, QEvent::MouseMove, overLever);
        flush();
    };
    const auto hangingAtL2 = bench::hangingWeight(window, Hole::L2);
    // Taken in turns with a hang, the reference of a drop, and with the same
    // move from L2 to P2 by clicks: a take-off, then a pick-up and a hang.
    const std::vector<Summary> drops = measureInTurn(
        reps, {{[&] {
                    takeOffL2();
                    pickUp3();
                },
                [&] {
                    window.experiment().lever().hang(Hole::L2);
                    flush();
                }},
               {[&] {
                    takeOffL2();
                    carry(stock3, stockAt);
                },
                [&] {
                    sendMouse(window, stock3, QEvent::MouseButtonRelease, holeL2);
                    flush();
                }},
               {[&] {
                    window.experiment().lever().takeOff(Hole::P2);
                    hangL2();
                    carry(hangingAtL2, hangingAtL2->geometry().center());
                },
                [&] {
                    sendMouse(window, hangingAtL2, QEvent::MouseButtonRelease, holeP2);
                    flush();
                }},
               {[&] {
                    window.experiment().lever().takeOff(Hole::P2);
                    hangL2();
                },
                [&] {
                    window.experiment().lever().takeOff(Hole::L2);
                    flush();
                    window.experiment().lever().pickUp(3);
                    window.experiment().lever().hang(Hole::P2);
                    flush();
                }}});
    window.experiment().lever().takeOff(Hole::P2);
    window.experiment().reset();
    flush();

    const int resetReps = std::max(50, reps / 4);
    const Summary reset = measure(
        resetReps,
        [&] {
            hangEverywhere(window);
            flush();
        },
        [&] {
            window.experiment().reset();
            flush();
        });

    const auto absolute = [&](const std::string& figure, const Summary& s, double goalUs,
                              const std::string& note) {
        rows.push_back({figure, spread(s, "µs", 1), note, "—",
                        goalUs > 0 ? "≤ " + fixed(goalUs / 1000, 1) + " ms" : "—",
                        goalUs > 0 ? (s.median <= goalUs ? "yes" : "**no**") : ""});
    };
    const auto versusFill = [&](const std::string& figure, const Summary& s) {
        const double ratio = s.median / fill.median;
        rows.push_back({figure, spread(s, "µs", 1), "QImage::fill " + spread(fill, "µs", 1),
                        fixed(ratio, 2) + "×", "≤ 4×", ratio <= 4 ? "yes" : "**no**"});
    };
    absolute("Hang 3 N at L2, handler + repaint", hang, 500,
             "scene painted " + fixed(hangPaints, 2) + "× per hang");
    absolute("Take-off from L2, handler + repaint", takeOff, 500,
             "scene painted " + fixed(takeOffPaints, 2) + "× per take-off");
    absolute("Hang 3 N at L2, handler only (repaint not included)", hangAlone, 0, "");
    absolute("Drag: one move of a weight over the lever, event + repaint", move, 1000,
             "scene painted " + fixed(movePaints, 2) + "× per move, " + fixed(moveArea, 0) +
                 " px of its " + std::to_string(kSceneWidth * kSceneHeight));
    absolute("Drag: one move, event only (repaint not included)", moveAlone, 0, "");
    absolute("Drag: one move of 60 px, its old and new place apart, event + repaint", farMove, 1000,
             "");
    const auto versusHang = [&](const std::string& figure, const Summary& s) {
        const double ratio = s.median / drops[0].median;
        rows.push_back({figure, spread(s, "µs", 1), "hang in turn " + spread(drops[0], "µs", 1),
                        fixed(ratio, 2) + "×", "≤ 1.1×", ratio <= 1.1 ? "yes" : "**no**"});
    };
    versusHang("Drop of 3 N from the stock on L2, event + repaint", drops[1]);
    versusHang("Drop of the weight at L2 on P2, event + repaint", drops[2]);
    rows.push_back({"The same move by clicks: take-off from L2, hang at P2",
                    spread(drops[3], "µs", 1), "hang in turn " + spread(drops[0], "µs", 1),
                    fixed(drops[3].median / drops[0].median, 2) + "×", "—", ""});
    absolute("Reset with 8 weights (reset() + repaint)", reset, 4000,
             std::to_string(resetReps) + " resets");
    versusFill("drawScene alone, empty level lever", paintEmpty);
    versusFill("drawScene alone, 8 weights, arms shown", paintBusy);
    rows.push_back({"Floor: QPainter::fillRect of 641 × 473", spread(fillRect, "µs", 1),
                    "QImage::fill " + spread(fill, "µs", 1),
                    fixed(fillRect.median / fill.median, 2) + "×", "—", ""});
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    int reps = 2000;
    bool startup = true;
    std::string xorgProgram;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc)
            reps = std::max(10, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--skip-startup") == 0)
            startup = false;
        else if (std::strcmp(argv[i], "--xorg") == 0 && i + 1 < argc)
            xorgProgram = argv[++i];
    }
    std::vector<Row> rows;
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    if (!xorgProgram.empty()) {
        xorgStartupFigures(dir, xorgProgram, runs, rows);
        printTable(rows);
        return 0;
    }
    if (startup)
        startupFigures(dir, runs, rows);
    int qtArgc = 1;
    handlerFigures(qtArgc, argv, reps, rows);
    printTable(rows);
    return 0;
}
