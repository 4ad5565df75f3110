// What a Wayland compositor says of its outputs, read with a connection of
// its own before the application object exists. A window's size on Wayland
// is counted in the compositor's logical pixels, which the compositor scales
// to the output's own scale itself: the screen is the output's current mode
// divided by that scale, and the desktop's factor is 1 in those pixels. The
// compositor tells no client which output a window will go to, nor what its
// panels take: the first output announced stands for the screen, and the
// whole of it is the area.
#include "platform/startupScale.h"

#include <wayland-client.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace leverlab {

namespace {

struct Output
{
    wl_output* proxy = nullptr;
    int width = 0; // the current mode [device px]
    int height = 0;
    int scale = 1;
    bool quarterTurned = false;
};

struct Registry
{
    std::vector<Output> outputs;
};

void geometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
              const char*, int32_t transform)
{
    static_cast<Output*>(data)->quarterTurned =
        transform == WL_OUTPUT_TRANSFORM_90 || transform == WL_OUTPUT_TRANSFORM_270 ||
        transform == WL_OUTPUT_TRANSFORM_FLIPPED_90 || transform == WL_OUTPUT_TRANSFORM_FLIPPED_270;
}

void mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0)
        return;
    auto* output = static_cast<Output*>(data);
    output->width = width;
    output->height = height;
}

void done(void*, wl_output*) {}

void scale(void* data, wl_output*, int32_t factor)
{
    if (factor > 0)
        static_cast<Output*>(data)->scale = factor;
}

const wl_output_listener kOutputListener = {geometry, mode, done, scale};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version)
{
    if (std::string_view(interface) != wl_output_interface.name)
        return;
    auto* known = static_cast<Registry*>(data);
    // Version 2 tells the scale; the output objects do not move in memory
    // once the roundtrip that announces them is over (reserved below).
    if (known->outputs.size() == known->outputs.capacity())
        return;
    Output& output = known->outputs.emplace_back();
    output.proxy = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
    wl_output_add_listener(output.proxy, &kOutputListener, &output);
}

void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {global, globalRemove};

struct DisplayClose
{
    void operator()(wl_display* d) const { wl_display_disconnect(d); }
};

} // namespace

std::optional<DesktopFacts> readWaylandDesktopFacts()
{
    const std::unique_ptr<wl_display, DisplayClose> display(wl_display_connect(nullptr));
    if (!display)
        return std::nullopt;
    Registry known;
    known.outputs.reserve(16);
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kRegistryListener, &known);
    // The first roundtrip announces the outputs, the second their modes.
    const bool told =
        wl_display_roundtrip(display.get()) >= 0 && wl_display_roundtrip(display.get()) >= 0;
    std::optional<DesktopFacts> facts;
    if (told && !known.outputs.empty() && known.outputs.front().width > 0) {
        const Output& first = known.outputs.front();
        const int width = first.width / first.scale;
        const int height = first.height / first.scale;
        facts.emplace();
        facts->screen = first.quarterTurned ? ScreenSize{height, width} : ScreenSize{width, height};
    }
    for (const Output& output : known.outputs)
        wl_output_destroy(output.proxy);
    wl_registry_destroy(registry);
    return facts;
}

} // namespace leverlab
