// The display-mode record, the application title and the centring of the window.
#include "core/window/applicationTitle.h"
#include "core/window/displayModeRecord.h"
#include "core/window/windowPlacement.h"

#include <gtest/gtest.h>

using namespace leverlab;

namespace {

TEST(DisplayModeRecord, HoldsSizeFieldsWidthAndHeightLittleEndianAndZerosElsewhere)
{
    const DisplayModeRecord r = makeDisplayModeRecord(1600, 900);
    DisplayModeRecord expected{};
    expected[36] = 156;
    expected[42] = 0x18;  // fields mask 0x00180000
    expected[108] = 0x40; // 1600 = 0x0640
    expected[109] = 0x06;
    expected[112] = 0x84; // 900 = 0x0384
    expected[113] = 0x03;
    for (std::size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], expected[i]) << "byte " << i;
    EXPECT_EQ(recordWidth(r), 1600);
    EXPECT_EQ(recordHeight(r), 900);

    const DisplayModeRecord wide = makeDisplayModeRecord(0xFFFF, 1);
    EXPECT_EQ(wide[108], 0xFF);
    EXPECT_EQ(wide[109], 0xFF);
    EXPECT_EQ(wide[110], 0);
    EXPECT_EQ(recordWidth(wide), 0xFFFF);
    EXPECT_EQ(recordHeight(wide), 1);
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithLaterLettersInLowerCase)
{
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

} // namespace
