// The display-mode record, the application title, the centring of the window
// and its scale.
#include "core/window/applicationTitle.h"
#include "core/window/displayModeRecord.h"
#include "core/window/windowPlacement.h"
#include "core/window/windowScale.h"

#include <gtest/gtest.h>

using namespace leverlab;

namespace {

// Checks the rules that decide how the window is named, sized and placed, using plain numbers and
// strings without a real screen. The record test compares bytes and reads the sizes back. The
// placement tests work in logical pixels, the screen size divided by the scale, for a window of
// 1500 x 800. The scale tests cover the step before that: how large the window may be drawn on a
// given screen, after panels and frame are taken off.
TEST(DisplayModeRecord, HoldsSizeFieldsWidthAndHeightLittleEndianAndZerosElsewhere)
{
    const DisplayModeRecord r = makeDisplayModeRecord(1600, 900);
    DisplayModeRecord expected{};
    expected[36] = 156;
    // The mask starts at byte 40, lowest byte first, so 0x18 from bits 16 to 23 lands in byte 42.
    expected[42] = 0x18;  // fields mask 0x00180000
    expected[108] = 0x40; // 1600 = 0x0640
    expected[109] = 0x06;
    expected[112] = 0x84; // 900 = 0x0384
    expected[113] = 0x03;
    for (std::size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], expected[i]) << "byte " << i;
    EXPECT_EQ(recordWidth(r), 1600);
    EXPECT_EQ(recordHeight(r), 900);

    // The largest 16-bit width fills two bytes and must not spill into the third; read back it is
    // 65535, not -1.
    const DisplayModeRecord wide = makeDisplayModeRecord(0xFFFF, 1);
    EXPECT_EQ(wide[108], 0xFF);
    EXPECT_EQ(wide[109], 0xFF);
    EXPECT_EQ(wide[110], 0);
    EXPECT_EQ(recordWidth(wide), 0xFFFF);
    EXPECT_EQ(recordHeight(wide), 1);
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithLaterLettersInLowerCase)
{
    // The folder is cut off first, at either kind of slash, so the point in "./leverLAB-2" does
    // not end the title. The first letter keeps its case, and lowering covers Cyrillic too. A name
    // that starts with a point gives an empty title.
    const struct
    {
        const char* path;
        const char* title;
    } cases[] = {
        {"leverlab", "leverlab"},
        {"/usr/bin/LEVERLAB.EXE", "Leverlab"},
        {"C:\\x\\lever.lab.exe", "lever"},
        {"C:\\Program Files/LeverLab/LeverLab.exe", "Leverlab"},
        {"./leverLAB-2", "leverlab-2"},
        {"/opt/\u0420\u042b\u0427\u0410\u0413.exe", "\u0420\u044b\u0447\u0430\u0433"},
        {"/opt/\u0440\u042b\u0427\u0410\u0413", "\u0440\u044b\u0447\u0430\u0433"},
        {"/opt/\u0451\u041b\u041a\u0410", "\u0451\u043b\u043a\u0430"},
        {"7zip.EXE", "7zip"},
        {"/usr/bin/.hidden", ""},
        {"/usr/bin/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applicationTitle(c.path), c.title) << c.path;
}

TEST(WindowPlacement, CentresAndKeepsTheTopLeftCornerOnTheScreen)
{
    // Half the spare space is rounded down, 101 / 2 to 50, and a negative result becomes 0. Each
    // axis is handled alone: a width of 1399 gives x = 0 while y stays 50.
    const struct
    {
        int sw, sh, ww, wh;
        Point expected;
    } cases[] = {
        {1600, 900, 1500, 800, {50, 50}}, {1920, 1080, 1500, 800, {210, 140}},
        {1601, 901, 1500, 800, {50, 50}}, {1024, 768, 1500, 800, {0, 0}},
        {1500, 700, 1500, 800, {0, 0}},   {1399, 900, 1500, 800, {0, 50}},
        {1500, 800, 1500, 800, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredPosition(c.sw, c.sh, c.ww, c.wh), c.expected)
            << c.sw << "x" << c.sh << " " << c.ww << "x" << c.wh;
}

TEST(WindowPlacement, CentresInLogicalPixelsOfTheScreenWhateverTheScale)
{
    // At 0.9 a 1366 x 768 screen is about 1517.8 x 853.3 logical pixels, which leaves 17.8 and
    // 53.3 to halve: 8 and 26. A scale of 0 counts as 1.
    const struct
    {
        int sw, sh;
        double scale;
        Point expected;
    } cases[] = {
        {1600, 900, 1.0, {50, 50}},  {3840, 2160, 2.0, {210, 140}}, {1366, 768, 0.9, {8, 26}},
        {1600, 900, 1.05, {11, 28}}, {1920, 1080, 1.25, {18, 32}},  {1366, 768, 1.0, {0, 0}},
        {1600, 900, 0.0, {50, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredPosition(c.sw, c.sh, c.scale, 1500, 800), c.expected)
            << c.sw << "x" << c.sh << " at " << c.scale;
}

// Weston's X window manager puts its frame (12 x 33 px) with its corner at the
// place asked for: the centred place stands where the frame ends on the
// screen, and moves up and left no further than it must where it does not.
TEST(WindowPlacement, KeepsAFrameAroundThePlaceOnTheScreen)
{
    // The frame is given in screen pixels and is divided by the scale as well. At 0.9 a 12-pixel
    // frame takes 13.3, so x may be at most 1517.8 - 1500 - 13.3 = 4.4, and the centred 8 moves to
    // 4.
    const struct
    {
        int sw, sh;
        double scale;
        int fw, fh;
        Point expected;
    } cases[] = {
        {1366, 768, 0.9, 0, 0, {8, 26}},       {1366, 768, 0.9, 12, 33, {4, 16}},
        {1366, 768, 0.85, 12, 33, {53, 51}},   {1920, 1080, 1.0, 12, 33, {210, 140}},
        {3840, 2160, 2.0, 24, 66, {210, 140}}, {1366, 768, 1.0, 12, 33, {0, 0}},
        {1360, 768, 0.9, 12, 33, {0, 16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placedWithFrame(c.sw, c.sh, c.scale, 1500, 800, c.fw, c.fh), c.expected)
            << c.sw << "x" << c.sh << " at " << c.scale << " framed " << c.fw << "x" << c.fh;
}

// Screens of schools and homes, with and without the lab's 1600 x 900 mode,
// at the desktop factors of 100 % to 250 %.
TEST(WindowScale, IsTheDesktopFactorWhereTheWindowFitsElseTheLargestThatFits)
{
    const struct
    {
        const char* what;
        // In order: screen, work area, switched mode, desktop factor, frame; a size of 0 means not
        // given. Where the factor does not fit, the result goes down to a step of 0.05: 1366 /
        // 1500 = 0.91 gives 0.9. With a 76 x 129 frame the height decides, 639 / 800 = 0.799,
        // giving 0.75. One step, 0.05, remains even when the frame exceeds the screen.
        ScaleInputs in;
        double expected;
    } cases[] = {
        {"1920x1080 switched to 1600x900 at 100 %", {1920, 1080, 0, 0, 1600, 900, 1.0}, 1.0},
        {"1600x900 at 100 % with a 40 px panel", {1600, 900, 1600, 860, 0, 0, 1.0}, 1.0},
        {"1600x900 at 100 % with a 120 px panel", {1600, 900, 1600, 780, 0, 0, 1.0}, 0.95},
        {"1920x1080 switched to 1600x900 at 125 %", {1920, 1080, 0, 0, 1600, 900, 1.25}, 1.05},
        {"1920x1080 without 1600x900 at 125 %", {1920, 1080, 0, 0, 0, 0, 1.25}, 1.25},
        {"1920x1080 without 1600x900 at 150 %", {1920, 1080, 0, 0, 0, 0, 1.5}, 1.25},
        {"1366x768 at 100 %", {1366, 768, 0, 0, 0, 0, 1.0}, 0.9},
        {"1366x768 at 100 % with a 40 px panel", {1366, 768, 1366, 728, 0, 0, 1.0}, 0.9},
        {"1366x768 at 125 %", {1366, 768, 0, 0, 0, 0, 1.25}, 0.9},
        {"1280x1024 at 100 %", {1280, 1024, 0, 0, 0, 0, 1.0}, 0.85},
        {"1024x768 at 100 %", {1024, 768, 0, 0, 0, 0, 1.0}, 0.65},
        {"800x600 at 100 %", {800, 600, 0, 0, 0, 0, 1.0}, 0.5},
        {"3840x2160 at 200 %", {3840, 2160, 0, 0, 0, 0, 2.0}, 2.0},
        {"3840x2160 at 250 %", {3840, 2160, 0, 0, 0, 0, 2.5}, 2.5},
        {"3840x2160 at 300 %", {3840, 2160, 0, 0, 0, 0, 3.0}, 2.55},
        {"3840x2160 switched to 1600x900 at 200 %", {3840, 2160, 0, 0, 1600, 900, 2.0}, 1.05},
        {"2560x1440 at 175 % with a 48 px panel", {2560, 1440, 2560, 1392, 0, 0, 1.75}, 1.7},
        {"1920x1080 at 90 % (smaller than the lab)", {1920, 1080, 0, 0, 1600, 900, 0.9}, 0.9},
        {"no screen size: the desktop's factor", {0, 0, 0, 0, 0, 0, 1.5}, 1.5},
        {"no desktop factor: 100 %", {1600, 900, 0, 0, 0, 0, 0.0}, 1.0},
        {"a work area larger than the screen is ignored", {1366, 768, 4000, 4000, 0, 0, 1.0}, 0.9},
        // A compositor's frame and panel outside the window's own size.
        {"1920x1080, frame outside", {1920, 1080, 0, 0, 0, 0, 1.0, 76, 129}, 1.0},
        {"1366x768, frame outside", {1366, 768, 0, 0, 0, 0, 1.0, 76, 129}, 0.75},
        {"1600x900, frame outside", {1600, 900, 0, 0, 0, 0, 1.0, 76, 129}, 0.95},
        {"3840x2160 at 200 %, frame outside", {3840, 2160, 0, 0, 0, 0, 2.0, 152, 258}, 2.0},
        {"a frame larger than the screen", {800, 600, 0, 0, 0, 0, 1.0, 900, 700}, 0.05},
    };
    // Steps of 0.05 have no exact binary form, so a few units in the last place are tolerated.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(windowScale(c.in), c.expected) << c.what;
}

TEST(WindowScale, TheAvailableAreaKeepsThePanelsWhenTheScreenIsSwitched)
{
    // The panel's 1080 - 1040 = 40 pixels are taken off the switched height too: 900 - 40 = 860.
    EXPECT_EQ(availableArea({1920, 1080, 1920, 1040, 1600, 900, 1.0}), (Area{1600, 860}));
    EXPECT_EQ(availableArea({1920, 1080, 1856, 1080, 0, 0, 1.0}), (Area{1856, 1080}));
    EXPECT_EQ(availableArea({1920, 1080, 0, 0, 0, 0, 1.0}), (Area{1920, 1080}));
}

} // namespace
