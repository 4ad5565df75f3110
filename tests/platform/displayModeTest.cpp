/*
 * Checks how displays answer mode requests and when a saved mode is set back, without switching a
 * real screen. Tables of cases drive two tests: one sends requests to a display of fixed size and
 * expects the size to stay, the other runs the guardian's decision against a fake display that
 * only records what it is asked for. A further test expects no display where no X server answers.
 * On Windows the request record is also read back as the system's own structure.
 */
#include "platform/displayMode.h"
#include "platform/displayGuardian.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <cstddef>
#include <cstring>
#endif

namespace leverlab {
namespace {

struct FixedCase
{
    // The name becomes part of the test's name, so it has to be unique within the table and made
    // of letters and digits.
    const char* name;
    ScreenSize size;
    std::uint16_t requestWidth;
    std::uint16_t requestHeight;
};

class FixedDisplayModeTest : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FixedDisplayModeTest, RefusesEveryRequestAndKeepsItsSize)
{
    const FixedCase& c = GetParam();
    const auto display = makeFixedDisplayMode(c.size);
    ASSERT_NE(display, nullptr);
    // The request is sent twice, so a display that refused the first time but gave way to a repeat
    // would be noticed.
    display->request(makeDisplayModeRecord(c.requestWidth, c.requestHeight));
    display->request(makeDisplayModeRecord(c.requestWidth, c.requestHeight));
    EXPECT_EQ(display->primarySize().width, c.size.width);
    EXPECT_EQ(display->primarySize().height, c.size.height);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FixedDisplayModeTest,
    testing::Values(FixedCase{"HeadlessFullHdAsksForTheLabMode", {1920, 1080}, 1600, 900},
                    FixedCase{"AlreadyInTheLabMode", {1600, 900}, 1600, 900},
                    FixedCase{"SmallerThanTheWindow", {1024, 768}, 1600, 900},
                    FixedCase{"ZeroRecord", {800, 600}, 0, 0},
                    FixedCase{"LargestRecord", {800, 600}, 65535, 65535}),
    [](const testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

// What the guardian does when the program has ended without setting the
// display back: only the program's own switch is undone.
struct UnseenEndCase
{
    const char* name;
    ScreenSize saved;
    ScreenSize now;
    // True expects exactly one request, for the saved size; false expects none at all.
    bool setsBack;
};

class UnseenEndTest : public testing::TestWithParam<UnseenEndCase>
{
};

TEST_P(UnseenEndTest, SetsTheSavedModeBackOnlyOverTheLabMode)
{
    class Display final : public DisplayMode
    {
    public:
        explicit Display(ScreenSize size) : size_(size) {}
        // The size stays the same after a request, so the recorded requests are the only trace of
        // what the guardian decided.
        ScreenSize primarySize() override { return size_; }
        void request(const DisplayModeRecord& record) override { requests.push_back(record); }
        std::vector<DisplayModeRecord> requests;

    private:
        ScreenSize size_;
    };
    const UnseenEndCase& c = GetParam();
    Display display(c.now);
    // The last argument is the lab mode, the same in every row. Saved 1366x768 with 1600x900
    // showing gives one request for 1366x768; saved 1920x1080 with 1280x720 showing gives none,
    // because that mode is not the program's switch.
    restoreAfterUnseenEnd(display, c.saved, {1600, 900});
    if (!c.setsBack) {
        EXPECT_TRUE(display.requests.empty());
        return;
    }
    // This has to stop the test on failure, since the next check reads the first element.
    ASSERT_EQ(display.requests.size(), 1u);
    EXPECT_EQ(display.requests[0],
              makeDisplayModeRecord(static_cast<std::uint16_t>(c.saved.width),
                                    static_cast<std::uint16_t>(c.saved.height)));
}

// The rows without a request each break one condition: the lab mode is not showing, the saved mode
// is the lab mode itself, or the saved size is 0 x 0.
INSTANTIATE_TEST_SUITE_P(
    Ends, UnseenEndTest,
    testing::Values(UnseenEndCase{"SwitchedDisplayGoesBack", {1920, 1080}, {1600, 900}, true},
                    UnseenEndCase{"SmallerSavedModeGoesBack", {1366, 768}, {1600, 900}, true},
                    UnseenEndCase{"SwitchThatNeverTookEffect", {1920, 1080}, {1920, 1080}, false},
                    UnseenEndCase{"StartedInTheLabMode", {1600, 900}, {1600, 900}, false},
                    UnseenEndCase{"ModeChosenSinceIsKept", {1920, 1080}, {1280, 720}, false},
                    UnseenEndCase{"NoSavedMode", {0, 0}, {1600, 900}, false}),
    [](const testing::TestParamInfo<UnseenEndCase>& info) { return info.param.name; });

TEST(X11DisplayModeFactory, NoServerAtTheNameGivesNoDisplay)
{
    // A failed connection has to show as a null pointer, which callers can test before they use
    // the display.
    EXPECT_EQ(makeX11DisplayMode(":65001"), nullptr);
}

#ifdef _WIN32
// The record goes to ChangeDisplaySettingsA as it is (the layout is asserted
// where it is handed over): read back through DEVMODEA's own fields.

TEST(WindowsDisplayModeRecord, ReadsAsADevmodeOfWidthAndHeightOnly)
{
    const DisplayModeRecord record = makeDisplayModeRecord(1600, 900);
    DEVMODEA mode;
    // The bytes are copied instead of casting the pointer, which avoids alignment and aliasing
    // trouble. The record must hold at least sizeof(DEVMODEA) bytes.
    std::memcpy(&mode, record.data(), sizeof mode);
    EXPECT_EQ(mode.dmSize, sizeof(DEVMODEA));
    EXPECT_EQ(mode.dmDriverExtra, 0);
    // dmFields tells Windows which members count. With width and height alone, the zero depth and
    // frequency below are not taken as requests.
    EXPECT_EQ(mode.dmFields, static_cast<DWORD>(DM_PELSWIDTH | DM_PELSHEIGHT));
    EXPECT_EQ(mode.dmPelsWidth, 1600u);
    EXPECT_EQ(mode.dmPelsHeight, 900u);
    EXPECT_EQ(mode.dmBitsPerPel, 0u);
    EXPECT_EQ(mode.dmDisplayFrequency, 0u);
    EXPECT_EQ(mode.dmDeviceName[0], '\0');
}
#endif

} // namespace
} // namespace leverlab
