#!/usr/bin/env bash
# The lab in Firefox, in a window on an X server of its own (the dummy video
# driver, as the real-window tests): test_firefox.py CASE with the arguments
# given. Skipped (77) where no such server can start or Firefox is missing.
set -euo pipefail
source "$(dirname "$0")/../realwindow/xorg.sh"
command -v firefox-esr >/dev/null || xorg_skip "Firefox is not installed (firefox-esr)"
xorg_start "$(dirname "$0")/../realwindow/xorg-dummy.conf"
/usr/bin/python3 "$(dirname "$0")/test_firefox.py" "$@"
