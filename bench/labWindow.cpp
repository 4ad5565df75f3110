// The lab as the main routine starts it, but on a display that refuses every
// mode, so a benchmark never switches the screen; it leaves at the window's
// first paint. With --lesson the window first opens the experiment page, hangs
// a weight on every hole and ticks the arm box, so the frame shows a busy scene.
#include "window/labWindow.h"
#include "bench/benchServices.h"
#include "bench/firstPaint.h"
#include "bench/lesson.h"
#include "pages/experimentPage.h"
#include "platform/fontConfiguration.h"
#include "ui/application.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>

#include <cstring>
#include <memory>

using namespace leverlab;

int main(int argc, char** argv)
{
    const bool lesson = argc > 1 && std::strcmp(argv[1], "--lesson") == 0;
    FontConfigurationRead fontConfiguration;
    Application app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.leverlab.Leverlab"));
    fontConfiguration.finish();
    beginLook(app);

    bench::BenchServices system(app);
    auto window = std::make_unique<LabWindow>(system.services());
    if (lesson) {
        window->showPage(LabWindow::Page::Experiment);
        bench::hangEverywhere(*window);
        bench::control<QCheckBox>(*window, QStringLiteral("armsCheckBox"))->setChecked(true);
    }
    bench::QuitOnFirstPaint quit;
    window->installEventFilter(&quit);
    window->show();
    const int rc = app.exec();
    window.reset();
    return rc;
}
