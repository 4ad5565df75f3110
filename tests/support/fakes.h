#pragma once
// Recording stand-ins for what the window asks of the system, so that widget
// tests build the real LabWindow without touching the display or starting
// programs.

#include "platform/calculator.h"
#include "platform/displayMode.h"
#include "ui/application.h"
#include "ui/messageBoxes.h"
#include "window/labWindow.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace leverlab::testing {

// A primary display of a given size that records every mode request and never
// changes its size.
class RecordingDisplayMode : public DisplayMode
{
public:
    explicit RecordingDisplayMode(ScreenSize size = {1600, 900}) : size(size) {}

    ScreenSize primarySize() override { return size; }
    void request(const DisplayModeRecord& record) override { requests.push_back(record); }

    ScreenSize size;
    std::vector<DisplayModeRecord> requests;
};

class RecordingCalculator : public CalculatorLauncher
{
public:
    bool launch() override
    {
        ++launches;
        return true;
    }

    int launches = 0;
};

// Boxes that show nothing and remember what they were asked to show.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    void showMessage(const QString& text) override { messages << text; }
    void showError(const QString& text) override { errors << text; }

    QStringList messages;
    QStringList errors;
};

// The three fakes together, and the services that hand them to a window.
struct FakeSystem
{
    explicit FakeSystem(ScreenSize screen = {1600, 900}) : display(screen) {}

    Services services(char32_t decimalSeparator = U',')
    {
        return Services{&display, &calculator, &boxes, decimalSeparator};
    }

    RecordingDisplayMode display;
    RecordingCalculator calculator;
    RecordingMessageBoxes boxes;
};

// Runs a test class under the program's own application object, so that errors
// leaving a handler reach the recording boxes as they would reach the error box.
// The class takes those boxes in its constructor.
template <class Test> int runUnderProgramApplication(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    applyLook(app);
    RecordingMessageBoxes boxes;
    app.setMessageBoxes(&boxes);
    Test test(boxes);
    return QTest::qExec(&test, argc, argv);
}

} // namespace leverlab::testing
