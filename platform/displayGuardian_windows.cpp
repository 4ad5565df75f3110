// The guardian on Windows: this program started once more, with the internal
// argument --display-guardian=HANDLE:WIDTHxHEIGHT:RUNWIDTHxRUNHEIGHT, where
// HANDLE is the inherited read end of an anonymous pipe whose write end only
// the program holds, WIDTHxHEIGHT the mode to go back to and
// RUNWIDTHxRUNHEIGHT the mode the program switches to. A byte on the pipe
// says that the program has set the display back itself; a broken pipe says
// that it has ended without doing so, and the guardian sets the display back
// with the same system call as the program.
#include "platform/displayGuardian.h"

#include <windows.h>

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace leverlab {

namespace {

constexpr std::string_view kArgument = "--display-guardian=";
constexpr char kReleased = 'R';

// The mode the primary display shows, in device pixels whatever the
// process's DPI awareness (the guardian and the program before its
// application object are not DPI-aware, and the system metrics would be
// scaled for them).
ScreenSize currentMode()
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode))
        return {};
    return {static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)};
}

// The primary display as the guardian sees it: the current mode, switched
// through the program's own request.
class GuardedDisplay final : public DisplayMode
{
public:
    GuardedDisplay() : switcher_(makeWindowsDisplayMode()) {}
    ScreenSize primarySize() override { return currentMode(); }
    void request(const DisplayModeRecord& record) override { switcher_->request(record); }

private:
    std::unique_ptr<DisplayMode> switcher_;
};

// "WIDTHxHEIGHT" at the start of text; the rest after it is left in text.
bool readSize(std::string_view& text, ScreenSize& size)
{
    const char* end = text.data() + text.size();
    auto [afterWidth, widthError] = std::from_chars(text.data(), end, size.width);
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x')
        return false;
    auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, size.height);
    if (heightError != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(afterHeight - text.data()));
    return size.width > 0 && size.height > 0;
}

bool readArgument(std::string_view text, HANDLE& link, ScreenSize& saved, ScreenSize& runMode)
{
    unsigned long long handle = 0;
    const char* end = text.data() + text.size();
    auto [afterHandle, error] = std::from_chars(text.data(), end, handle);
    if (error != std::errc() || afterHandle == end || *afterHandle != ':')
        return false;
    text.remove_prefix(static_cast<std::size_t>(afterHandle + 1 - text.data()));
    if (!readSize(text, saved) || text.empty() || text.front() != ':')
        return false;
    text.remove_prefix(1);
    if (!readSize(text, runMode) || !text.empty())
        return false;
    link = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
    return true;
}

int keepWatch(HANDLE link, ScreenSize saved, ScreenSize runMode)
{
    // Only an inherited pipe is watched: a hand-made start with some number
    // is no guardian and does nothing.
    if (GetFileType(link) != FILE_TYPE_PIPE)
        return 0;
    char byte = 0;
    DWORD got = 0;
    if (!ReadFile(link, &byte, 1, &got, nullptr) && GetLastError() == ERROR_BROKEN_PIPE) {
        GuardedDisplay display;
        restoreAfterUnseenEnd(display, saved, runMode);
    }
    CloseHandle(link);
    return 0;
}

std::wstring programPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring sizeText(ScreenSize size)
{
    return std::to_wstring(size.width) + L'x' + std::to_wstring(size.height);
}

// Starts the guardian with the read end as the one handle it inherits.
bool startGuardianProcess(HANDLE readEnd, ScreenSize saved, ScreenSize runMode)
{
    const std::wstring program = programPath();
    if (program.empty())
        return false;
    std::wstring commandLine = L"\"" + program + L"\" " +
                               std::wstring(kArgument.begin(), kArgument.end()) +
                               std::to_wstring(reinterpret_cast<std::uintptr_t>(readEnd)) + L':' +
                               sizeText(saved) + L':' + sizeText(runMode);

    SIZE_T listSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
    std::string listStorage(listSize, '\0');
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listStorage.data());
    if (!InitializeProcThreadAttributeList(list, 1, 0, &listSize))
        return false;
    HANDLE inherited[] = {readEnd};
    const bool listed = UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                                  inherited, sizeof inherited, nullptr, nullptr);
    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof startup;
    startup.lpAttributeList = list;
    PROCESS_INFORMATION process = {};
    const BOOL started =
        listed &&
        CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       EXTENDED_STARTUPINFO_PRESENT | CREATE_NO_WINDOW | CREATE_NEW_PROCESS_GROUP,
                       nullptr, nullptr, &startup.StartupInfo, &process);
    DeleteProcThreadAttributeList(list);
    if (!started)
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace

DisplayGuardian startDisplayGuardian(ScreenSize runMode, ScreenSize now)
{
    const ScreenSize saved = now.width > 0 && now.height > 0 ? now : currentMode();
    if (saved.width <= 0 || saved.height <= 0 ||
        (saved.width == runMode.width && saved.height == runMode.height))
        return {};
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return {};
    // Only the guardian gets the read end; the write end is inherited by
    // nobody (the calculator among them), so it closes when the program ends.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);
    const bool started = startGuardianProcess(readEnd, saved, runMode);
    CloseHandle(readEnd);
    if (!started) {
        CloseHandle(writeEnd);
        return {};
    }
    return DisplayGuardian(reinterpret_cast<std::intptr_t>(writeEnd));
}

void DisplayGuardian::release()
{
    if (link_ == kNoLink)
        return;
    DWORD written = 0;
    WriteFile(reinterpret_cast<HANDLE>(link_), &kReleased, 1, &written, nullptr);
    closeLink();
}

void DisplayGuardian::closeLink()
{
    if (link_ == kNoLink)
        return;
    CloseHandle(reinterpret_cast<HANDLE>(link_));
    link_ = kNoLink;
}

std::optional<int> runDisplayGuardianIfAsked(int argc, char** argv)
{
    if (argc != 2 || !argv[1] || std::strncmp(argv[1], kArgument.data(), kArgument.size()) != 0)
        return std::nullopt;
    HANDLE link = nullptr;
    ScreenSize saved;
    ScreenSize runMode;
    if (!readArgument(std::string_view(argv[1]).substr(kArgument.size()), link, saved, runMode))
        return 2;
    return keepWatch(link, saved, runMode);
}

} // namespace leverlab
