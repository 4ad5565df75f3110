// One lab per user session on Windows: the mutex Local\leverlab.lab, which
// the system closes when the program ends, whatever ends it. The running
// lab's window is found by its caption.
#include "platform/labInstance.h"

#include <windows.h>

#include <string>

namespace leverlab {

namespace {

std::wstring wide(const std::string& utf8)
{
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                        length);
    return text;
}

// A start by the user may hand the foreground to the window it finds.
void bringToFront(const std::string& windowTitle)
{
    const HWND window = FindWindowW(nullptr, wide(windowTitle).c_str());
    if (!window)
        return;
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

class WindowsLab final : public LabInstance
{
public:
    explicit WindowsLab(HANDLE mutex) : mutex_(mutex) {}
    ~WindowsLab() override { CloseHandle(mutex_); }
    WindowsLab(const WindowsLab&) = delete;
    WindowsLab& operator=(const WindowsLab&) = delete;

    void announceWindow(std::uintptr_t) override {}

private:
    HANDLE mutex_;
};

} // namespace

LabClaim claimLab(const std::string& windowTitle)
{
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\leverlab.lab");
    if (!mutex)
        return {};
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        bringToFront(windowTitle);
        return {nullptr, true};
    }
    return {std::make_unique<WindowsLab>(mutex), false};
}

} // namespace leverlab
