// The XRandR switch against a real X server (the dummy video driver, started
// by withXorg.sh at 1920x1080). Each check looks at the screen through a new
// connection, as another program would see it.
#include "platform/displayGuardian.h"
#include "platform/displayMode.h"
#include "platform/startupScale.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace leverlab {

// The screen size as a new connection reports it (x11Screen.cpp: the X
// headers' macros cannot meet the test framework's names).
ScreenSize screenSeenByOthers();
// Sets what a desktop sets on the root window: the resource database (as
// xrdb does) and the work area of one desktop; nullptr and 0 x 0 remove them.
void setDesktopProperties(const char* resources, int workWidth, int workHeight);

namespace {

struct Step
{
    std::uint16_t width;
    std::uint16_t height;
    ScreenSize expected;
};

void runSteps(const std::vector<Step>& steps)
{
    const auto display = makeX11DisplayMode();
    ASSERT_NE(display, nullptr) << "no X server at DISPLAY";
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "request " << step.width << "x" << step.height);
        display->request(makeDisplayModeRecord(step.width, step.height));
        const ScreenSize primary = display->primarySize();
        EXPECT_EQ(primary.width, step.expected.width);
        EXPECT_EQ(primary.height, step.expected.height);
        const ScreenSize screen = screenSeenByOthers();
        EXPECT_EQ(screen.width, step.expected.width);
        EXPECT_EQ(screen.height, step.expected.height);
    }
}

constexpr ScreenSize kFullHd{1920, 1080};
constexpr ScreenSize kLab{1600, 900};

void expectScreen(ScreenSize expected)
{
    const ScreenSize screen = screenSeenByOthers();
    EXPECT_EQ(screen.width, expected.width);
    EXPECT_EQ(screen.height, expected.height);
}

TEST(X11DisplayMode, StartsAtTheServersMode)
{
    const auto display = makeX11DisplayMode();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->primarySize().width, kFullHd.width);
    EXPECT_EQ(display->primarySize().height, kFullHd.height);
}

TEST(X11DisplayMode, SwitchesToTheLabModeAndBack)
{
    runSteps({{1600, 900, kLab}, {1920, 1080, kFullHd}});
}

TEST(X11DisplayMode, SameModeTwiceChangesNothing)
{
    runSteps({{1920, 1080, kFullHd}, {1600, 900, kLab}, {1600, 900, kLab}, {1920, 1080, kFullHd}});
}

TEST(X11DisplayMode, ModeNotOfferedLeavesTheDisplayAsItIs)
{
    runSteps({{1234, 567, kFullHd},
              {0, 0, kFullHd},
              {65535, 65535, kFullHd},
              {1600, 900, kLab},
              {1601, 900, kLab},
              {1920, 1080, kFullHd}});
}

// A second output showing 1600x900 right of the primary one while it lives,
// set with the xrandr tool as a user would.
struct SecondOutputLit
{
    SecondOutputLit()
    {
        lit = std::system("xrandr --addmode DUMMY1 1600x900 && "
                          "xrandr --output DUMMY1 --mode 1600x900 --right-of DUMMY0") == 0;
    }
    ~SecondOutputLit()
    {
        [[maybe_unused]] const int off =
            std::system("xrandr --output DUMMY1 --off && xrandr --delmode DUMMY1 1600x900");
    }
    bool lit = false;
};

// The screen stays the box around every lit CRTC: shrunk after the primary
// output's mode gets smaller, grown before it gets larger.
TEST(X11DisplayMode, ScreenHoldsEveryLitOutput)
{
    const auto display = makeX11DisplayMode();
    ASSERT_NE(display, nullptr);
    const SecondOutputLit second;
    ASSERT_TRUE(second.lit);
    expectScreen({3520, 1080});
    for (const auto& [mode, box] :
         {std::pair{kLab, ScreenSize{3520, 900}}, std::pair{kFullHd, ScreenSize{3520, 1080}}}) {
        SCOPED_TRACE(testing::Message() << "request " << mode.width << "x" << mode.height);
        display->request(makeDisplayModeRecord(static_cast<std::uint16_t>(mode.width),
                                               static_cast<std::uint16_t>(mode.height)));
        EXPECT_EQ(display->primarySize().width, mode.width);
        EXPECT_EQ(display->primarySize().height, mode.height);
        expectScreen(box);
    }
}

TEST(X11DisplayMode, OffersTheModesOfThePrimaryOutputOnly)
{
    const auto display = makeX11DisplayMode();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->offers(kLab));
    EXPECT_TRUE(display->offers(kFullHd));
    EXPECT_FALSE(display->offers({1366, 768}));
    EXPECT_FALSE(display->offers({900, 1600}));
}

TEST(X11DisplayMode, DesktopFactsAreTheXftDpiTheWorkAreaAndTheModes)
{
    setDesktopProperties("Xft.antialias:\t1\nXft.dpi:\t120\n", 1920, 1040);
    auto facts = readX11DesktopFacts(kLab);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->screen.width, 1920);
    EXPECT_EQ(facts->screen.height, 1080);
    EXPECT_EQ(facts->workArea.width, 1920);
    EXPECT_EQ(facts->workArea.height, 1040);
    EXPECT_DOUBLE_EQ(facts->factor, 1.25);
    EXPECT_TRUE(facts->offersRunMode);

    setDesktopProperties(nullptr, 0, 0);
    facts = readX11DesktopFacts(kLab);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->workArea.width, 0);
    EXPECT_DOUBLE_EQ(facts->factor, 1.0);
}

// Waits until the guardian, the test's one child, has ended.
void waitForGuardian()
{
    int status = 0;
    while (::waitpid(-1, &status, 0) < 0 && errno == EINTR) {
    }
}

// The link ended without a release, as when the program is killed: the
// guardian sets the display back. Released, it ends and leaves the display.
TEST(X11DisplayMode, GuardianSetsTheDisplayBackUnlessReleased)
{
    const auto display = makeX11DisplayMode();
    ASSERT_NE(display, nullptr);
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "released" : "link ended");
        DisplayGuardian guardian = startDisplayGuardian(kLab, {});
        ASSERT_TRUE(guardian.watching());
        display->request(makeDisplayModeRecord(1600, 900));
        if (released)
            guardian.release();
        else
            guardian = DisplayGuardian();
        waitForGuardian();
        expectScreen(released ? kLab : kFullHd);
        display->request(makeDisplayModeRecord(1920, 1080));
    }
}

TEST(X11DisplayMode, NoGuardianForADisplayInTheLabModeAlready)
{
    const auto display = makeX11DisplayMode();
    ASSERT_NE(display, nullptr);
    display->request(makeDisplayModeRecord(1600, 900));
    EXPECT_FALSE(startDisplayGuardian(kLab, {}).watching());
    display->request(makeDisplayModeRecord(1920, 1080));
    expectScreen(kFullHd);
}

TEST(X11DisplayModeWithout1600x900, RequestIsRefusedSilently)
{
    runSteps({{1600, 900, kFullHd}, {1920, 1080, kFullHd}});
}

TEST(X11DisplayModeWithout1600x900, DoesNotOfferTheLabMode)
{
    const auto display = makeX11DisplayMode();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->offers(kLab));
    EXPECT_TRUE(display->offers(kFullHd));
}

} // namespace
} // namespace leverlab
