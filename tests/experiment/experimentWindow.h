#pragma once
// The real main window with fake services, shown offscreen on its experiment
// page, and the gestures of the pupil as mouse clicks through the window.

#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "ui/application.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>

namespace leverlab::test {

// Weights of the eight holes in the order L1, L2, L3, L4, P1, P2, P3, P4 [N].
using Weights = std::array<int, 8>;

inline constexpr const auto& kHoles = kAllHoles;
inline constexpr const char* kHoleNames[] = {"L1", "L2", "L3", "L4", "P1", "P2", "P3", "P4"};

inline int index(Hole h)
{
    return static_cast<int>(h);
}

class ExperimentWindow
{
public:
    ExperimentWindow() : m_form(std::make_unique<LabWindow>(m_system.services()))
    {
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            qFatal("the window is not exposed");
        click(named::experimentPageButton(*m_form));
    }

    LabWindow& form() { return *m_form; }
    LabWindow* operator->() { return m_form.get(); }
    LabWindow& operator*() { return *m_form; }
    testing::RecordingMessageBoxes& boxes() { return m_system.boxes; }

    PictureBox* stockWeight(int newtons) { return named::stockWeights(*m_form).at(newtons - 1); }
    PictureBox* holeTarget(Hole h) { return named::holeTarget(*m_form, h); }
    PictureBox* hangingWeight(Hole h) { return named::hangingWeight(*m_form, h); }

    // A left click through the window at the centre of the control.
    static void click(QWidget* control)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    // A left click through the window at a point of the scene group box.
    void clickInGroup(QPoint at)
    {
        QTest::mouseClick(named::sceneGroup(*m_form), Qt::LeftButton, {}, at);
    }

    void pickUp(int newtons) { click(stockWeight(newtons)); }
    void clickHole(Hole h) { click(holeTarget(h)); }
    void hang(int newtons, Hole h)
    {
        pickUp(newtons);
        clickHole(h);
    }
    void takeOff(Hole h) { click(hangingWeight(h)); }
    // Hangs every non-zero weight, each with its own pick-up, L1 first.
    void hangAll(const Weights& w)
    {
        for (int i = 0; i < 8; ++i)
            if (w[i] != 0)
                hang(w[i], kHoles[i]);
    }

    Weights weights()
    {
        Weights w{};
        for (int i = 0; i < 8; ++i)
            w[i] = m_form->experiment().lever().weightAt(kHoles[i]);
        return w;
    }

private:
    testing::FakeSystem m_system;
    std::unique_ptr<LabWindow> m_form;
};

inline void applyProgramLook()
{
    applyLook(*static_cast<QApplication*>(QCoreApplication::instance()));
}

// The integer moment of an arm in tenths of a newton-metre: 4 w4 + 3 w3 + 2 w2 + w1.
inline int leftMoment(const Weights& w)
{
    return w[0] + 2 * w[1] + 3 * w[2] + 4 * w[3];
}
inline int rightMoment(const Weights& w)
{
    return w[4] + 2 * w[5] + 3 * w[6] + 4 * w[7];
}

inline QString describe(const Weights& w)
{
    return QStringLiteral("L1..L4 %1 %2 %3 %4, P1..P4 %5 %6 %7 %8")
        .arg(w[0])
        .arg(w[1])
        .arg(w[2])
        .arg(w[3])
        .arg(w[4])
        .arg(w[5])
        .arg(w[6])
        .arg(w[7]);
}

inline Weights only(std::initializer_list<std::pair<Hole, int>> hung)
{
    Weights w{};
    for (const auto& [h, n] : hung)
        w[index(h)] = n;
    return w;
}

} // namespace leverlab::test

Q_DECLARE_METATYPE(leverlab::test::Weights)
Q_DECLARE_METATYPE(leverlab::Hole)
