// windowList: the visible top-level windows as Windows sees them, one line
// each, for the tests that check placement and show state under Wine:
//   LEFT TOP WIDTH HEIGHT CLIENT-WIDTH CLIENT-HEIGHT STATE TITLE
// with the outer frame in screen pixels, STATE "maximized", "minimized" or
// "normal", and the title in UTF-8. With the argument "texts": for each
// visible top-level window with a title, the texts of its controls, one line
// each, as TITLE, a tab and the text (a message box's message among them).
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

BOOL CALLBACK listText(HWND control, LPARAM title)
{
    wchar_t text[2048] = {};
    GetWindowTextW(control, text, 2048);
    if (text[0])
        std::printf("%s\t%s\n", reinterpret_cast<const std::string*>(title)->c_str(),
                    utf8(text).c_str());
    return TRUE;
}

BOOL CALLBACK listTexts(HWND window, LPARAM)
{
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (!IsWindowVisible(window) || !title[0])
        return TRUE;
    const std::string name = utf8(title);
    EnumChildWindows(window, listText, reinterpret_cast<LPARAM>(&name));
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    EnumWindows(argc > 1 && std::string(argv[1]) == "texts" ? listTexts : listOne, 0);
    return 0;
}
