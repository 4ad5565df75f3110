// modeChanges: writes one line "WIDTHxHEIGHT" for every mode that a CRTC of
// the screen is set to, as the server reports it, from the moment it has
// written "watching" on; the real-window tests count the display's switches
// and restores with it. Ends with the server or when it is stopped.
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "modeChanges: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present) {
        std::fprintf(stderr, "modeChanges: no XRandR on the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    xcb_randr_select_input(connection, screens.data->root, XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("watching\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto* notify = reinterpret_cast<const xcb_randr_notify_event_t*>(event);
        if ((event->response_type & 0x7f) == randr->first_event + XCB_RANDR_NOTIFY &&
            notify->subCode == XCB_RANDR_NOTIFY_CRTC_CHANGE && notify->u.cc.mode != XCB_NONE) {
            std::printf("%ux%u\n", notify->u.cc.width, notify->u.cc.height);
            std::fflush(stdout);
        }
        std::free(event);
    }
    return 0;
}
