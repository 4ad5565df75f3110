#include "platform/windowFrame.h"

#include <windows.h>

namespace leverlab {

std::optional<FrameMargins> systemFrameMargins(void* nativeWindow)
{
    const HWND window = static_cast<HWND>(nativeWindow);
    RECT outer{};
    RECT client{};
    if (!window || !GetWindowRect(window, &outer) || !GetClientRect(window, &client))
        return std::nullopt;
    POINT topLeft{0, 0};
    POINT bottomRight{client.right, client.bottom};
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    return FrameMargins{topLeft.x - outer.left, topLeft.y - outer.top, outer.right - bottomRight.x,
                        outer.bottom - bottomRight.y};
}

bool programPlacesFrame()
{
    return true;
}

namespace {

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

void allowMaximizedUnderWindowManager(void* nativeWindow, bool maximized)
{
    const HWND window = static_cast<HWND>(nativeWindow);
    if (!window || !underWine())
        return;
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    // The window manager maximises only a window that it may resize as well.
    constexpr LONG_PTR maximizable = WS_MAXIMIZEBOX | WS_THICKFRAME;
    const LONG_PTR wanted = maximized ? style | maximizable : style & ~maximizable;
    if (wanted == style)
        return;
    SetWindowLongPtrA(window, GWL_STYLE, wanted);
    // A shown window measures its frame anew with the new style; a window not
    // shown yet does so when it is.
    if (IsWindowVisible(window))
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace leverlab
