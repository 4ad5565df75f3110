/*
 * Outside Windows, both answers come from environment variables read afresh at each call, with an
 * unset variable counting the same as an empty one.
 */
#include "platform/session.h"

#include <cstdlib>
#include <string_view>

namespace leverlab {

namespace {

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

bool waylandSession()
{
#ifdef _WIN32
    return false;
#else
    return environment("XDG_SESSION_TYPE") == "wayland" || !environment("WAYLAND_DISPLAY").empty();
#endif
}

bool onWaylandPlatform()
{
#ifdef _WIN32
    return false;
#else
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    // A platform asked for decides alone, by prefix: "wayland-egl" gives true, "xcb" false even in
    // a Wayland session.
    if (!platform.empty())
        return platform.substr(0, 7) == "wayland";
    return environment("XDG_SESSION_TYPE") == "wayland" && !environment("WAYLAND_DISPLAY").empty();
#endif
}

} // namespace leverlab
