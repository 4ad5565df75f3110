// The calculator on Windows: calc.exe by its full path in the system folder.
// A bare "calc.exe" would be looked up in the current folder first, where a
// planted file of that name would run instead.
#include "platform/calculator.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace leverlab {

namespace {

class WindowsCalculator final : public CalculatorLauncher
{
public:
    bool launch() override
    {
        char folder[MAX_PATH];
        const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return false;
        const std::string path = std::string(folder, length) + "\\calc.exe";
        // Pressed in our window, the active window of this thread is our own
        // top-level window.
        ShellExecuteA(GetActiveWindow(), nullptr, path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return true;
    }
};

} // namespace

std::unique_ptr<CalculatorLauncher> makeSystemCalculator()
{
    return std::make_unique<WindowsCalculator>();
}

} // namespace leverlab
