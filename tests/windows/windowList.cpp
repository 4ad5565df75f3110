// windowList: the visible top-level windows as Windows sees them, one line
// each, for the tests that check placement and show state under Wine:
//   LEFT TOP WIDTH HEIGHT CLIENT-WIDTH CLIENT-HEIGHT STATE TITLE
// with the outer frame in screen pixels, STATE "maximized", "minimized" or
// "normal", and the title in UTF-8.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

BOOL CALLBACK listOne(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (!title[0])
        return TRUE;
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const char* state = IsZoomed(window) ? "maximized" : IsIconic(window) ? "minimized" : "normal";
    std::printf("%ld %ld %ld %ld %ld %ld %s %s\n", outer.left, outer.top, outer.right - outer.left,
                outer.bottom - outer.top, client.right, client.bottom, state, utf8(title).c_str());
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(listOne, 0);
    return 0;
}
