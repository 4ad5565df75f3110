#include "platform/startupScale.h"

#include "core/window/windowScale.h"
#include "platform/session.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace leverlab {

namespace {

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setEnvironment(const char* name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
#endif
}

// A positive number, or nothing.
std::optional<double> positive(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    if (end == text->c_str() || !(value > 0))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DesktopFacts> readDesktopFacts(ScreenSize runMode)
{
#ifdef _WIN32
    return readWindowsDesktopFacts(runMode);
#else
    if (onWaylandPlatform()) {
        auto facts = readWaylandDesktopFacts();
        if (facts)
            facts->frameOutside = facts->workArea.width > 0 ? kProgramFrame : kFrameAndPanelOutside;
        return facts;
    }
    // Otherwise Qt takes the xcb platform, unless another one is asked for.
    if (const auto platform = environment("QT_QPA_PLATFORM");
        platform && std::string_view(*platform).substr(0, 3) != "xcb")
        return std::nullopt;
    auto facts = readX11DesktopFacts(runMode);
    // The X server of a Wayland session only emulates its other modes: the
    // display is not switched there, and the screen stays as it is. The room
    // is the compositor's where its first output is the X server's screen, so
    // that both count in the same pixels.
    if (facts && waylandSession()) {
        facts->offersRunMode = false;
        facts->frameOutside = kFrameAndPanelOutside;
        facts->frameAtPlace = kXWaylandFrame;
        if (const auto compositor = readWaylandDesktopFacts();
            compositor && compositor->workArea.width > 0 &&
            compositor->screen.width == facts->screen.width &&
            compositor->screen.height == facts->screen.height) {
            facts->workArea = compositor->workArea;
            facts->frameOutside = kXWaylandFrame;
        }
    }
    return facts;
#endif
}

WindowScale chooseWindowScale(const std::optional<DesktopFacts>& facts, ScreenSize runMode)
{
    WindowScale chosen;
    if (!facts || environment("QT_SCREEN_SCALE_FACTORS"))
        return chosen;

    // What Qt would do by itself: the user's factor times the screen's,
    // unless the user turned the screen's off.
    const double user = positive(environment("QT_SCALE_FACTOR")).value_or(1.0);
    const bool screenFactorOff =
        environment("QT_ENABLE_HIGHDPI_SCALING") == std::optional<std::string>("0");
    ScaleInputs in;
    in.screenWidth = facts->screen.width;
    in.screenHeight = facts->screen.height;
    in.workWidth = facts->workArea.width;
    in.workHeight = facts->workArea.height;
    if (facts->offersRunMode) {
        in.switchedWidth = runMode.width;
        in.switchedHeight = runMode.height;
    }
    in.desktopFactor = user * (screenFactorOff ? 1.0 : facts->factor);
    // Frames outside the window are drawn at the desktop's scale.
    const double frameScale = screenFactorOff ? 1.0 : facts->factor;
    const auto atDesktopFactor = [frameScale](ScreenSize frame) {
        return ScreenSize{static_cast<int>(frame.width * frameScale + 0.5),
                          static_cast<int>(frame.height * frameScale + 0.5)};
    };
    const ScreenSize outside = atDesktopFactor(facts->frameOutside);
    in.frameWidth = outside.width;
    in.frameHeight = outside.height;
    chosen.frameAtPlace = atDesktopFactor(facts->frameAtPlace);
    chosen.scale = windowScale(in);
    chosen.decided = true;

    char text[32];
    std::snprintf(text, sizeof text, "%.6g", chosen.scale);
    const auto set = [&chosen](const char* name, const std::string& value) {
        chosen.m_saved.emplace_back(name, environment(name));
        setEnvironment(name, value);
    };
    set("QT_ENABLE_HIGHDPI_SCALING", "0");
    set("QT_SCALE_FACTOR", text);
    if (!environment("QT_FONT_DPI"))
        set("QT_FONT_DPI", "96");
    return chosen;
}

void WindowScale::restoreEnvironment()
{
    for (const auto& [name, value] : m_saved)
        setEnvironment(name.c_str(), value);
    m_saved.clear();
}

} // namespace leverlab
