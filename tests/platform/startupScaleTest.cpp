// The scale handed to Qt at start: from the desktop's facts and the switches
// the user may have set from outside, and the environment put back after Qt
// has read it.
#include "platform/startupScale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace leverlab {
namespace {

// These are cleared before and after every case, so neither the shell that runs the tests nor an
// earlier case can influence the choice.
const char* const kSwitches[] = {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_FONT_DPI",
                                 "QT_SCREEN_SCALE_FACTORS"};

// An empty value counts as unset. This matches put on Windows, where the two cannot be told apart.
std::optional<std::string> get(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

void put(const char* name, const char* value)
{
#ifdef _WIN32
    // _putenv_s removes the variable when it is given an empty value, so this one call both sets
    // and unsets.
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

// A null pointer in a user column means that the variable is not set. The columns for Qt are
// compared as text, so "2" and "2.0" would differ.
struct Case
{
    const char* name;
    DesktopFacts facts;
    const char* userFactor;   // QT_SCALE_FACTOR set from outside
    const char* userHighDpi;  // QT_ENABLE_HIGHDPI_SCALING set from outside
    const char* userFontDpi;  // QT_FONT_DPI set from outside
    const char* scaleForQt;   // QT_SCALE_FACTOR handed to Qt
    const char* fontDpiForQt; // QT_FONT_DPI handed to Qt
};

class StartupScaleTest : public testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        for (const char* name : kSwitches)
            put(name, nullptr);
    }
    void TearDown() override { SetUp(); }
};

TEST_P(StartupScaleTest, HandsQtTheScaleAndPutsTheEnvironmentBack)
{
    const Case& c = GetParam();
    // The user's values must be in place before the choice, which takes them into account and then
    // replaces them with the values for Qt.
    put("QT_SCALE_FACTOR", c.userFactor);
    put("QT_ENABLE_HIGHDPI_SCALING", c.userHighDpi);
    put("QT_FONT_DPI", c.userFontDpi);

    WindowScale chosen = chooseWindowScale(c.facts, {1600, 900});
    EXPECT_TRUE(chosen.decided);
    // Qt's own scaling is switched off in every decided case, even where the user had not set the
    // variable, so the desktop's factor is not applied a second time.
    EXPECT_EQ(get("QT_ENABLE_HIGHDPI_SCALING"), std::optional<std::string>("0"));
    EXPECT_EQ(get("QT_SCALE_FACTOR"), std::optional<std::string>(c.scaleForQt));
    EXPECT_EQ(get("QT_FONT_DPI"), std::optional<std::string>(c.fontDpiForQt));

    // Restoring comes after the checks above because it undoes what they look at. A variable that
    // the user had not set must be gone again, not left empty.
    chosen.restoreEnvironment();
    const auto asSet = [](const char* v) {
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    EXPECT_EQ(get("QT_SCALE_FACTOR"), asSet(c.userFactor));
    EXPECT_EQ(get("QT_ENABLE_HIGHDPI_SCALING"), asSet(c.userHighDpi));
    EXPECT_EQ(get("QT_FONT_DPI"), asSet(c.userFontDpi));
}

// The values are the screen, the work area, the desktop's factor and whether the screen offers the
// run mode; some add which frame lies outside the window. An empty work area means that none is
// known.
constexpr DesktopFacts kFullHdAt125{{1920, 1080}, {}, 1.25, true};
constexpr DesktopFacts kSmall{{1366, 768}, {1366, 728}, 1.0, false};
constexpr DesktopFacts kUhd{{3840, 2160}, {}, 1.0, false};
constexpr DesktopFacts kUhdAt125{{3840, 2160}, {}, 1.25, false};
// Wayland outputs: the compositor's frame and panel outside the window where
// it tells no room; with the room it gives a window (weston's, its panel
// 32 px), the frame of the program or of an X window alone.
constexpr DesktopFacts kSmallOutput{{1366, 768}, {}, 1.0, false, kFrameAndPanelOutside};
constexpr DesktopFacts kUhdOutputAt2{{3840, 2160}, {}, 2.0, false, kFrameAndPanelOutside};
// The heights are the output less the panel: 768 - 32 = 736 here and 1080 - 32 = 1048 for Full HD.
// At factor 2 the panel takes 64 px, so 2160 - 64 = 2096.
constexpr DesktopFacts kSmallOutputRoom{{1366, 768}, {1366, 736}, 1.0, false, kProgramFrame};
constexpr DesktopFacts kSmallXWaylandRoom{{1366, 768}, {1366, 736}, 1.0, false, kXWaylandFrame};
constexpr DesktopFacts kFullHdOutputRoom{{1920, 1080}, {1920, 1048}, 1.0, false, kProgramFrame};
constexpr DesktopFacts kUhdXWaylandRoomAt2{{3840, 2160}, {3840, 2096}, 2.0, false, kXWaylandFrame};

// A user's factor is multiplied by the desktop's, 2 x 1.25 = 2.5, unless the user has switched
// high DPI scaling off, which leaves 2. A factor too large for the screen is lowered, as 2 becomes
// 0.9 on the small one, and text that is no number counts as no factor. The same 1366x768 screen
// gives 0.9, 0.75 or 0.85, depending on the work area and the frame. The font DPI is 96 unless the
// user has set one.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupScaleTest,
    testing::Values(
        Case{"DesktopFactorTooLargeForTheSwitchedScreen", kFullHdAt125, nullptr, nullptr, nullptr,
             "1.05", "96"},
        Case{"SmallScreen", kSmall, nullptr, nullptr, nullptr, "0.9", "96"},
        Case{"UserFactorThatFits", kUhd, "2", nullptr, nullptr, "2", "96"},
        Case{"UserFactorTimesTheDesktops", kUhdAt125, "2", nullptr, nullptr, "2.5", "96"},
        Case{"UserFactorWithoutTheDesktops", kUhdAt125, "2", "0", nullptr, "2", "96"},
        Case{"UserFactorTooLarge", kSmall, "2", "0", nullptr, "0.9", "96"},
        Case{"UserFactorBelowOne", kSmall, "0.9", "0", nullptr, "0.9", "96"},
        Case{"UserFactorNoNumber", kSmall, "big", nullptr, nullptr, "0.9", "96"},
        Case{"UserFontDpiKept", kUhd, nullptr, nullptr, "120", "1", "120"},
        Case{"SmallWaylandOutput", kSmallOutput, nullptr, nullptr, nullptr, "0.75", "96"},
        Case{"WaylandOutputAt200", kUhdOutputAt2, nullptr, nullptr, nullptr, "2", "96"},
        Case{"SmallWaylandOutputsRoom", kSmallOutputRoom, nullptr, nullptr, nullptr, "0.85", "96"},
        Case{"SmallXWaylandRoom", kSmallXWaylandRoom, nullptr, nullptr, nullptr, "0.85", "96"},
        Case{"FullHdWaylandOutputsRoom", kFullHdOutputRoom, nullptr, nullptr, nullptr, "1", "96"},
        Case{"UhdXWaylandRoomAt200", kUhdXWaylandRoomAt2, nullptr, nullptr, nullptr, "2", "96"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// When nothing is decided, QT_SCALE_FACTOR must stay unset, because any value there would override
// Qt's own rules.
TEST(StartupScale, LeavesQtToItsOwnRulesWithoutFactsOrWithFactorsPerScreen)
{
    put("QT_SCALE_FACTOR", nullptr);
    put("QT_SCREEN_SCALE_FACTORS", nullptr);
    EXPECT_FALSE(chooseWindowScale(std::nullopt, {1600, 900}).decided);
    EXPECT_EQ(get("QT_SCALE_FACTOR"), std::nullopt);

    // The small screen gives 0.9 in the table above, so here only the factors per screen can be
    // what prevents a decision.
    put("QT_SCREEN_SCALE_FACTORS", "DUMMY0=2");
    EXPECT_FALSE(chooseWindowScale(kSmall, {1600, 900}).decided);
    EXPECT_EQ(get("QT_SCALE_FACTOR"), std::nullopt);
    // This test has no fixture to clean up after it, so it removes the variable itself.
    put("QT_SCREEN_SCALE_FACTORS", nullptr);
}

} // namespace
} // namespace leverlab
