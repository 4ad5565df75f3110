/*
 * Maps the show command in the process's start-up information to one of three window states.
 */
#include "platform/startupShow.h"

#include <windows.h>

namespace leverlab {

StartupShow startupShow()
{
    STARTUPINFOA info{};
    info.cb = sizeof info;
    GetStartupInfoA(&info);
    // Without this flag wShowWindow carries no request and must not be read.
    if (!(info.dwFlags & STARTF_USESHOWWINDOW))
        return StartupShow::Normal;
    switch (info.wShowWindow) {
    case SW_SHOWMAXIMIZED:
        return StartupShow::Maximized;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        return StartupShow::Minimized;
    default:
        return StartupShow::Normal;
    }
}

} // namespace leverlab
