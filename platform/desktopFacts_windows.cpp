// What Windows says of its primary monitor, read before the application
// object exists: the process is made aware of each monitor's DPI first (as Qt
// makes it), so that the sizes are the monitor's own pixels and the DPI is the
// one the user chose in the display settings (96 is 1).
#include "platform/startupScale.h"

#include <windows.h>

namespace leverlab {

namespace {

// Per-monitor awareness, version 2 where the system has it (Windows 10
// 1703), else version 1 (Windows 8.1), else the whole system's DPI.
void becomeDpiAware()
{
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (HMODULE user32 = GetModuleHandleW(L"user32.dll")) {
        if (auto set = reinterpret_cast<SetContext>(
                reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")))) {
            // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
            if (set(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4))) ||
                GetLastError() == ERROR_ACCESS_DENIED) // already set, by the manifest
                return;
        }
    }
    using SetAwareness = HRESULT(WINAPI*)(int);
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        if (auto set = reinterpret_cast<SetAwareness>(
                reinterpret_cast<void*>(GetProcAddress(shcore, "SetProcessDpiAwareness")))) {
            const HRESULT result = set(2); // PROCESS_PER_MONITOR_DPI_AWARE
            if (SUCCEEDED(result) || result == E_ACCESSDENIED)
                return;
        }
    }
    SetProcessDPIAware();
}

UINT primaryDpi()
{
    using GetDpi = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        if (auto get = reinterpret_cast<GetDpi>(
                reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))) {
            UINT x = 0, y = 0;
            const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
            if (SUCCEEDED(get(primary, 0 /* MDT_EFFECTIVE_DPI */, &x, &y)) && x > 0)
                return x;
        }
    }
    UINT dpi = 96;
    if (HDC screen = GetDC(nullptr)) {
        dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : 96;
}

} // namespace

std::optional<DesktopFacts> readWindowsDesktopFacts(ScreenSize runMode)
{
    becomeDpiAware();
    auto display = makeWindowsDisplayMode();
    DesktopFacts facts;
    facts.screen = display->primarySize();
    facts.offersRunMode = display->offers(runMode);
    RECT work{};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        facts.workArea = {static_cast<int>(work.right - work.left),
                          static_cast<int>(work.bottom - work.top)};
    facts.factor = primaryDpi() / 96.0;
    return facts;
}

} // namespace leverlab
