// The display-mode switch on Windows: the record is the system's own
// DEVMODEA, byte for byte, handed to ChangeDisplaySettingsA with flags 0
// (switch the primary display now, store nothing in the registry).
#include "platform/displayMode.h"

#include <windows.h>

#include <cstddef>
#include <cstring>

namespace leverlab {

static_assert(sizeof(DEVMODEA) == kDisplayModeRecordSize);
static_assert(offsetof(DEVMODEA, dmSize) == kOffsetSize);
static_assert(offsetof(DEVMODEA, dmFields) == kOffsetFields);
static_assert(offsetof(DEVMODEA, dmPelsWidth) == kOffsetPelsWidth);
static_assert(offsetof(DEVMODEA, dmPelsHeight) == kOffsetPelsHeight);
static_assert(kFieldsWidthHeight == (DM_PELSWIDTH | DM_PELSHEIGHT));

namespace {

class WindowsDisplayMode final : public DisplayMode
{
public:
    ScreenSize primarySize() override
    {
        return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }

    void request(const DisplayModeRecord& record) override
    {
        DEVMODEA mode;
        std::memcpy(&mode, record.data(), sizeof mode);
        ChangeDisplaySettingsA(&mode, 0);
    }

    bool offers(ScreenSize size) override
    {
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &mode); ++i) {
            if (static_cast<int>(mode.dmPelsWidth) == size.width &&
                static_cast<int>(mode.dmPelsHeight) == size.height)
                return true;
        }
        return false;
    }
};

} // namespace

std::unique_ptr<DisplayMode> makeWindowsDisplayMode()
{
    return std::make_unique<WindowsDisplayMode>();
}

} // namespace leverlab
