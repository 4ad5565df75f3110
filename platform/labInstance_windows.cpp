// One lab per user session on Windows: the mutex Local\leverlab.lab, which
// the system closes when the program ends, whatever ends it. The running
// lab's window is found by a property that it carries, whatever language its
// caption is in.
#include "platform/labInstance.h"

#include <windows.h>

namespace leverlab {

namespace {

// The property that marks the running lab's main window.
constexpr wchar_t kLabWindowProperty[] = L"leverlab.lab";

BOOL CALLBACK findLabWindow(HWND window, LPARAM found)
{
    if (!GetPropW(window, kLabWindowProperty))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// A start by the user may hand the foreground to the window it finds.
void bringToFront()
{
    HWND window = nullptr;
    EnumWindows(findLabWindow, reinterpret_cast<LPARAM>(&window));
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

    void announceWindow(std::uintptr_t nativeWindow) override
    {
        SetPropW(reinterpret_cast<HWND>(nativeWindow), kLabWindowProperty,
                 reinterpret_cast<HANDLE>(1));
    }

private:
    HANDLE mutex_;
};

} // namespace

LabClaim claimLab()
{
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\leverlab.lab");
    if (!mutex)
        return {};
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        bringToFront();
        return {nullptr, true};
    }
    return {std::make_unique<WindowsLab>(mutex), false};
}

} // namespace leverlab
