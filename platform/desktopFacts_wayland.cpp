// What a Wayland compositor says of its outputs and of the room it gives a
// window, read with a connection of its own before the application object
// exists. A window's size on Wayland is counted in the compositor's logical
// pixels, which the compositor scales to the output's own scale itself: the
// screen is the output's current mode divided by that scale, and the
// desktop's factor is 1 in those pixels. The compositor tells no client which
// output a window will go to: the first output announced stands for the
// screen. The room is asked of the compositor with a window that is never
// shown: a top-level surface that asks to be maximised and is committed
// without any content, so that the compositor answers with the size a
// maximised window gets (the area its panels leave, less any frame it draws
// itself) and, where it tells them, the bounds of a window's size.
#include "platform/startupScale.h"

// The glue of xdg-shell, made in the build folder by wayland-scanner.
#include <xdg-shell-client-protocol.h>

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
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
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
};

// What the compositor answers the window that is never shown [logical px].
struct Room
{
    ScreenSize maximised; // 0: not maximised, or the size left to the window
    ScreenSize bounds;    // 0: not told
    bool configured = false;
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
    auto* known = static_cast<Registry*>(data);
    const std::string_view kind(interface);
    if (kind == wl_compositor_interface.name && !known->compositor) {
        known->compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 1));
        return;
    }
    // Version 4 tells the bounds of a window's size.
    if (kind == xdg_wm_base_interface.name && !known->shell) {
        known->shell = static_cast<xdg_wm_base*>(
            wl_registry_bind(registry, name, &xdg_wm_base_interface, std::min(version, 4u)));
        return;
    }
    if (kind != wl_output_interface.name)
        return;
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

void ping(void*, xdg_wm_base* shell, uint32_t serial)
{
    xdg_wm_base_pong(shell, serial);
}

const xdg_wm_base_listener kShellListener = {ping};

void toplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array* states)
{
    const auto* first = static_cast<const uint32_t*>(states->data);
    const auto* end = first + states->size / sizeof(uint32_t);
    if (std::find(first, end, XDG_TOPLEVEL_STATE_MAXIMIZED) != end && width > 0 && height > 0)
        static_cast<Room*>(data)->maximised = {width, height};
}

void toplevelClose(void*, xdg_toplevel*) {}

void toplevelBounds(void* data, xdg_toplevel*, int32_t width, int32_t height)
{
    if (width > 0 && height > 0)
        static_cast<Room*>(data)->bounds = {width, height};
}

void toplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}

const xdg_toplevel_listener kToplevelListener = {toplevelConfigure, toplevelClose, toplevelBounds,
                                                 toplevelCapabilities};

void surfaceConfigure(void* data, xdg_surface*, uint32_t)
{
    static_cast<Room*>(data)->configured = true;
}

const xdg_surface_listener kSurfaceListener = {surfaceConfigure};

// Dispatches the compositor's events until the window is configured, the
// time is up or the connection fails.
void dispatchUntilConfigured(wl_display* display, const Room& room,
                             std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!room.configured) {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0 || room.configured)
                return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (wl_display_flush(display) < 0 || left.count() <= 0 ||
            poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            wl_display_cancel_read(display);
            return;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return;
    }
}

// The room a window gets: the maximised size where the compositor maximises
// it, else the bounds it told; nothing where it told neither.
ScreenSize askRoom(wl_display* display, const Registry& known)
{
    if (!known.compositor || !known.shell)
        return {};
    Room room;
    xdg_wm_base_add_listener(known.shell, &kShellListener, nullptr);
    wl_surface* surface = wl_compositor_create_surface(known.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(known.shell, surface);
    xdg_surface_add_listener(shellSurface, &kSurfaceListener, &room);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &kToplevelListener, &room);
    xdg_toplevel_set_maximized(toplevel);
    wl_surface_commit(surface);
    // A compositor answers the first commit at once; one that does not within
    // the time is taken to tell nothing.
    dispatchUntilConfigured(display, room, std::chrono::milliseconds(500));
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    return room.maximised.width > 0 ? room.maximised : room.bounds;
}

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
    // The first roundtrip announces the globals, the second the outputs'
    // modes; the room is asked in between, and its answer comes with them.
    bool told = wl_display_roundtrip(display.get()) >= 0;
    const ScreenSize room = told ? askRoom(display.get(), known) : ScreenSize{};
    told = told && wl_display_roundtrip(display.get()) >= 0;
    std::optional<DesktopFacts> facts;
    if (told && !known.outputs.empty() && known.outputs.front().width > 0) {
        const Output& first = known.outputs.front();
        const int width = first.width / first.scale;
        const int height = first.height / first.scale;
        facts.emplace();
        facts->screen = first.quarterTurned ? ScreenSize{height, width} : ScreenSize{width, height};
    }
    if (told && room.width > 0) {
        if (!facts)
            facts.emplace();
        // A room larger than the first output lies on another: that one is
        // the screen then.
        if (room.width > facts->screen.width || room.height > facts->screen.height)
            facts->screen = room;
        facts->workArea = room;
    }
    if (known.shell)
        xdg_wm_base_destroy(known.shell);
    if (known.compositor)
        wl_compositor_destroy(known.compositor);
    for (const Output& output : known.outputs)
        wl_output_destroy(output.proxy);
    wl_registry_destroy(registry);
    return facts;
}

} // namespace leverlab
