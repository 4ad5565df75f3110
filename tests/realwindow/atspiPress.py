#!/usr/bin/python3
"""Presses a push button of the lab's window through its accessible action.

    atspiPress.py CAPTION

Where no input can be sent to the window (the X server of this machine's
Wayland compositor crashes on synthetic input), the button is pressed the way
a screen reader presses it: over AT-SPI, by the button's first action. Waits
up to 30 seconds for the button to appear on the accessibility bus; exits
with 1 when it does not.
"""

import sys
import time

import pyatspi

TITLE = "Проверка правила равновесия рычага"


def lab_button(caption):
    """The push button CAPTION of the lab's window; None while there is none."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is None or TITLE not in (window.name or ""):
                continue
            button = pyatspi.findDescendant(
                window,
                lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == caption)
            if button is not None:
                return button
    return None


def main():
    caption = sys.argv[1]
    limit = time.monotonic() + 30
    while True:
        try:
            button = lab_button(caption)
        except Exception:  # the application is still registering
            button = None
        if button is not None:
            button.queryAction().doAction(0)
            return 0
        if time.monotonic() > limit:
            print(f"no button {caption!r} of the lab on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.2)


sys.exit(main())
