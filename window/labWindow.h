#pragma once
// The lab's one window: the page buttons and the switch between the three
// pages, the display mode saved at start-up and set back at the end, the frame
// and the centring, the lab's own calculator and the announcer. The pages are
// classes of their own (pages/); every control keeps its objectName, by which
// tests, screen readers and a debugger find it.

#include "core/window/windowScale.h"

#include <QWidget>

#include <cstdint>

class QPushButton;

namespace leverlab {

class Announcer;
class CalculatorLauncher;
class CalculatorPanel;
class DisplayMode;
class ExperimentPage;
class MessageBoxes;
class Page;

// The window's caption.
QString windowCaption();

// What the window asks of the system; tests pass recording fakes.
struct Services
{
    DisplayMode* display = nullptr;
    CalculatorLauncher* calculator = nullptr;
    MessageBoxes* boxes = nullptr;
    char32_t decimalSeparator = U','; // of the user's regional settings
    // The frame that the window manager puts around the window's own size
    // with its corner at the place asked for (an X window manager of a
    // Wayland compositor), so that the centring leaves room for it [device px].
    QSize frameAtPlace;
};

class LabWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LabWindow(const Services& services, QWidget* parent = nullptr);
    // Sets the display mode back to the one saved at start-up.
    ~LabWindow() override;

    enum class Page
    {
        Title,
        Procedure,
        Experiment
    };

    // Opens one page; the two others collapse and keep their state.
    void showPage(Page page);
    // Starts the system's calculator; where there is none, opens the lab's
    // own, made when it is first needed.
    void launchCalculator();

    ExperimentPage& experiment() { return *m_experiment; }

    // The screen size found at start-up, low 16 bits each.
    std::uint16_t savedScreenWidth() const { return m_savedScreenWidth; }
    std::uint16_t savedScreenHeight() const { return m_savedScreenHeight; }

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Tab and Shift+Tab follow the tab order but pass over collapsed pages.
    bool focusNextPrevChild(bool next) override;

private:
    void makePages();
    QMargins outerFrame() const;
    void setOuterSize(int width, int height);
    void moveOuterFrameTo(QPoint at);
    // Asks for the centred place, unless maximised.
    void placeCentred();
    void allowForFrame();

    Services m_services;
    std::uint16_t m_savedScreenWidth = 0;
    std::uint16_t m_savedScreenHeight = 0;
    // What a screen reader says at once: a change made by a key at a hole,
    // the verdict of a checked row.
    Announcer* m_announcer = nullptr;
    leverlab::Page* m_titlePage = nullptr;
    leverlab::Page* m_procedurePage = nullptr;
    ExperimentPage* m_experiment = nullptr;
    QPushButton* m_calculatorButton = nullptr;
    CalculatorPanel* m_calculatorPanel = nullptr;
    bool m_shownOnce = false;
    bool m_framed = false; // the window manager's frame has been allowed for
    QPoint m_centredAt;    // where the outer frame's top-left corner belongs
    // How many more moves by the window manager after a restore from
    // maximised are undone.
    int m_placesAfterRestore = 0;
    static constexpr int kPlacesAfterRestore = 4;
};

void requestDisplayMode(DisplayMode& display, std::uint16_t width, std::uint16_t height);

} // namespace leverlab
