#!/usr/bin/python3
"""windowRequest.py close|restore WINDOW-ID: asks for what a window manager's
controls ask of a top-level X window: "close" sends it the close box's
WM_DELETE_WINDOW message of the WM_PROTOCOLS kind; "restore" asks the window
manager to take its maximised state away (_NET_WM_STATE). The cross build has
no host compiler for the real-window tests' own tool (windowClose.cpp), so
this one talks to Xlib directly."""
import ctypes
import sys


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)
NET_WM_STATE_REMOVE = 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("close", "restore"):
        sys.exit("usage: windowRequest.py close|restore WINDOW-ID")
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(Event)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("windowRequest.py: no X display")

    def atom(name):
        return xlib.XInternAtom(display, name, 0)

    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = int(sys.argv[2], 0)
    event.client.format = 32
    if sys.argv[1] == "close":
        event.client.message_type = atom(b"WM_PROTOCOLS")
        event.client.data[0] = atom(b"WM_DELETE_WINDOW")
        event.client.data[1] = 0  # CurrentTime
        to, mask = event.client.window, 0
    else:
        event.client.message_type = atom(b"_NET_WM_STATE")
        event.client.data[0] = NET_WM_STATE_REMOVE
        event.client.data[1] = atom(b"_NET_WM_STATE_MAXIMIZED_VERT")
        event.client.data[2] = atom(b"_NET_WM_STATE_MAXIMIZED_HORZ")
        event.client.data[3] = 1  # from an application
        to, mask = xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_AND_REDIRECT
    xlib.XSendEvent(display, to, 0, mask, ctypes.byref(event))
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)


main()
