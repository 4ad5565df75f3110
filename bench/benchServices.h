#pragma once
// The system services of a benchmark window: the real message boxes and
// calculator, and a display of the present screen's size that refuses every
// mode, so that a benchmark never switches the screen.

#include "platform/calculator.h"
#include "platform/displayMode.h"
#include "ui/application.h"
#include "ui/messageBoxes.h"
#include "window/labWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace leverlab::bench {

struct BenchServices
{
    explicit BenchServices(Application& app)
        : display(makeFixedDisplayMode(screenSize())), calculator(makeSystemCalculator())
    {
        app.setMessageBoxes(&boxes);
    }

    Services services() { return {display.get(), calculator.get(), &boxes, U','}; }

    static ScreenSize screenSize()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize();
        return {size.width(), size.height()};
    }

    std::unique_ptr<DisplayMode> display;
    std::unique_ptr<CalculatorLauncher> calculator;
    SystemMessageBoxes boxes;
};

} // namespace leverlab::bench
