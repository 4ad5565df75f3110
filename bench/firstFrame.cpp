// Preloaded into a program started by the benchmark on an X server
// (LD_PRELOAD), so that the real program is measured unchanged: the first
// image the program puts into a window (Qt's xcb backing store puts its frames
// with MIT-SHM, else with PutImage) is its first frame. At that moment the
// library writes "firstframe <CLOCK_MONOTONIC ns>" to standard output, once
// the frame has gone to the server, and asks the program to end with SIGTERM:
// the lab closes its window the normal way on it (the display set back), a
// reference window ends at once.
#include <xcb/xcb.h>

#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <ctime>
#include <string>

namespace {

bool g_framed = false;

// The real function from its library, which Qt's xcb plugin has loaded by
// then into a scope of its own, where RTLD_NEXT does not look.
template <typename Function> Function real(const char* library, const char* name)
{
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    return reinterpret_cast<Function>(::dlsym(handle ? handle : RTLD_NEXT, name));
}

void firstFrameDone(xcb_connection_t* connection)
{
    if (g_framed)
        return;
    g_framed = true;
    using Flush = int (*)(xcb_connection_t*);
    real<Flush>("libxcb.so.1", "xcb_flush")(connection);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const long long ns = static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
    const std::string line = "firstframe " + std::to_string(ns) + "\n";
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, line.data(), line.size());
    ::kill(::getpid(), SIGTERM);
}

} // namespace

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t segment, uint32_t offset)
{
    using Put = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, uint16_t,
                                      uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, int16_t,
                                      int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const Put put = real<Put>("libxcb-shm.so.0", "xcb_shm_put_image");
    const xcb_void_cookie_t cookie =
        put(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY,
            depth, format, sendEvent, segment, offset);
    firstFrameDone(c);
    return cookie;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dstX,
                                int16_t dstY, uint8_t leftPad, uint8_t depth, uint32_t length,
                                const uint8_t* data)
{
    using Put = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, xcb_drawable_t, xcb_gcontext_t,
                                      uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                                      uint32_t, const uint8_t*);
    static const Put put = real<Put>("libxcb.so.1", "xcb_put_image");
    const xcb_void_cookie_t cookie =
        put(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, length, data);
    firstFrameDone(c);
    return cookie;
}
}
